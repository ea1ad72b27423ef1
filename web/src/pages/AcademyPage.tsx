import { PageIntro } from '../components/PageIntro';
import type { PageContext } from './pageContext';

export type AcademyPageProps = Pick<PageContext, 'store' | 'learner' | 'academy' | 'notify' | 'openLesson'>;

export function AcademyPage(_props: AcademyPageProps) {
  return (
    <PageIntro
      eyebrow="LEARNING CENTER"
      heading="Training academy"
      line="Practical skills, coachable behaviors, and real-world situations for service teams."
    />
  );
}
