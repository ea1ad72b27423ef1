import { describe, expect, it } from 'vitest';
import { MODULES } from '../../src/catalogue/modules';
import {
  averageBestScore,
  completedCount,
  currentLearner,
  hasCompleted,
  learnerScore,
  newId,
  passedCount,
  raiseBestScore,
  roundHalfUp,
  selectionAfterRemoval,
  withoutScoresOf,
} from '../../src/store/learner';
import type { BestScores, Person } from '../../src/store/records';

const person = (id: string): Person => ({ id, name: `Name ${id}`, role: 'Host', department: 'Retail' });
const roster = ['p1', 'p2', 'p3'].map(person);

/** Scores for p1 in the first modules of the catalogue, in order. */
const scoresOf = (...values: number[]): BestScores =>
  Object.fromEntries(values.map((value, index) => [`p1:${MODULES[index].id}`, value]));

describe('roundHalfUp', () => {
  it.each([
    [84.5, 85],
    [84.49, 84],
    [66.666, 67],
    [80, 80],
    [0.5, 1],
    [0, 0],
  ])('%d rounds to %d', (value, expected) => {
    expect(roundHalfUp(value)).toBe(expected);
  });
});

describe('learner figures', () => {
  it.each([
    ['no scores', {}, 0, 0],
    ['79 completes nothing but counts in the average', scoresOf(79), 0, 8],
    ['80 completes the module', scoresOf(80), 1, 8],
    ['one module at 100', scoresOf(100), 1, 10],
    ['three at 100', scoresOf(100, 100, 100), 3, 30],
    ['a sum of 845 averages 85', scoresOf(100, 100, 100, 100, 100, 100, 100, 100, 45), 8, 85],
    ['a sum of 844 averages 84', scoresOf(100, 100, 100, 100, 100, 100, 100, 100, 44), 8, 84],
    ['all ten passed', scoresOf(...MODULES.map(() => 100)), 10, 100],
  ])('%s', (_, done, completed, average) => {
    const learner = person('p1');
    expect(completedCount(done, learner)).toBe(completed);
    expect(averageBestScore(done, learner)).toBe(average);
  });

  it('counts only catalogue modules and only the learner’s own scores', () => {
    const done = { 'p1:unknown': 100, 'p10:welcome': 100, 'p1:welcome': 100 };
    expect(passedCount(done, 'p1')).toBe(1);
    expect(averageBestScore(done, person('p1'))).toBe(10);
  });

  it('is 0 without a learner', () => {
    expect(completedCount(scoresOf(100), null)).toBe(0);
    expect(averageBestScore(scoresOf(100), null)).toBe(0);
  });
});

describe('one module for a learner', () => {
  it.each([
    ['absent', {}, 0, false],
    ['79', { 'p1:welcome': 79 }, 79, false],
    ['80', { 'p1:welcome': 80 }, 80, true],
    ['another learner’s', { 'p10:welcome': 100 }, 0, false],
  ])('with a score %s', (_, done, score, completed) => {
    expect(learnerScore(done, person('p1'), 'welcome')).toBe(score);
    expect(hasCompleted(done, person('p1'), 'welcome')).toBe(completed);
  });

  it('is 0 and not completed without a learner', () => {
    expect(learnerScore(scoresOf(100), null, 'welcome')).toBe(0);
    expect(hasCompleted(scoresOf(100), null, 'welcome')).toBe(false);
  });
});

describe('currentLearner', () => {
  it.each([
    ['the selected person', roster, 'p2', 'p2'],
    ['the first person when the selection names nobody', roster.slice(1), 'p1', 'p2'],
    ['the first person after the last was removed', roster, '', 'p1'],
    ['nobody with an empty roster', [], 'p1', null],
  ])('is %s', (_, people, selected, expected) => {
    expect(currentLearner(people, selected)?.id ?? null).toBe(expected);
  });
});

describe('best scores', () => {
  it('are only ever raised, and a failed first attempt stores 0', () => {
    let done: BestScores = {};
    done = raiseBestScore(done, 'p1', 'welcome', 0);
    expect(done).toEqual({ 'p1:welcome': 0 });
    done = raiseBestScore(done, 'p1', 'welcome', 100);
    done = raiseBestScore(done, 'p1', 'welcome', 0);
    expect(done).toEqual({ 'p1:welcome': 100 });
  });

  it('keep their order when an earlier one improves', () => {
    const done = raiseBestScore({ 'p1:welcome': 0, 'p2:welcome': 100 }, 'p1', 'welcome', 100);
    expect(Object.keys(done)).toEqual(['p1:welcome', 'p2:welcome']);
  });

  it('of "p1" are removed without touching those of "p10" or "p12"', () => {
    const done = { 'p1:welcome': 100, 'p10:welcome': 90, 'p12:listen': 80, 'p1:listen': 0 };
    expect(withoutScoresOf(done, 'p1')).toEqual({ 'p10:welcome': 90, 'p12:listen': 80 });
  });
});

describe('selectionAfterRemoval', () => {
  it.each([
    ['moves to the first other person when the selected one goes', 'p1', 'p1', 'p2'],
    ['moves past the removed one when it comes first', 'p2', 'p2', 'p1'],
    ['stays when somebody else goes', 'p2', 'p3', 'p2'],
    ['stays when it named nobody', 'gone', 'p1', 'gone'],
  ])('%s', (_, selected, removed, expected) => {
    expect(selectionAfterRemoval(roster, selected, removed)).toBe(expected);
  });

  it('is empty when the last person goes', () => {
    expect(selectionAfterRemoval([person('p9')], 'p9', 'p9')).toBe('');
  });
});

describe('newId', () => {
  it('is the prefix and the whole milliseconds', () => {
    expect(newId('p', 1718000000123)).toBe('p1718000000123');
    expect(newId('c', 1718000000123.9)).toBe('c1718000000123');
  });

  it('uses the current time by default', () => {
    const before = Date.now();
    const stamp = Number(newId('c').slice(1));
    expect(stamp).toBeGreaterThanOrEqual(before);
    expect(stamp).toBeLessThanOrEqual(Date.now());
  });
});
