import type { BestScores, Person, ServiceCase } from './records';

// What a workspace holds before anything has been stored.

export const SEED_PEOPLE: readonly Person[] = [
  { id: 'p1', name: 'Robin Ashby', role: 'Server', department: 'Restaurant' },
  { id: 'p2', name: 'Kai Mendel', role: 'Host', department: 'Restaurant' },
  { id: 'p3', name: 'Noor Castell', role: 'Associate', department: 'Retail' },
];

export const NO_SCORES: BestScores = {};
export const NO_CASES: readonly ServiceCase[] = [];
export const DEFAULT_BUSINESS = 'Your Business';
export const DEFAULT_INDUSTRY = 'Restaurant';

/** The learner shown after every page load. */
export const FIRST_LEARNER_ID = 'p1';
