import assert from 'node:assert/strict';
import { test } from 'node:test';
import { usePage } from './harness.mjs';
import { goTo, scoresFor } from './workspace.mjs';

const app = usePage();

const figures = (page) => page.locator('.stat strong').allInnerTexts();

/** Opens the reports page with the scores and business name stored, and print() counted. */
async function openReports(values) {
  const page = await app.open({
    init: (entries) => {
      window.__prints = 0;
      window.print = () => window.__prints++;
      for (const [name, value] of entries) localStorage.setItem(`qm-hostcraft-${name}`, JSON.stringify(value));
    },
    initArg: Object.entries(values),
  });
  await goTo(page, 'Reports & certificates');
  return page;
}

test('all ten passed shows the certificate with the name, 10 and the business name', async () => {
  const page = await openReports({ done: scoresFor('p1', Array(10).fill(100)), business: 'Harbour Grill' });
  assert.deepEqual(await figures(page), ['10/10', '100%', '100%', '0']);
  const certificate = page.locator('.certificate');
  assert.equal(await certificate.locator('.eyebrow').innerText(), 'CERTIFICATE OF COMPLETION');
  assert.equal(await certificate.locator('h1').innerText(), 'Service Excellence');
  assert.equal(await certificate.locator('h2').innerText(), 'Robin Ashby');
  assert.match(
    await certificate.innerText(),
    /has successfully completed all 10 training modules of the PEXO Hostcraft\.\s+Harbour Grill/,
  );
  assert.equal(await certificate.locator('b').innerText(), 'Harbour Grill');
  assert.equal(await page.locator('.callout').count(), 0);

  await page.getByRole('button', { name: 'Print report' }).click();
  await certificate.getByRole('button', { name: 'Print certificate' }).click();
  assert.equal(await page.evaluate(() => window.__prints), 2);

  await page.getByLabel('Learner').selectOption('p2');
  assert.equal(await certificate.count(), 0);
  assert.deepEqual(await figures(page), ['0/10', '0%', '0%', '0']);
});

test('nine passed and one failed at 0 shows the callout and no certificate', async () => {
  const page = await openReports({ done: scoresFor('p1', [...Array(9).fill(100), 0]) });
  assert.deepEqual(await figures(page), ['9/10', '90%', '90%', '0']);
  assert.equal(await page.locator('.certificate').count(), 0);
  assert.equal(
    await page.locator('.callout').innerText(),
    'Certificate unlocks after all 10 modules are passed. Each lesson requires a score of at least 80%.',
  );
  const last = page.locator('.progressrow').last();
  assert.equal(await last.locator('b').innerText(), '0%');
  assert.equal(await last.locator('.progressbar > div').evaluate((fill) => fill.getBoundingClientRect().width), 0);
});
