// Helpers for the browser tests of the learning pages.

export const MODULE_IDS = [
  'welcome', 'listen', 'accuracy', 'recovery', 'deescalate',
  'access', 'team', 'phone', 'upsell', 'manager',
];

/** Best scores of one person: the values go to the modules in catalogue order. */
export const scoresFor = (personId, values) =>
  Object.fromEntries(values.map((value, index) => [`${personId}:${MODULE_IDS[index]}`, value]));

/**
 * Options for `app.open` that store the values (by name) before the page
 * first runs. A reload keeps what the page has written since.
 */
export function seeded(values) {
  return {
    init: (entries) => {
      for (const [name, value] of entries) {
        const key = `qm-hostcraft-${name}`;
        if (localStorage.getItem(key) === null) localStorage.setItem(key, JSON.stringify(value));
      }
    },
    initArg: Object.entries(values),
  };
}

export const stored = (page, name) =>
  page.evaluate((key) => JSON.parse(localStorage.getItem(key)), `qm-hostcraft-${name}`);

export const goTo = (page, title) => page.locator('.navitem', { hasText: title }).click();

export const noticeText = async (page) =>
  (await page.locator('.notice').count()) ? page.locator('.notice span').innerText() : null;
