import assert from 'node:assert/strict';
import { test } from 'node:test';
import { afterDrawing, usePage } from './harness.mjs';
import { goTo, noticeText, scoresFor, seeded, stored } from './workspace.mjs';

const app = usePage();

const QUESTION = 'Remove this team member and their progress?';
const rowNames = (page) => page.locator('.lessonrow .rowgrow b').allInnerTexts();
const reportHeading = (page) => page.locator('.panel h3').first().innerText();

/** Answers every confirmation box with `accept` and records its text. */
function answerConfirmations(page, accept) {
  const asked = [];
  page.on('dialog', async (dialog) => {
    asked.push([dialog.type(), dialog.message()]);
    await (accept() ? dialog.accept() : dialog.dismiss());
  });
  return asked;
}

test('adding a member appends the row, selects them and says so', async () => {
  const page = await app.open();
  await goTo(page, 'Team & progress');
  await page.getByLabel('Full name').fill('  Ann Lee  ');
  await page.getByLabel('Job title').fill(' Host');
  await page.getByLabel('Job title').press('Enter');
  await afterDrawing(page);
  assert.equal((await stored(page, 'people')).length, 3);
  await page.getByRole('button', { name: 'Add team member' }).click();
  assert.equal(await noticeText(page), 'Team member added.');
  const row = page.locator('.lessonrow').last();
  assert.equal(await row.locator('.personavatar').innerText(), 'AL');
  assert.equal(await row.locator('small').innerText(), 'Host · Restaurant · 0/10 modules');
  assert.equal(await page.getByLabel('Full name').inputValue(), '');
  await afterDrawing(page);
  const added = (await stored(page, 'people')).at(-1);
  assert.match(added.id, /^p\d{13}$/);
  assert.deepEqual([added.name, added.role], ['Ann Lee', 'Host']);
  await goTo(page, 'Knowledge checks');
  assert.equal(await page.getByLabel('Learner').inputValue(), added.id);
});

test('removing asks first: Cancel keeps everything, OK removes the member and their scores', async () => {
  const page = await app.open(seeded({ done: { ...scoresFor('p2', [100, 90]), ...scoresFor('p1', [100]) } }));
  let accept = false;
  const asked = answerConfirmations(page, () => accept);
  await goTo(page, 'Team & progress');
  await page.getByRole('button', { name: 'Remove Kai Mendel' }).click();
  assert.deepEqual(asked, [['confirm', QUESTION]]);
  assert.deepEqual(await rowNames(page), ['Robin Ashby', 'Kai Mendel', 'Noor Castell']);
  await afterDrawing(page);
  assert.equal(Object.keys(await stored(page, 'done')).length, 3);

  accept = true;
  await page.getByRole('button', { name: 'Remove Kai Mendel' }).click();
  assert.equal(asked.length, 2);
  assert.deepEqual(await rowNames(page), ['Robin Ashby', 'Noor Castell']);
  assert.equal(await noticeText(page), null);
  await afterDrawing(page);
  assert.deepEqual(await stored(page, 'done'), { 'p1:welcome': 100 });
  assert.deepEqual((await stored(page, 'people')).map((person) => person.id), ['p1', 'p3']);
});

test('removing "p1" keeps the scores of "p10"; after a reload the first member is the learner', async () => {
  const people = [
    { id: 'p1', name: 'Robin Ashby', role: 'Server', department: 'Restaurant' },
    { id: 'p10', name: 'Tess Quill', role: 'Host', department: 'Retail' },
  ];
  const page = await app.open(
    seeded({ people, done: { ...scoresFor('p1', [100, 100]), ...scoresFor('p10', [100, 80, 79]) } }),
  );
  answerConfirmations(page, () => true);
  await goTo(page, 'Team & progress');
  await page.getByRole('button', { name: 'Remove Robin Ashby' }).click();
  assert.equal(await page.locator('.lessonrow small').innerText(), 'Host · Retail · 2/10 modules');
  await afterDrawing(page);
  assert.deepEqual(await stored(page, 'done'), scoresFor('p10', [100, 80, 79]));

  await page.reload();
  await page.waitForSelector('.layout');
  await goTo(page, 'Reports & certificates');
  assert.equal(await page.getByLabel('Learner').inputValue(), 'p10');
  assert.equal(await reportHeading(page), 'Module results for Tess Quill');
  assert.equal(await page.locator('.stat strong').first().innerText(), '2/10');
});

test('a row’s chevron opens the reports page for that member without a message', async () => {
  const page = await app.open(seeded({ done: scoresFor('p3', [100]) }));
  await goTo(page, 'Team & progress');
  await page.getByRole('button', { name: 'Select Noor Castell' }).click();
  assert.equal(await page.locator('.breadcrumbs b').innerText(), 'Reports & certificates');
  assert.equal(await reportHeading(page), 'Module results for Noor Castell');
  assert.equal(await page.getByLabel('Learner').inputValue(), 'p3');
  assert.equal(await page.locator('.stat strong').first().innerText(), '1/10');
  assert.equal(await noticeText(page), null);
});
