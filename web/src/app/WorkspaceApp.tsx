import appIcon from '../assets/app-icon.png';
import { AboutDialog } from '../components/AboutDialog';
import { HelpDialog } from '../components/HelpDialog';
import { NoticeToast } from '../components/NoticeToast';
import { useHostBridge } from '../host/useHostBridge';
import type { PageContext } from '../pages/pageContext';
import type { PageId } from '../shared/navigation';
import { useAcademyState } from '../shared/useAcademyState';
import { useIncidentForm } from '../shared/useIncidentForm';
import { useLearnerSelection } from '../shared/useLearnerSelection';
import { useMemberForm } from '../shared/useMemberForm';
import { useWorkspaceStore } from '../store/useWorkspaceStore';
import { NoticeLine } from './NoticeLine';
import { PageSwitch } from './PageSwitch';
import { Sidebar } from './Sidebar';
import { ABOUT_TAGLINE, HELP_USAGE } from './texts';
import { Topbar } from './Topbar';
import { useFrameState } from './useFrameState';
import { useNotice } from './useNotice';

/** The page's single root view: it owns all state and draws the frame. */
export function WorkspaceApp() {
  const frame = useFrameState();
  const notice = useNotice();
  const store = useWorkspaceStore(notice.afterWrites);
  const learner = useLearnerSelection(store.people, store.done);
  const academy = useAcademyState();
  const memberForm = useMemberForm();
  const incidentForm = useIncidentForm();
  const bridge = useHostBridge();

  const navigateTo = (page: PageId) => {
    frame.setCurrentPage(page);
    academy.setOpenModuleId(null);
    academy.setQuizResult(null);
    frame.setMenuOpen(false);
    window.scrollTo(0, 0);
  };

  const openLesson = (moduleId: string) => {
    academy.setOpenModuleId(moduleId);
    frame.setCurrentPage('academy');
    academy.setQuizAnswers({});
    academy.setQuizResult(null);
  };

  const selectLearner = (personId: string) => {
    learner.setSelectedLearnerId(personId);
    frame.setCurrentPage('reports');
  };

  const context: PageContext = {
    store,
    learner,
    academy,
    memberForm,
    incidentForm,
    notify: notice.notify,
    navigateTo,
    openLesson,
    selectLearner,
  };

  return (
    <div class="layout">
      <Sidebar
        currentPage={frame.currentPage}
        menuOpen={frame.menuOpen}
        onNavigate={navigateTo}
        onCloseMenu={() => frame.setMenuOpen(false)}
      />
      <main class="main">
        <Topbar
          currentPage={frame.currentPage}
          industry={store.industry}
          onOpenMenu={() => frame.setMenuOpen(true)}
          onAbout={() => bridge.setAboutOpen(true)}
        />
        <div class="content">
          <NoticeLine notice={notice.notice} onClose={notice.close} />
          <PageSwitch page={frame.currentPage} context={context} />
          <footer>Train better. Serve better.</footer>
        </div>
      </main>
      <AboutDialog bridge={bridge} icon={appIcon} tagline={ABOUT_TAGLINE} />
      <HelpDialog bridge={bridge} usage={HELP_USAGE} />
      <NoticeToast bridge={bridge} />
    </div>
  );
}
