import assert from 'node:assert/strict';
import { test } from 'node:test';
import { usePage } from './harness.mjs';

const app = usePage();

const seedStorage = (values) => {
  for (const [key, value] of Object.entries(values)) localStorage.setItem(key, JSON.stringify(value));
};
const crumb = (page) => page.locator('.breadcrumbs b').innerText();
const figures = (page) =>
  page.locator('.stat').evaluateAll((cards) =>
    cards.map((card) => [card.querySelector('strong').textContent, card.querySelector('span:last-child').textContent]),
  );
/** For each featured row: its number, title, meta line and whether it ends in the completed mark. */
const featuredRows = (page) =>
  page.locator('.panel .lessonrow').evaluateAll((rows) =>
    rows.map((row) => [
      row.querySelector('.number').textContent,
      row.querySelector('.rowgrow b').textContent,
      row.querySelector('.rowgrow small').textContent,
      row.lastElementChild.getAttribute('stroke') === '#269d7e',
    ]),
  );

test('the overview counts the workspace and marks the learner’s completed modules', async () => {
  const page = await app.open({
    init: seedStorage,
    initArg: {
      'qm-hostcraft-done': { 'p1:listen': 100, 'p1:welcome': 79, 'p2:welcome': 100 },
      'qm-hostcraft-cases': ['Open', 'Resolved', 'Open', 'open'].map((status, index) => ({
        id: `c${index}`,
        category: 'Delay',
        description: 'Late',
        action: 'Call',
        status,
        created: '6/14/2025',
      })),
    },
  });
  assert.deepEqual(await figures(page), [
    ['3', 'Team members'],
    ['10', 'Training modules'],
    ['1/10', 'Robin Ashby completed'],
    ['2', 'Open service cases'],
  ]);
  assert.deepEqual(await featuredRows(page), [
    ['01', 'The first 30 seconds', 'Foundations · 12 min', false],
    ['02', 'Active listening & empathy', 'Foundations · 15 min', true],
    ['03', 'Orders, promises & accuracy', 'Restaurant service · 18 min', false],
    ['04', 'Service recovery: L.A.S.T.', 'Service recovery · 20 min', false],
  ]);
  assert.equal(await page.locator('.sectionhead p').textContent(), 'A snapshot of your customer service program at Your Business.');
});

test('without team members the overview shows zeros and the selected-learner label', async () => {
  const page = await app.open({ init: seedStorage, initArg: { 'qm-hostcraft-people': [] } });
  assert.deepEqual((await figures(page)).map(([value]) => value), ['0', '10', '0/10', '0']);
  assert.equal((await figures(page))[2][1], 'Selected learner completed');
  assert.deepEqual((await featuredRows(page)).map((row) => row[3]), [false, false, false, false]);
});

test('the overview’s buttons lead to their pages; a featured row opens its lesson', async () => {
  const page = await app.open();
  for (const [name, title] of [
    ['Explore training', 'Training academy'],
    ['View report', 'Reports & certificates'],
    ['View all →', 'Training academy'],
    ['Open playbook', 'Operations playbook'],
    ['Service recovery: L.A.S.T.', 'Training academy'],
  ]) {
    await page.locator('.navitem', { hasText: 'Overview' }).click();
    await page.getByRole('button', { name }).click();
    assert.equal(await crumb(page), title, name);
  }
});

test('the video library offers eight topics whose links search the video site', async () => {
  const page = await app.open();
  await page.locator('.navitem', { hasText: 'Video library' }).click();
  const cards = page.locator('.modulecard.video');
  assert.equal(await cards.count(), 8);
  assert.deepEqual(
    await page.locator('.videoart span').allInnerTexts(),
    ['01', '02', '03', '04', '05', '06', '07', '08'].map((n) => `VIDEO ${n}`),
  );
  const links = page.locator('.modulecard.video a.modulecta');
  assert.equal(await links.first().innerText(), 'Find learning videos');
  assert.equal(
    await links.first().getAttribute('href'),
    'https://www.youtube.com/results?search_query=customer%20service%20training%20fundamentals%20hospitality',
  );
  assert.equal(
    await links.last().getAttribute('href'),
    'https://www.youtube.com/results?search_query=LAST%20service%20recovery%20hospitality%20examples',
  );
  assert.equal(await links.first().getAttribute('rel'), 'noopener noreferrer');
});

test('a video link opens a new tab and the workspace stays on the video library', async () => {
  const page = await app.open();
  await page.locator('.navitem', { hasText: 'Video library' }).click();
  const link = page.locator('.modulecard.video a.modulecta').nth(2);
  const [tab] = await Promise.all([page.context().waitForEvent('page'), link.click()]);
  await tab.waitForLoadState();
  assert.equal(tab.url(), 'https://www.youtube.com/results?search_query=customer%20service%20de%20escalation%20training%20roleplay');
  assert.equal(await tab.evaluate(() => window.opener), null);
  assert.equal(page.url(), app.url);
  assert.equal(await crumb(page), 'Video library');
  assert.equal(page.context().pages().length, 2);
});
