// A grown workspace made up the same way every time: a roster of `people`
// with a few best scores each and a log of `incidents`, newest first, as
// the page stores them. Shared by the browser tests and the benchmarks.
import { MODULE_IDS } from './workspace.mjs';

const CATEGORIES = ['Delay', 'Incorrect order', 'Communication', 'Billing', 'Accessibility', 'Staff conduct', 'Other'];
const ROLES = ['Server', 'Host', 'Associate', 'Shift supervisor', 'Barista'];
const ISSUES = [
  'Guest waited twenty minutes for the bill after asking twice',
  'Order came with the wrong side and had to be remade',
  'Caller was put on hold and the line dropped',
  'Charged for two drinks that were never served',
  'Step-free entrance was blocked by a delivery',
];
const ACTIONS = [
  'Coach the team on checking back within two minutes',
  'Read every order back before sending it to the kitchen',
  'Call back from the desk phone and note the number first',
  'Refund the charge and review the end-of-shift tally',
  'Keep the ramp clear and add it to the opening checklist',
];

/** `count` people "p1", "p2", ... with varied names and roles. */
export function largeRoster(count) {
  return Array.from({ length: count }, (_, i) => ({
    id: `p${i + 1}`,
    name: `Learner ${String(i + 1).padStart(4, '0')} Example`,
    role: ROLES[i % ROLES.length],
    department: 'Restaurant',
  }));
}

/** Every third person has passed the first modules, the others have tried one. */
export function largeScores(people) {
  const done = {};
  people.forEach((person, i) => {
    const passed = i % 3 === 0 ? 1 + (i % MODULE_IDS.length) : 0;
    MODULE_IDS.forEach((module, m) => {
      if (m < passed) done[`${person.id}:${module}`] = 80 + ((i + m) % 21);
      else if (m === passed) done[`${person.id}:${module}`] = (i * 7) % 80;
    });
  });
  return done;
}

/**
 * `count` cases, newest first: ids "c<count>" down to "c1", a third of
 * them resolved, texts of varied length.
 */
export function largeLog(count) {
  return Array.from({ length: count }, (_, i) => {
    const n = count - i;
    return {
      id: `c${n}`,
      category: CATEGORIES[n % CATEGORIES.length],
      description: Array(1 + (n % 3)).fill(`${ISSUES[n % ISSUES.length]} (case ${n}).`).join(' '),
      action: ACTIONS[(n * 3) % ACTIONS.length],
      status: n % 3 === 0 ? 'Resolved' : 'Open',
      created: `${1 + (n % 12)}/${1 + (n % 28)}/2025`,
    };
  });
}

/** The stored values (by name, for `seeded`) of a workspace of this size. */
export function largeWorkspace({ people, incidents }) {
  const roster = largeRoster(people);
  return { people: roster, done: largeScores(roster), cases: largeLog(incidents) };
}
