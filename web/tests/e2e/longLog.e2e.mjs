import assert from 'node:assert/strict';
import { test } from 'node:test';
import { afterDrawing, usePage } from './harness.mjs';
import { largeLog } from './largeWorkspace.mjs';
import { goTo, seeded, stored } from './workspace.mjs';

const app = usePage();

const LOG = largeLog(10000);
const VIEWPORT = { width: 1450, height: 900 };

const issues = (page) =>
  page.evaluate(() => [...document.querySelectorAll('.case')].map((card) => card.querySelector('p').textContent));

async function openLongLog() {
  const page = await app.open({ viewport: VIEWPORT, ...seeded({ cases: LOG }) });
  await goTo(page, 'Service recovery log');
  // The log is built a part a frame; a busy machine may take a while.
  await page.waitForFunction((count) => document.querySelectorAll('.case').length === count, LOG.length, {
    timeout: 180000,
  });
  return page;
}

test('a log of 10,000 incidents shows every card newest first, prints every one, and stores one more first', async () => {
  const page = await openLongLog();
  assert.equal(await page.locator('.panelhead .tag').innerText(), '10000 cases');
  assert.deepEqual(await issues(page), LOG.map((item) => `Issue: ${item.description}`));

  // Every card, the last one too, is in the accessibility tree and on paper.
  const cdp = await page.context().newCDPSession(page);
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodes } = await cdp.send('Accessibility.queryAXTree', {
    nodeId: root.nodeId,
    accessibleName: LOG.at(-1).description,
  });
  assert.ok(nodes.some((node) => !node.ignored), 'the last card is in the accessibility tree');

  await page.emulateMedia({ media: 'print' });
  const printed = await page.evaluate(
    () => [...document.querySelectorAll('.case')].filter((card) => card.getClientRects().length > 0).length,
  );
  assert.equal(printed, LOG.length);

  await page.emulateMedia({ media: 'screen' });
  // Found by id: a search by label or role would walk every card.
  await page.locator('#incident-description').fill('Coffee spilled on the table');
  await page.locator('#incident-action').fill('Offer a fresh cup');
  await page.locator('.primarybutton', { hasText: 'Log incident' }).click();
  await afterDrawing(page);

  const [added, ...rest] = await stored(page, 'cases');
  assert.deepEqual(rest, LOG);
  assert.deepEqual([added.description, added.action, added.status], ['Coffee spilled on the table', 'Offer a fresh cup', 'Open']);
  assert.deepEqual((await issues(page)).slice(0, 2), ['Issue: Coffee spilled on the table', `Issue: ${LOG[0].description}`]);
  assert.equal(await page.locator('.case').count(), LOG.length + 1);
});

test('printing draws every card of a log that is still being drawn', async () => {
  const page = await app.open({ viewport: VIEWPORT, ...seeded({ cases: LOG }) });
  const counts = await page.evaluate(async () => {
    const count = () => document.querySelectorAll('.case').length;
    [...document.querySelectorAll('.navitem')].find((b) => b.textContent.trim() === 'Service recovery log').click();
    await new Promise(requestAnimationFrame);
    const before = count();
    window.dispatchEvent(new Event('beforeprint'));
    await null;
    return [before, count()];
  });
  assert.ok(counts[0] < LOG.length, `${counts[0]} cards drawn in the first frame`);
  assert.equal(counts[1], LOG.length);
});
