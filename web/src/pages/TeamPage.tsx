import { PageIntro } from '../components/PageIntro';
import type { PageContext } from './pageContext';

export type TeamPageProps = Pick<
  PageContext,
  'store' | 'learner' | 'memberForm' | 'notify' | 'selectLearner'
>;

export function TeamPage(_props: TeamPageProps) {
  return (
    <PageIntro
      eyebrow="PEOPLE & PROGRESS"
      heading="Your team"
      line="Add team members and monitor learning across your workspace."
    />
  );
}
