import { AcademyPage } from '../pages/AcademyPage';
import { AssessmentsPage } from '../pages/AssessmentsPage';
import { CasesPage } from '../pages/CasesPage';
import { DashboardPage } from '../pages/DashboardPage';
import type { PageContext } from '../pages/pageContext';
import { PlaybookPage } from '../pages/PlaybookPage';
import { ReportsPage } from '../pages/ReportsPage';
import { SettingsPage } from '../pages/SettingsPage';
import { TeamPage } from '../pages/TeamPage';
import { VideosPage } from '../pages/VideosPage';
import type { PageId } from '../shared/navigation';

export interface PageSwitchProps {
  readonly page: PageId;
  readonly context: PageContext;
}

/** The content of the page whose id is `page`; nothing for any other id. */
export function PageSwitch({ page, context }: PageSwitchProps) {
  switch (page) {
    case 'dashboard':
      return <DashboardPage {...context} />;
    case 'academy':
      return <AcademyPage {...context} />;
    case 'videos':
      return <VideosPage {...context} />;
    case 'assessments':
      return <AssessmentsPage {...context} />;
    case 'team':
      return <TeamPage {...context} />;
    case 'cases':
      return <CasesPage {...context} />;
    case 'playbook':
      return <PlaybookPage {...context} />;
    case 'reports':
      return <ReportsPage {...context} />;
    case 'settings':
      return <SettingsPage {...context} />;
    default:
      return null;
  }
}
