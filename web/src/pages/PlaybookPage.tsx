import { PageIntro } from '../components/PageIntro';
import type { PageContext } from './pageContext';

export type PlaybookPageProps = Pick<PageContext, never>;

export function PlaybookPage(_props: PlaybookPageProps) {
  return (
    <PageIntro
      eyebrow="YOUR DAILY STANDARD"
      heading="Operations playbook"
      line="Ready-to-use checklists, service scripts, and coaching routines."
    />
  );
}
