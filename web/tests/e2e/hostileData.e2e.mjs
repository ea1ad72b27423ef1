import assert from 'node:assert/strict';
import { test } from 'node:test';
import fc from 'fast-check';
import {
  briefly,
  DEFAULT_TEXTS,
  firstDrawWrites,
  hostileString,
  propertyRuns,
  shownBriefly,
  STORED_EXAMPLES,
  STORED_NAMES,
  storedKey,
  storedTexts,
} from '../hostile/storedTexts.mjs';
import { usePage } from './harness.mjs';
import { PageWalk, recordStorage, walkEveryPage } from './pageWalk.mjs';

const app = usePage();

/** An init script: puts the texts under their keys and notes that all went in. */
function seedStorage(entries) {
  for (const [key, text] of entries) localStorage.setItem(key, text);
  window.__seeded = true;
}

const typed = fc.oneof(hostileString, fc.constantFrom('Ann Lee', '  Dale Orwin  ', '', 'x'.repeat(5000)));

const userChoices = briefly(
  fc.record({
    learner: fc.nat(6),
    category: fc.nat(7),
    industry: fc.nat(7),
    answers: fc.array(fc.option(fc.nat(3), { nil: null }), { minLength: 1, maxLength: 12 }),
    confirms: fc.array(fc.boolean(), { minLength: 1, maxLength: 6 }),
    member: fc.tuple(typed, typed),
    incident: fc.tuple(typed, typed),
    business: typed,
  }),
);

/** The text under each key, in key order. */
const storedNow = (page) =>
  page.evaluate((keys) => keys.map((key) => localStorage.getItem(key)), STORED_NAMES.map(storedKey));

async function checkHostileValues(texts, choices) {
  const page = await app.newPage();
  try {
    const entries = STORED_NAMES.filter((name) => texts[name] !== null).map((name) => [storedKey(name), texts[name]]);
    await page.addInitScript(seedStorage, entries);
    await page.addInitScript(recordStorage);
    const walk = new PageWalk(page);
    await app.load(page);
    assert.equal(await page.evaluate(() => window.__seeded), true, 'the texts did not fit in the storage');

    // The first drawing writes what it read back (or the default), in key order.
    const expected = await page.evaluate(firstDrawWrites, { texts, defaults: DEFAULT_TEXTS });
    const { writes } = await walk.step('first drawing', STORED_NAMES, []);
    const written = STORED_NAMES.filter((name) => expected[name] !== null);
    assert.deepEqual(
      writes.map(({ key, value }) => [key, value]),
      written.map((name) => [storedKey(name), expected[name]]),
      'first drawing',
    );

    await walkEveryPage(walk, choices);

    // What the walk did not write is still what the first drawing left.
    const last = Object.fromEntries(STORED_NAMES.map((name) => [storedKey(name), expected[name] ?? texts[name]]));
    for (const { key, value, refused } of walk.writes) if (!refused) last[key] = value;
    assert.deepEqual(await storedNow(page), Object.values(last), 'stored after the walk');
  } finally {
    await page.context().close();
  }
}

const EXAMPLE_CHOICES = shownBriefly({
  learner: 1,
  category: 3,
  industry: 2,
  answers: [0, null, 1, 2, 3],
  confirms: [true, false],
  member: ['\ud800 Ann\n Lee ', 'Host'],
  incident: ['Soup\r\nwas cold', ' Replaced it '],
  business: '',
});

test('any stored text under the five keys: every page and button works and only changed keys are written', async () => {
  await fc.assert(fc.asyncProperty(storedTexts, userChoices, checkHostileValues), {
    ...propertyRuns('hostile stored values in the browser', 8),
    examples: STORED_EXAMPLES.map((texts) => [texts, EXAMPLE_CHOICES]),
  });
});
