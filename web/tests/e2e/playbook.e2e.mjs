import assert from 'node:assert/strict';
import { test } from 'node:test';
import { download, lastObjectUrl, recordObjectUrls } from './downloads.mjs';
import { usePage } from './harness.mjs';

const app = usePage();

const goTo = (page, title) => page.locator('.navitem', { hasText: title }).click();
const tickedLines = (page) => page.locator('.checkline.checked').count();
const checkedBoxes = (page) => page.locator('.checkline input:checked').count();

test('lines tick and untick from their box or their text, and all clear after leaving the page', async () => {
  const page = await app.open();
  await goTo(page, 'Operations playbook');
  const lines = page.locator('.checkline');
  assert.equal(await lines.count(), 10);
  assert.equal(await page.locator('ol.numbered li').count(), 11);

  await lines.nth(0).locator('input').check();
  await lines.nth(3).getByText(await lines.nth(3).innerText()).click();
  await lines.nth(7).click();
  assert.equal(await tickedLines(page), 3);
  assert.equal(await checkedBoxes(page), 3);
  assert.match(await lines.nth(3).getAttribute('class'), /\bchecked\b/);

  await lines.nth(3).click();
  assert.equal(await lines.nth(3).getAttribute('class'), 'checkline');
  assert.equal(await tickedLines(page), 2);

  await goTo(page, 'Overview');
  await goTo(page, 'Operations playbook');
  assert.equal(await lines.count(), 10);
  assert.equal(await tickedLines(page), 0);
  assert.equal(await checkedBoxes(page), 0);
});

test('the print button asks the browser to print the page', async () => {
  const page = await app.open({
    init: () => {
      window.__prints = 0;
      window.print = () => window.__prints++;
    },
  });
  await goTo(page, 'Operations playbook');
  await page.getByRole('button', { name: 'Print this page / Save as PDF' }).click();
  assert.equal(await page.evaluate(() => window.__prints), 1);
});

test('the trainer handbook downloads as UTF-8 plain text of 181 LF lines, whatever the workspace', async () => {
  const page = await app.open({ init: recordObjectUrls });
  await goTo(page, 'Operations playbook');
  const button = page.getByRole('button', { name: 'Download trainer handbook' });
  const { name, bytes } = await download(page, button);
  assert.equal(name, 'PEXO_Hostcraft_Trainer_Handbook.txt');

  const made = await lastObjectUrl(page);
  assert.equal(made.type, 'text/plain');
  assert.deepEqual(made.clicks, [{ href: made.url, download: name, inDocument: false }]);

  const firstLine = Buffer.from('PEXO HOSTCRAFT — TRAINER HANDBOOK\n', 'utf8');
  assert.deepEqual(bytes.subarray(0, firstLine.length), firstLine);
  assert.deepEqual([...bytes.subarray(15, 18)], [0xe2, 0x80, 0x94]);
  assert.equal(bytes.includes(0x0d), false);
  const lines = bytes.toString('utf8').split('\n');
  assert.equal(lines.length, 182);
  assert.equal(lines.at(-1), '');
  assert.match(lines.at(-2), /^Why: /);
  assert.match(lines[1], /^Hostcraft by Quillmere Apps · https:\/\//);
  assert.equal(lines[3], 'The first 30 seconds');

  await goTo(page, 'Settings');
  await page.getByLabel('Business name').fill('Harbour Grill');
  await page.getByLabel('Business type').selectOption('Retail');
  await goTo(page, 'Operations playbook');
  const again = await download(page, button);
  assert.deepEqual(again.bytes, bytes);
});
