import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openInsideApp } from './fakeHost.mjs';
import { usePage } from './harness.mjs';

const app = usePage();

const goTo = (page, title) => page.locator('.navitem', { hasText: title }).click();

/** Where the sidebar sits and how it is placed, plus the pill's visibility. */
const frameAt = (page) =>
  page.evaluate(() => {
    const sidebar = document.querySelector('aside.sidebar');
    const box = sidebar.getBoundingClientRect();
    const pill = document.querySelector('.topright .pill');
    return {
      width: box.width,
      position: getComputedStyle(sidebar).position,
      onScreen: box.right > 0,
      pillShown: pill.getClientRects().length > 0,
    };
  });

for (const [width, expected] of [
  [1081, { width: 252, position: 'sticky', onScreen: true, pillShown: true }],
  [1080, { width: 225, position: 'sticky', onScreen: true, pillShown: true }],
  [761, { width: 225, position: 'sticky', onScreen: true, pillShown: true }],
  [760, { width: 225, position: 'fixed', onScreen: false, pillShown: false }],
]) {
  test(`at ${width} px the sidebar is ${expected.position}, ${expected.width} wide`, async () => {
    const page = await app.open({ viewport: { width, height: 800 } });
    assert.deepEqual(await frameAt(page), expected);
  });
}

test('the sidebar sits 10 px inside the window and the top bar 10 px from it', async () => {
  const page = await app.open({ viewport: { width: 1450, height: 900 } });
  const { sidebar, topbar, windowWidth } = await page.evaluate(() => {
    const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
    return {
      sidebar: box('aside.sidebar'),
      topbar: box('header.topbar'),
      windowWidth: document.documentElement.clientWidth,
    };
  });
  assert.deepEqual([sidebar.left, sidebar.top, sidebar.bottom], [10, 10, 890]);
  assert.deepEqual(
    [topbar.left - sidebar.right, topbar.top, windowWidth - topbar.right, topbar.height],
    [10, 10, 10, 70],
  );
});

test('a long business type stays on one line in the top-bar pill', async () => {
  const industry = 'Professional services, catering and event hospitality';
  const page = await app.open({
    viewport: { width: 761, height: 800 },
    init: (text) => localStorage.setItem('qm-hostcraft-industry', JSON.stringify(text)),
    initArg: industry,
  });
  const pill = page.locator('.topright .pill');
  assert.equal(await pill.innerText(), industry);
  const [lineHeight, height] = await pill.evaluate((el) => [
    parseFloat(getComputedStyle(el).fontSize) * 1.5,
    el.getBoundingClientRect().height,
  ]);
  assert.ok(height < 2 * lineHeight, `pill is ${height}px tall`);
});

test('page headings are regular; dialog titles and Help section heads are bold', async () => {
  const page = await openInsideApp(app);
  const weights = (selector) =>
    page.$$eval(selector, (els) => els.map((el) => getComputedStyle(el).fontWeight));
  for (const title of ['Overview', 'Training academy', 'Operations playbook', 'Settings']) {
    await goTo(page, title);
    const found = await weights('.content :is(h1, h2, h3)');
    assert.ok(found.length > 0, `${title} has headings`);
    assert.ok(found.every((weight) => weight === '400'), `${title}: ${found}`);
  }
  await page.evaluate(() => window.__emit('pexo-menu', 'about'));
  await page.evaluate(() => window.__emit('pexo-menu', 'help'));
  assert.deepEqual(await weights('.pexo-sheet h2'), ['700', '700']);
  assert.deepEqual(await weights('.pexo-help h3'), ['700']);
});

test('the Help list is indented but shows no bullets', async () => {
  const page = await openInsideApp(app);
  await page.evaluate(() => window.__emit('pexo-menu', 'help'));
  const list = await page.$eval('.pexo-help ul', (ul) => ({
    padding: getComputedStyle(ul).paddingLeft,
    markers: [...ul.children].map((li) => getComputedStyle(li).listStyleType),
  }));
  assert.equal(list.padding, '20px');
  assert.deepEqual(list.markers, Array(6).fill('none'));
});
