import { PageIntro } from '../components/PageIntro';
import type { PageContext } from './pageContext';

export type ReportsPageProps = Pick<PageContext, 'store' | 'learner'>;

export function ReportsPage(_props: ReportsPageProps) {
  return (
    <PageIntro
      eyebrow="MEASURE WHAT MATTERS"
      heading="Progress & certificates"
      line="Recognize learning milestones and identify the next skill to strengthen."
    />
  );
}
