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

test('a log of 3,000 printed while it is drawn prints every card and stays whole after', async () => {
  const log = largeLog(3000);
  const page = await app.open({ viewport: VIEWPORT, ...seeded({ cases: log }) });
  const [asked, printed] = await page.evaluate(async () => {
    const count = () => document.querySelectorAll('.case').length;
    const seen = {};
    [...document.querySelectorAll('.navitem')].find((b) => b.textContent.trim() === 'Service recovery log').click();
    // Once parts are coming, a frame for the next is always asked for.
    for (const first = count(); count() === first; ) await new Promise(requestAnimationFrame);
    // As a print starts: its event, then the page draws before it lays out for paper.
    window.addEventListener('beforeprint', () => (seen.asked = count()), { capture: true, once: true });
    window.dispatchEvent(new Event('beforeprint'));
    await null;
    return [seen.asked, count()];
  });
  assert.ok(asked < log.length, `${asked} cards drawn when printing began`);
  assert.equal(printed, log.length);
  await page.emulateMedia({ media: 'print' });
  const onPaper = await page.locator('.case').evaluateAll((cards) => cards.filter((card) => card.getClientRects().length).length);
  assert.equal(onPaper, log.length);
  await page.emulateMedia({ media: 'screen' });
  assert.equal((await page.pdf()).subarray(0, 5).toString(), '%PDF-');

  // The frames asked for before printing draw nothing less.
  await page.evaluate(
    () =>
      new Promise((done) => {
        let frames = 0;
        const next = () => (++frames < 30 ? requestAnimationFrame(next) : done());
        requestAnimationFrame(next);
      }),
  );
  assert.deepEqual(await issues(page), log.map((item) => `Issue: ${item.description}`));
});

test('while a long log is drawn the page keeps about its whole height, and moves by less than a screen as it ends', async () => {
  const log = largeLog(3000);
  const page = await app.open({ viewport: VIEWPORT, ...seeded({ cases: log }) });
  const heights = await page.evaluate(async (total) => {
    const seen = [];
    [...document.querySelectorAll('.navitem')].find((b) => b.textContent.trim() === 'Service recovery log').click();
    while (document.querySelectorAll('.case').length < total) {
      await new Promise(requestAnimationFrame);
      seen.push(document.documentElement.scrollHeight);
    }
    return { drawing: seen.slice(0, -1), whole: document.documentElement.scrollHeight };
  }, log.length);
  // The page does not grow with each part, so what is on screen is not painted again.
  assert.ok(heights.drawing.length > 5, 'drawn in parts');
  const kept = [...new Set(heights.drawing)];
  assert.ok(kept.length <= 3, `${kept.length} heights in ${heights.drawing.length} frames: ${kept}`);
  assert.ok(
    Math.abs(heights.drawing.at(-1) - heights.whole) < VIEWPORT.height,
    `${heights.drawing.at(-1)} px kept for ${heights.whole} px`,
  );
});

test('a log of 10,000 opened and End pressed at once shows how far it is drawn, to the eye and to a screen reader', async () => {
  const page = await app.open({ viewport: VIEWPORT, ...seeded({ cases: LOG }) });
  await goTo(page, 'Service recovery log');
  await page.keyboard.press('End');
  const views = await page.evaluate(async () => {
    const seen = [];
    const inSight = ({ top, bottom }) => bottom > 0 && top < innerHeight;
    for (let frame = 0; frame < 60; frame += 1) {
      await new Promise(requestAnimationFrame);
      const line = document.querySelector('.listdrawing');
      if (!line) break;
      const box = line.getBoundingClientRect();
      const cards = document.querySelectorAll('.case');
      seen.push({
        text: line.textContent,
        lineInSight: box.top >= 0 && box.bottom <= innerHeight,
        // Below the last card drawn: the part of the log still to come.
        notDrawnInSight: cards[cards.length - 1].getBoundingClientRect().bottom < innerHeight,
        cardsInSight: [...cards].filter((card) => inSight(card.getBoundingClientRect())).length,
        atTheEnd: scrollY + innerHeight >= document.documentElement.scrollHeight - 1,
      });
    }
    return seen;
  });
  assert.ok(views.length > 5, `${views.length} frames drawn with the line`);
  for (const view of views) {
    assert.match(view.text, /^Drawing the log: [\d,]+ of 10,000 incidents$/);
    if (view.notDrawnInSight) assert.ok(view.lineInSight, `the line in sight: ${JSON.stringify(view)}`);
  }
  // End takes the view into the part not drawn yet, where the line is all there is.
  assert.ok(
    views.some((view) => view.atTheEnd && view.cardsInSight === 0 && view.lineInSight),
    JSON.stringify(views.at(-1)),
  );
  const counts = views.map((view) => Number(view.text.match(/: ([\d,]+) of/)[1].replaceAll(',', '')));
  assert.deepEqual(counts, [...counts].sort((a, b) => a - b));

  // A screen reader finds the line as text.
  const cdp = await page.context().newCDPSession(page);
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '.listdrawing' });
  if (nodeId) {
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: true });
    const said = nodes.filter((node) => !node.ignored).map((node) => node.name?.value ?? '');
    assert.ok(said.some((name) => /^Drawing the log: [\d,]+ of 10,000 incidents$/.test(name)), said.join(' | '));
  }

  // Once drawn, the view is at the end of the whole log, on its oldest card.
  await page.waitForFunction((count) => document.querySelectorAll('.case').length === count, LOG.length, {
    timeout: 180000,
  });
  await page.keyboard.press('End');
  assert.equal(await page.locator('.listdrawing').count(), 0);
  const last = page.locator('.case').last();
  assert.equal(await last.locator('p').first().innerText(), `Issue: ${LOG.at(-1).description}`);
  assert.ok(await last.isVisible());
});
