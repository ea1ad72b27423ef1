// Stored workspaces for the browser tests, written before the page's script runs.

export const MODULE_IDS = [
  'welcome', 'listen', 'accuracy', 'recovery', 'deescalate',
  'access', 'team', 'phone', 'upsell', 'manager',
];

/** Passes every module for the first learner, so the certificate shows. Runs in the page. */
export function seedAllPassed(ids) {
  const done = Object.fromEntries(ids.map((id) => [`p1:${id}`, 100]));
  localStorage.setItem('qm-hostcraft-done', JSON.stringify(done));
}
