import { findModule } from '../catalogue/modules';
import { Lesson } from './academy/Lesson';
import { ModuleList } from './academy/ModuleList';
import type { PageContext } from './pageContext';

export type AcademyPageProps = Pick<PageContext, 'store' | 'learner' | 'academy' | 'notify' | 'openLesson'>;

/** The module list, or the open module's lesson with its knowledge check. */
export function AcademyPage(props: AcademyPageProps) {
  const module = findModule(props.academy.openModuleId);
  return module ? <Lesson {...props} module={module} /> : <ModuleList {...props} />;
}
