import assert from 'node:assert/strict';
import { test } from 'node:test';
import { download, lastObjectUrl, recordObjectUrls } from './downloads.mjs';
import { afterDrawing, usePage } from './harness.mjs';

const app = usePage();

const ISO_UTC = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/;

const openSettings = async (init = recordObjectUrls, initArg) => {
  const page = await app.open({ init, initArg });
  await page.locator('.navitem', { hasText: 'Settings' }).click();
  return page;
};
// A change is stored once the page has been drawn with it.
const stored = async (page, name) => {
  await afterDrawing(page);
  return page.evaluate((key) => localStorage.getItem(key), `qm-hostcraft-${name}`);
};
const exportButton = (page) => page.getByRole('button', { name: 'Export workspace backup' });

/** The backup's text with its time stamp, checked to lie between `from` and now, taken out. */
function withoutStamp(text, from) {
  const match = /\n {2}"exported": "([^"]+)"\n\}$/.exec(text);
  assert.ok(match, 'the text ends with the export stamp and the closing brace');
  assert.match(match[1], ISO_UTC);
  const stamp = Date.parse(match[1]);
  assert.ok(stamp >= from && stamp <= Date.now(), `${match[1]} is the moment of export`);
  return text.slice(0, match.index) + '\n}';
}

test('the business type drives the pill; the name is stored untrimmed and shown as typed', async () => {
  const page = await openSettings();
  const type = page.getByLabel('Business type');
  assert.deepEqual(await type.locator('option').allInnerTexts(), [
    'Restaurant',
    'Retail',
    'Hotel & hospitality',
    'Salon & wellness',
    'Automotive',
    'Professional services',
    'Other business',
  ]);
  await type.selectOption('Hotel & hospitality');
  assert.equal(await page.locator('.pill').innerText(), 'Hotel & hospitality');
  assert.equal(await stored(page, 'industry'), '"Hotel & hospitality"');
  await type.selectOption('Automotive');
  assert.equal(await page.locator('.pill').innerText(), 'Automotive');

  const name = page.getByLabel('Business name');
  await name.fill('  Harbour Grill ');
  assert.equal(await stored(page, 'business'), '"  Harbour Grill "');
  await page.locator('.navitem', { hasText: 'Overview' }).click();
  const caption = page.locator('.sectionhead p');
  assert.equal(await caption.textContent(), 'A snapshot of your customer service program at   Harbour Grill .');

  await page.locator('.navitem', { hasText: 'Settings' }).click();
  assert.equal(await name.inputValue(), '  Harbour Grill ');
  await name.fill('');
  assert.equal(await stored(page, 'business'), '""');
  await page.locator('.navitem', { hasText: 'Overview' }).click();
  assert.equal(await caption.textContent(), 'A snapshot of your customer service program at .');
});

test('a first-start backup downloads as JSON in its exact form', async () => {
  const page = await openSettings();
  const from = Date.now();
  const { name, bytes } = await download(page, exportButton(page));
  assert.equal(name, 'pexo-hostcraft-backup.json');
  const made = await lastObjectUrl(page);
  assert.equal(made.type, 'application/json');
  assert.deepEqual(made.clicks, [{ href: made.url, download: name, inDocument: false }]);
  assert.equal(
    withoutStamp(bytes.toString('utf8'), from),
    [
      '{',
      '  "business": "Your Business",',
      '  "industry": "Restaurant",',
      '  "people": [',
      '    {',
      '      "id": "p1",',
      '      "name": "Robin Ashby",',
      '      "role": "Server",',
      '      "department": "Restaurant"',
      '    },',
      '    {',
      '      "id": "p2",',
      '      "name": "Kai Mendel",',
      '      "role": "Host",',
      '      "department": "Restaurant"',
      '    },',
      '    {',
      '      "id": "p3",',
      '      "name": "Noor Castell",',
      '      "role": "Associate",',
      '      "department": "Retail"',
      '    }',
      '  ],',
      '  "done": {},',
      '  "cases": [],',
      '}',
    ].join('\n'),
  );
});

test('a backup holds what the workspace holds now, an empty name included', async () => {
  const page = await openSettings(
    (seed) => {
      localStorage.setItem('qm-hostcraft-done', JSON.stringify(seed.done));
      localStorage.setItem('qm-hostcraft-people', JSON.stringify(seed.people));
    },
    {
      done: { 'p9:welcome': 100, 'p9:listen': 0 },
      people: [{ id: 'p9', name: 'Dale Orwin', role: 'Shift supervisor', department: 'Retail' }],
    },
  );
  await page.getByLabel('Business name').fill('');
  await page.getByLabel('Business type').selectOption('Salon & wellness');
  await page.locator('.navitem', { hasText: 'Service recovery log' }).click();
  await page.getByLabel('What happened? (no identifying customer details)').fill('Booked “twice”');
  await page.getByLabel('Action / follow-up').fill('Apologise');
  await page.getByRole('button', { name: 'Log incident' }).click();
  const [incident] = JSON.parse(await stored(page, 'cases'));
  await page.locator('.navitem', { hasText: 'Settings' }).click();

  const from = Date.now();
  const { bytes } = await download(page, exportButton(page));
  const text = bytes.toString('utf8');
  const { exported, ...rest } = JSON.parse(text);
  assert.deepEqual(rest, {
    business: '',
    industry: 'Salon & wellness',
    people: [{ id: 'p9', name: 'Dale Orwin', role: 'Shift supervisor', department: 'Retail' }],
    done: { 'p9:welcome': 100, 'p9:listen': 0 },
    cases: [incident],
  });
  assert.equal(text, JSON.stringify({ ...rest, exported }, null, 2));
  withoutStamp(text, from);
});

test('reset asks first: Cancel changes nothing, OK clears scores and incidents only', async () => {
  const seed = {
    'qm-hostcraft-done': '{"p1:welcome":100}',
    'qm-hostcraft-cases': '[{"id":"c1","category":"Delay","description":"Late","action":"Call","status":"Open","created":"6/14/2025"}]',
    'qm-hostcraft-business': '"Harbour Grill"',
  };
  const page = await openSettings((values) => {
    for (const [key, value] of Object.entries(values)) localStorage.setItem(key, value);
  }, seed);
  const people = await stored(page, 'people');
  const questions = [];
  const answerWith = (accept) =>
    page.once('dialog', (dialog) => {
      questions.push([dialog.type(), dialog.message()]);
      return accept ? dialog.accept() : dialog.dismiss();
    });
  const reset = page.getByRole('button', { name: 'Reset training activity' });

  answerWith(false);
  await reset.click();
  assert.equal(await stored(page, 'done'), seed['qm-hostcraft-done']);
  assert.equal(await stored(page, 'cases'), seed['qm-hostcraft-cases']);
  assert.equal(await page.locator('.notice').count(), 0);

  answerWith(true);
  await reset.click();
  assert.equal(await page.locator('.notice span').innerText(), 'Progress and incidents cleared.');
  assert.deepEqual(
    [await stored(page, 'done'), await stored(page, 'cases'), await stored(page, 'people'), await stored(page, 'business')],
    ['{}', '[]', people, '"Harbour Grill"'],
  );

  // An empty workspace is still asked about, still reports and still writes
  // both keys, over what another page may have stored meanwhile.
  await page.locator('.notice button').click();
  await page.evaluate(() => localStorage.setItem('qm-hostcraft-done', '{"p1:welcome":60}'));
  answerWith(true);
  await reset.click();
  assert.equal(await page.locator('.notice span').innerText(), 'Progress and incidents cleared.');
  assert.equal(await stored(page, 'done'), '{}');
  assert.deepEqual(questions, Array(3).fill(['confirm', 'Clear saved quiz scores and incidents? This cannot be undone.']));

  await page.locator('.navitem', { hasText: 'Overview' }).click();
  assert.equal(await page.locator('.stat', { hasText: 'Open service cases' }).locator('strong').innerText(), '0');
  assert.equal(await page.locator('.stat', { hasText: 'completed' }).locator('strong').innerText(), '0/10');
});
