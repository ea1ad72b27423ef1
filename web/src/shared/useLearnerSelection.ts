import { useState } from 'preact/hooks';
import { FIRST_LEARNER_ID } from '../store/defaults';
import { averageBestScore, completedCount, currentLearner } from '../store/learner';
import type { BestScores, Person } from '../store/records';

/** The one learner every page shows, and their figures. */
export interface LearnerSelection {
  readonly selectedLearnerId: string;
  readonly setSelectedLearnerId: (id: string) => void;
  /** The selected person, else the first of the roster, else null. */
  readonly currentLearner: Person | null;
  readonly completedCount: number;
  readonly averageBestScore: number;
}

export function useLearnerSelection(people: readonly Person[], done: BestScores): LearnerSelection {
  const [selectedLearnerId, setSelectedLearnerId] = useState(FIRST_LEARNER_ID);
  const learner = currentLearner(people, selectedLearnerId);
  return {
    selectedLearnerId,
    setSelectedLearnerId,
    currentLearner: learner,
    completedCount: completedCount(done, learner),
    averageBestScore: averageBestScore(done, learner),
  };
}
