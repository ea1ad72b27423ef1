import { PageIntro } from '../components/PageIntro';
import type { PageContext } from './pageContext';

export type SettingsPageProps = Pick<PageContext, 'store' | 'notify'>;

export function SettingsPage(_props: SettingsPageProps) {
  return (
    <PageIntro
      eyebrow="CONFIGURATION"
      heading="Workspace settings"
      line="Customize the academy to your business."
    />
  );
}
