import { describe, expect, it } from 'vitest';
import type { QuizQuestion } from '../../src/catalogue/modules';
import { allAnswered, quizScore } from '../../src/store/quiz';

/** `count` questions whose right option is the first. */
const questions = (count: number): QuizQuestion[] =>
  Array.from({ length: count }, (_, index) => ({ q: `Q${index}`, options: ['a', 'b', 'c'], correct: 0, why: '' }));

/** Answers to `count` questions, the first `right` of them right. */
const answers = (count: number, right: number) =>
  Object.fromEntries(Array.from({ length: count }, (_, index) => [index, index < right ? 0 : 1]));

describe('quizScore', () => {
  it.each([
    [5, 4, 80],
    [3, 2, 67],
    [8, 1, 13],
    [1, 1, 100],
    [1, 0, 0],
  ])('of %d questions with %d right is %d', (count, right, score) => {
    expect(quizScore(questions(count), answers(count, right))).toBe(score);
  });

  it('counts only answers that match the right option', () => {
    expect(quizScore(questions(2), { 0: 0, 1: 2 })).toBe(50);
  });
});

describe('allAnswered', () => {
  it.each([
    ['every question answered', { 0: 1, 1: 0 }, true],
    ['option 0 counts as an answer', { 0: 0, 1: 0 }, true],
    ['one question left open', { 1: 2 }, false],
    ['nothing chosen', {}, false],
  ])('%s', (_, chosen, expected) => {
    expect(allAnswered(questions(2), chosen)).toBe(expected);
  });
});
