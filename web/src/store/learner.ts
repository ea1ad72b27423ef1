import { MODULES, type TrainingModule } from '../catalogue/modules';
import type { BestScores, Person } from './records';

// Rules about learners and their scores that several pages share.

/** A module is completed with a best score of at least this. */
export const PASS_MARK = 80;

/** Rounds to the nearest whole number, halves upwards (84.5 gives 85). */
export function roundHalfUp(value: number): number {
  return Math.floor(value + 0.5);
}

export function isPassing(score: number): boolean {
  return score >= PASS_MARK;
}

/** A new record id: the prefix and the time in whole milliseconds. */
export function newId(prefix: 'p' | 'c', now: number = Date.now()): string {
  return prefix + Math.trunc(now).toString();
}

export function scoreKey(personId: string, moduleId: string): string {
  return `${personId}:${moduleId}`;
}

/** The stored best score, 0 when there is none. */
export function bestScore(done: BestScores, personId: string, moduleId: string): number {
  return done[scoreKey(personId, moduleId)] ?? 0;
}

/** The learner's best score in the module; 0 without a learner. */
export function learnerScore(done: BestScores, learner: Person | null, moduleId: string): number {
  return learner ? bestScore(done, learner.id, moduleId) : 0;
}

/** Whether the learner has passed the module; never without a learner. */
export function hasCompleted(done: BestScores, learner: Person | null, moduleId: string): boolean {
  return learner !== null && isPassing(bestScore(done, learner.id, moduleId));
}

/** Scores with the best score raised to `score`; never lowered. */
export function raiseBestScore(done: BestScores, personId: string, moduleId: string, score: number): BestScores {
  const key = scoreKey(personId, moduleId);
  return { ...done, [key]: Math.max(done[key] ?? 0, score) };
}

/** Scores without any of the person's; the colon keeps "p1" from taking "p10". */
export function withoutScoresOf(done: BestScores, personId: string): BestScores {
  const prefix = `${personId}:`;
  return Object.fromEntries(Object.entries(done).filter(([key]) => !key.startsWith(prefix)));
}

/** The selected person, else the first of the roster, else nobody. */
export function currentLearner(people: readonly Person[], selectedId: string): Person | null {
  return people.find((person) => person.id === selectedId) ?? people[0] ?? null;
}

/** Modules of the catalogue in which the person has passed. */
export function passedCount(done: BestScores, personId: string, modules: readonly TrainingModule[] = MODULES): number {
  return modules.filter((module) => isPassing(bestScore(done, personId, module.id))).length;
}

export function completedCount(
  done: BestScores,
  learner: Person | null,
  modules: readonly TrainingModule[] = MODULES,
): number {
  return learner ? passedCount(done, learner.id, modules) : 0;
}

/** Average over every catalogue module, untried ones counting as 0. */
export function averageBestScore(
  done: BestScores,
  learner: Person | null,
  modules: readonly TrainingModule[] = MODULES,
): number {
  if (!learner || modules.length === 0) return 0;
  const sum = modules.reduce((total, module) => total + bestScore(done, learner.id, module.id), 0);
  return roundHalfUp(sum / modules.length);
}

/**
 * The selection once `removedId` has left the roster: unchanged unless it was
 * the removed person, then the first other person, or "" when none is left.
 */
export function selectionAfterRemoval(people: readonly Person[], selectedId: string, removedId: string): string {
  if (selectedId !== removedId) return selectedId;
  return people.find((person) => person.id !== removedId)?.id ?? '';
}
