import { findModule } from '../../catalogue/modules';
import { isPassing, raiseBestScore } from '../../store/learner';
import { allAnswered, quizScore } from '../../store/quiz';
import type { PageContext } from '../pageContext';
import { PASSED_MESSAGE, PASSED_NOT_KEPT_MESSAGE, RETRY_MESSAGE, UNANSWERED_MESSAGE } from './messages';

export type SubmitContext = Pick<PageContext, 'store' | 'learner' | 'academy' | 'notify'>;

/**
 * Scores the open lesson's answers for the current learner. The result
 * reflects this attempt; the stored best score is only ever raised.
 */
export function submitAnswers({ store, learner, academy, notify }: SubmitContext): void {
  const module = findModule(academy.openModuleId);
  const person = learner.currentLearner;
  if (!module || !person) return;
  if (!allAnswered(module.questions, academy.quizAnswers)) {
    notify(UNANSWERED_MESSAGE);
    return;
  }
  const score = quizScore(module.questions, academy.quizAnswers);
  const passed = isPassing(score);
  academy.setQuizResult(passed ? 'pass' : 'retry');
  store.setDone(raiseBestScore(store.done, person.id, module.id, score));
  if (passed) notify(PASSED_MESSAGE, PASSED_NOT_KEPT_MESSAGE);
  else notify(RETRY_MESSAGE);
}
