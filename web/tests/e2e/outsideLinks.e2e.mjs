import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openInsideApp } from './fakeHost.mjs';
import { afterDrawing, usePage } from './harness.mjs';

const app = usePage();

const MAKER_SITE = 'https://www.quillmereapps.com';
const VIDEO_RESULTS = 'https://www.youtube.com/results?search_query=customer%20service%20de%20escalation%20training%20roleplay';

// Each kind of outside link: how to show it, where it is and where it leads.
const LINKS = [
  ['the sidebar maker link', async () => undefined, '.sidebarfoot a', MAKER_SITE],
  ['the About credit link', (page) => page.locator('.avatar').click(), '.pexo-about-credit a', MAKER_SITE],
  [
    'a video card link',
    (page) => page.locator('.navitem', { hasText: 'Video library' }).click(),
    '.modulecard.video >> nth=2 >> a.modulecta',
    VIDEO_RESULTS,
  ],
];
const BUTTONS = ['left', 'middle'];

for (const [what, show, selector, address] of LINKS) {
  test(`${what} opens one new tab for a left or a middle click in a plain browser`, async () => {
    const page = await app.open();
    await show(page);
    for (const button of BUTTONS) {
      const [tab] = await Promise.all([page.context().waitForEvent('page'), page.locator(selector).click({ button })]);
      await tab.waitForLoadState();
      await afterDrawing(page);
      assert.equal(tab.url(), new URL(address).href, button);
      assert.equal(await tab.evaluate(() => window.opener), null, button);
      assert.equal(page.context().pages().length, 2, `${button}: tabs opened`);
      assert.equal(page.url(), app.url, button);
      await tab.close();
    }
  });

  test(`${what} goes to the host for a left or a middle click inside the application`, async () => {
    const page = await openInsideApp(app);
    let tabs = 0;
    page.context().on('page', () => tabs++);
    await show(page);
    for (const button of BUTTONS) {
      await page.evaluate(() => window.__hostCalls.splice(0));
      await page.locator(selector).click({ button });
      await page.waitForFunction(() => window.__hostCalls.some(([cmd]) => cmd === 'open_url'));
      await afterDrawing(page);
      const calls = await page.evaluate(() => window.__hostCalls.filter(([cmd]) => cmd === 'open_url'));
      assert.deepEqual(calls, [['open_url', { url: address }]], button);
      assert.equal(tabs, 0, `${button}: tabs opened`);
      assert.equal(page.url(), app.url, button);
    }
  });
}
