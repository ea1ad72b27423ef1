import type { QuizQuestion } from '../catalogue/modules';
import { roundHalfUp } from './learner';

// Scoring of a knowledge check. Answers map a question's index to the index
// of the chosen option.

export type ChosenOptions = Readonly<Record<number, number>>;

export function allAnswered(questions: readonly QuizQuestion[], answers: ChosenOptions): boolean {
  return questions.every((_, index) => answers[index] !== undefined);
}

/** Percent of questions answered right, halves rounded up (2 of 3 gives 67). */
export function quizScore(questions: readonly QuizQuestion[], answers: ChosenOptions): number {
  if (questions.length === 0) return 0;
  const right = questions.filter((question, index) => answers[index] === question.correct).length;
  return roundHalfUp((100 * right) / questions.length);
}
