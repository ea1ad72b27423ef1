import assert from 'node:assert/strict';
import { test } from 'node:test';
import { afterDrawing, usePage } from './harness.mjs';
import { goTo, noticeText, stored } from './workspace.mjs';

const app = usePage();

const RIGHT = 'Greet them warmly and set a realistic expectation.';
const WRONG = 'Ask them to come back later.';

async function openWelcomeLesson() {
  const page = await app.open();
  await goTo(page, 'Training academy');
  await page.locator('.modulecard', { hasText: 'The first 30 seconds' }).click();
  return page;
}

const option = (page, text) => page.locator('.option', { hasText: text });
const mainButton = (page) => page.locator('.primarybutton');
const resultBox = (page) => page.locator('.result');

test('a pass then a failing retake keeps the best score at 100 with the retry texts', async () => {
  const page = await openWelcomeLesson();
  assert.equal(await mainButton(page).innerText(), 'Submit answers');
  await option(page, RIGHT).click();
  await mainButton(page).click();
  assert.equal(await resultBox(page).getAttribute('class'), 'result pass');
  assert.equal(await resultBox(page).innerText(), '✓ Passed! Your result has been saved.');
  assert.equal(await noticeText(page), 'Assessment passed — progress saved.');
  assert.equal(await mainButton(page).innerText(), 'Retake assessment');

  await option(page, WRONG).click();
  await mainButton(page).click();
  assert.equal(await resultBox(page).getAttribute('class'), 'result retry');
  assert.equal(await resultBox(page).innerText(), 'Review the lesson, then try again.');
  assert.equal(await noticeText(page), 'Review the explanation and try again.');
  assert.equal(await mainButton(page).innerText(), 'Submit answers');
  await afterDrawing(page);
  assert.deepEqual(await stored(page, 'done'), { 'p1:welcome': 100 });

  await goTo(page, 'Training academy');
  const card = page.locator('.modulecard').first();
  assert.equal(await card.locator('.completed').innerText(), 'Completed');
  await goTo(page, 'Knowledge checks');
  assert.equal(await page.locator('.toolbar .tag').innerText(), '1 passed / 10 total');
  assert.match(await page.locator('.lessonrow').first().innerText(), /Best score: 100%/);
});

test('a first failing attempt stores 0 and completes nothing', async () => {
  const page = await openWelcomeLesson();
  await option(page, WRONG).click();
  await mainButton(page).click();
  assert.equal(await page.locator('.explanation').count(), 1);
  await afterDrawing(page);
  assert.deepEqual(await stored(page, 'done'), { 'p1:welcome': 0 });
  await page.locator('.backbutton', { hasText: 'All modules' }).click();
  assert.equal(await page.locator('.modulecard').first().locator('.moduletop .tag').innerText(), '12 min');
  assert.equal(await page.locator('.completed').count(), 0);
});

test('the category "Service recovery" shows two cards numbered 01 and 02', async () => {
  const page = await app.open();
  await goTo(page, 'Training academy');
  assert.equal(await page.locator('.modulecard').count(), 10);
  await page.getByLabel('Category').selectOption('Service recovery');
  assert.deepEqual(await page.locator('.moduleindex').allInnerTexts(), ['01', '02']);
  assert.deepEqual(await page.locator('.modulecard h3').allInnerTexts(), [
    'Service recovery: L.A.S.T.',
    'Handling difficult situations',
  ]);
});

test('leaving a lesson through the sidebar shows the list with the category kept', async () => {
  const page = await app.open();
  await goTo(page, 'Training academy');
  await page.getByLabel('Category').selectOption('Operations');
  await page.locator('.modulecard', { hasText: 'Handoffs & teamwork' }).click();
  assert.equal(await page.locator('.detailheader h1').innerText(), 'Handoffs & teamwork');
  assert.equal(await page.locator('.detailheader .tag').innerText(), 'Operations · 13 minutes');
  await goTo(page, 'Training academy');
  assert.equal(await page.locator('.detailheader').count(), 0);
  assert.equal(await page.getByLabel('Category').inputValue(), 'Operations');
  assert.deepEqual(await page.locator('.modulecard h3').allInnerTexts(), ['Handoffs & teamwork']);
});

test('"Take quiz" on a knowledge check opens that lesson with nothing chosen', async () => {
  const page = await app.open();
  await goTo(page, 'Knowledge checks');
  assert.equal(await page.locator('.lessonrow').count(), 10);
  await page.locator('.lessonrow', { hasText: 'Ethical recommendations' }).getByRole('button', { name: 'Take quiz' }).click();
  assert.equal(await page.locator('.breadcrumbs b').innerText(), 'Training academy');
  assert.equal(await page.locator('.detailheader h1').innerText(), 'Ethical recommendations');
  assert.equal(await page.locator('.option.chosen').count(), 0);
  assert.equal(await page.locator('.option input[name=q0]').count(), 3);
});
