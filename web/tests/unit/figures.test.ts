import { describe, expect, it } from 'vitest';
import { completionRate, countCasesWithStatus } from '../../src/store/figures';
import type { ServiceCase } from '../../src/store/records';

describe('completionRate', () => {
  it.each([
    [3, 10, 30],
    [9, 10, 90],
    [10, 10, 100],
    [1, 8, 13],
    [2, 3, 67],
    [0, 0, 0],
  ])('%d of %d modules is %d%%', (completed, total, rate) => {
    expect(completionRate(completed, total)).toBe(rate);
  });
});

describe('countCasesWithStatus', () => {
  const serviceCase = (id: string, status: string): ServiceCase => ({
    id,
    category: 'Delay',
    description: 'd',
    action: 'a',
    status,
    created: '1/1/2025',
  });
  const cases = [serviceCase('c1', 'Resolved'), serviceCase('c2', 'Open'), serviceCase('c3', 'resolved')];

  it('counts the exact status only', () => {
    expect(countCasesWithStatus(cases, 'Resolved')).toBe(1);
    expect(countCasesWithStatus(cases, 'Open')).toBe(1);
    expect(countCasesWithStatus([], 'Resolved')).toBe(0);
  });
});
