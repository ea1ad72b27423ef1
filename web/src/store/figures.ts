import { roundHalfUp } from './learner';
import type { ServiceCase } from './records';

/** Completed modules as a whole percentage of all modules, halves rounded up. */
export function completionRate(completed: number, total: number): number {
  return total === 0 ? 0 : roundHalfUp((100 * completed) / total);
}

/** Cases whose status is exactly `status`. */
export function countCasesWithStatus(cases: readonly ServiceCase[], status: string): number {
  return cases.filter((serviceCase) => serviceCase.status === status).length;
}
