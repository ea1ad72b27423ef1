import type { PageId } from '../shared/navigation';
import type { AcademyState } from '../shared/useAcademyState';
import type { IncidentForm } from '../shared/useIncidentForm';
import type { LearnerSelection } from '../shared/useLearnerSelection';
import type { MemberForm } from '../shared/useMemberForm';
import type { WorkspaceStore } from '../store/useWorkspaceStore';

/**
 * Everything the root view hands its pages. Each page declares the part it
 * uses as its props; the state itself stays in the root view.
 */
export interface PageContext {
  readonly store: WorkspaceStore;
  readonly learner: LearnerSelection;
  readonly academy: AcademyState;
  readonly memberForm: MemberForm;
  readonly incidentForm: IncidentForm;
  /**
   * Shows a message on the status line, replacing any earlier one; a message
   * that tells of the change as kept gives `whenNotKept` for its place should
   * the storage turn the change down.
   */
  readonly notify: (message: string, whenNotKept?: string) => void;
  /** Shows a page from the top, leaving any open lesson. */
  readonly navigateTo: (page: PageId) => void;
  /** Shows a module's lesson on the academy page with no answers and no result. */
  readonly openLesson: (moduleId: string) => void;
  /** Makes the person the learner and shows their report, without scrolling. */
  readonly selectLearner: (personId: string) => void;
}
