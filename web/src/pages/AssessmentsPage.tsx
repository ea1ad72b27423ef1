import { PageIntro } from '../components/PageIntro';
import type { PageContext } from './pageContext';

export type AssessmentsPageProps = Pick<PageContext, 'store' | 'learner' | 'openLesson'>;

export function AssessmentsPage(_props: AssessmentsPageProps) {
  return (
    <PageIntro
      eyebrow="CHECK FOR UNDERSTANDING"
      heading="Knowledge checks"
      line="Assess critical skills and track results for each learner."
    />
  );
}
