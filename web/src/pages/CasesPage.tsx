import { PageIntro } from '../components/PageIntro';
import type { PageContext } from './pageContext';

export type CasesPageProps = Pick<PageContext, 'store' | 'incidentForm' | 'notify'>;

export function CasesPage(_props: CasesPageProps) {
  return (
    <PageIntro
      eyebrow="RECOVER & IMPROVE"
      heading="Service recovery log"
      line="Document issues, assign next steps, and learn from recurring patterns."
    />
  );
}
