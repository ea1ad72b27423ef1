import assert from 'node:assert/strict';
import { test } from 'node:test';
import { afterDrawing, usePage } from './harness.mjs';

const app = usePage();

const SEEDED = [
  { id: 'c2', category: 'Billing', description: 'Charged twice', action: 'Refund', status: 'Open', created: '6/14/2025' },
  { id: 'c1', category: 'Delay', description: 'Long wait', action: 'Coach host', status: 'Open', created: '6/13/2025' },
];

const openLog = async (seed) => {
  const page = await app.open({
    init: (cases) => {
      if (cases) localStorage.setItem('qm-hostcraft-cases', JSON.stringify(cases));
    },
    initArg: seed ?? null,
  });
  await page.locator('.navitem', { hasText: 'Service recovery log' }).click();
  return page;
};

// A change is stored once the page has been drawn with it.
const storedCases = async (page) => {
  await afterDrawing(page);
  return page.evaluate(() => JSON.parse(localStorage.getItem('qm-hostcraft-cases')));
};
const notice = (page) => page.locator('.notice span').innerText();
const tag = (page) => page.locator('.panelhead .tag').innerText();
const description = (page) => page.getByLabel('What happened? (no identifying customer details)');
const action = (page) => page.getByLabel('Action / follow-up');
const logButton = (page) => page.getByRole('button', { name: 'Log incident' });

test('logging refuses blank texts, then puts each new case first and empties the texts', async () => {
  const page = await openLog();
  assert.equal(await tag(page), '0 cases');
  assert.equal(await page.locator('.empty b').innerText(), 'No cases logged');
  assert.equal(await page.getByLabel('Category').inputValue(), 'Delay');
  assert.equal(await description(page).getAttribute('placeholder'), 'Describe the service issue...');

  await description(page).fill('   ');
  await action(page).fill('Call back');
  await logButton(page).click();
  assert.equal(await notice(page), 'Describe the concern and follow-up action.');
  assert.deepEqual(await storedCases(page), []);
  assert.equal(await description(page).inputValue(), '   ');
  assert.equal(await action(page).inputValue(), 'Call back');

  await page.getByLabel('Category').selectOption('Billing');
  await description(page).fill('  Charged twice\nat the bar ');
  await action(page).fill(' Refund the second charge ');
  const before = Date.now();
  await logButton(page).click();
  assert.equal(await notice(page), 'Service incident saved locally.');
  assert.deepEqual([await description(page).inputValue(), await action(page).inputValue()], ['', '']);
  assert.equal(await page.getByLabel('Category').inputValue(), 'Billing');

  const [stored] = await storedCases(page);
  const today = await page.evaluate(() => new Date().toLocaleDateString());
  assert.deepEqual(Object.keys(stored), ['id', 'category', 'description', 'action', 'status', 'created']);
  assert.equal(stored.description, 'Charged twice\nat the bar');
  assert.deepEqual([stored.category, stored.action, stored.status, stored.created], ['Billing', 'Refund the second charge', 'Open', today]);
  assert.match(stored.id, /^c\d+$/);
  assert.ok(Number(stored.id.slice(1)) >= before);

  const first = page.locator('.case').first();
  assert.equal(await first.locator('p').first().innerText(), 'Issue: Charged twice at the bar');
  assert.equal(await first.locator('.casehead small').innerText(), today);
  assert.equal(await first.locator('.openstatus').innerText(), 'Open');
  assert.equal(await first.locator('.smallbutton').innerText(), 'Mark resolved');
  assert.equal(await tag(page), '1 cases');

  await description(page).fill('Order came cold');
  await action(page).fill('Remake it');
  await logButton(page).click();
  assert.deepEqual(
    (await storedCases(page)).map((item) => item.description),
    ['Order came cold', 'Charged twice\nat the bar'],
  );
  assert.equal(await page.locator('.case .casehead .tag').first().innerText(), 'Billing');
  assert.equal(await tag(page), '2 cases');
});

test('the form keeps what was typed across a page switch', async () => {
  const page = await openLog();
  await page.getByLabel('Category').selectOption('Accessibility');
  await description(page).fill('Ramp blocked');
  await page.locator('.navitem', { hasText: 'Settings' }).click();
  await page.locator('.navitem', { hasText: 'Service recovery log' }).click();
  assert.equal(await page.getByLabel('Category').inputValue(), 'Accessibility');
  assert.equal(await description(page).inputValue(), 'Ramp blocked');
});

test('toggling twice brings a case back to open, in place, and the overview count follows', async () => {
  const page = await openLog(SEEDED);
  const second = page.locator('.case').nth(1);
  const openCases = async () => {
    await page.locator('.navitem', { hasText: 'Overview' }).click();
    const value = await page.locator('.stat', { hasText: 'Open service cases' }).locator('strong').innerText();
    await page.locator('.navitem', { hasText: 'Service recovery log' }).click();
    return value;
  };

  await second.getByRole('button', { name: 'Mark resolved' }).click();
  assert.equal(await second.locator('.resolvedstatus').innerText(), 'Resolved');
  assert.equal(await second.locator('.openstatus').count(), 0);
  assert.equal(await second.locator('.smallbutton').innerText(), 'Reopen case');
  assert.deepEqual(await storedCases(page), [SEEDED[0], { ...SEEDED[1], status: 'Resolved' }]);
  assert.equal(await openCases(), '1');

  await second.getByRole('button', { name: 'Reopen case' }).click();
  assert.equal(await second.locator('.openstatus').innerText(), 'Open');
  assert.deepEqual(await storedCases(page), SEEDED);
  assert.equal(await openCases(), '2');
});

test('deleting asks first: Cancel keeps the case, OK removes exactly it without a message', async () => {
  const page = await openLog(SEEDED);
  const questions = [];
  const answerWith = (accept) =>
    page.once('dialog', (dialog) => {
      questions.push([dialog.type(), dialog.message()]);
      return accept ? dialog.accept() : dialog.dismiss();
    });

  answerWith(false);
  await page.locator('.case').first().locator('.iconbutton.danger').click();
  assert.deepEqual(await storedCases(page), SEEDED);
  assert.equal(await page.locator('.case').count(), 2);

  answerWith(true);
  await page.locator('.case').first().locator('.iconbutton.danger').click();
  await page.waitForFunction(() => document.querySelectorAll('.case').length === 1);
  assert.deepEqual(await storedCases(page), [SEEDED[1]]);
  assert.equal(await page.locator('.case .casehead .tag').innerText(), 'Delay');
  assert.equal(await page.locator('.notice').count(), 0);
  assert.deepEqual(questions, [
    ['confirm', 'Delete this incident?'],
    ['confirm', 'Delete this incident?'],
  ]);
});
