import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openInsideApp } from './fakeHost.mjs';
import { usePage } from './harness.mjs';
import { MODULE_IDS, goTo, scoresFor, seeded } from './workspace.mjs';

const app = usePage();

// The first learner has passed every module, so the certificate shows.
const ALL_PASSED = seeded({ done: scoresFor('p1', MODULE_IDS.map(() => 100)) });

/** Switches page, through the drawer where the sidebar is one. */
async function showPage(page, title) {
  const menu = page.locator('.mobilemenu');
  if (await menu.isVisible()) await menu.click();
  await goTo(page, title);
}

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

test('at 1080 px and below figures and module cards go to two columns, at 760 px to one', async () => {
  const columns = (page, selector) =>
    page.$eval(selector, (el) => getComputedStyle(el).gridTemplateColumns.split(' ').length);
  for (const [width, stats, modules] of [
    [1081, 4, 3],
    [1080, 2, 2],
    [761, 2, 2],
    [760, 1, 1],
  ]) {
    const page = await app.open({ viewport: { width, height: 800 } });
    const found = [await columns(page, '.stats')];
    await showPage(page, 'Training academy');
    found.push(await columns(page, '.modulegrid'));
    assert.deepEqual(found, [stats, modules], `at ${width} px`);
  }
});

test('at 760 px each progress bar takes its own line under the title and score', async () => {
  const rowAt = async (width) => {
    const page = await app.open({ viewport: { width, height: 800 } });
    await showPage(page, 'Reports & certificates');
    return page.$eval('.progressrow', (row) => {
      const [title, bar, score] = [...row.children].map((el) => el.getBoundingClientRect());
      return { barBelow: bar.top >= title.bottom, scoreBesideTitle: score.top < title.bottom };
    });
  };
  assert.deepEqual(await rowAt(761), { barBelow: false, scoreBesideTitle: true });
  assert.deepEqual(await rowAt(760), { barBelow: true, scoreBesideTitle: true });
});

test('page, section, panel, card and certificate headings are set in regular weight', async () => {
  const page = await app.open({ viewport: { width: 1450, height: 900 }, ...ALL_PASSED });
  const headingWeights = () =>
    page.$$eval('.content :is(h1, h2, h3)', (els) => els.map((el) => getComputedStyle(el).fontWeight));
  const titles = await page.$$eval('.navitem', (els) => els.map((el) => el.textContent));
  for (const title of titles) {
    await goTo(page, title);
    const weights = await headingWeights();
    assert.ok(weights.length > 0, `${title} has headings`);
    assert.deepEqual([...new Set(weights)], ['400'], title);
    if (title.startsWith('Reports')) assert.equal(await page.locator('.certificate :is(h1, h2)').count(), 2);
  }
  await goTo(page, 'Training academy');
  await page.locator('.modulecard').first().click();
  assert.deepEqual([...new Set(await headingWeights())], ['400'], 'lesson');
});

test('dialog titles and Help section heads are bold; the Help list shows no bullets', async () => {
  const page = await openInsideApp(app);
  await page.evaluate(() => window.__emit('pexo-menu', 'about'));
  await page.evaluate(() => window.__emit('pexo-menu', 'help'));
  const weights = (selector) => page.$$eval(selector, (els) => els.map((el) => getComputedStyle(el).fontWeight));
  assert.deepEqual(await weights('.pexo-sheet h2'), ['700', '700']);
  assert.deepEqual(await weights('.pexo-help h3'), ['700']);
  const list = await page.$eval('.pexo-help ul', (ul) => ({
    indent: getComputedStyle(ul).paddingLeft,
    markers: [...new Set([...ul.children].map((li) => getComputedStyle(li).listStyleType))],
  }));
  assert.deepEqual(list, { indent: '20px', markers: ['none'] });
});

test('the playbook routines are indented but carry no numbers', async () => {
  const page = await app.open();
  await goTo(page, 'Operations playbook');
  const lists = await page.$$eval('ol.numbered', (ols) =>
    ols.map((ol) => ({
      indent: getComputedStyle(ol).paddingLeft,
      markers: [...new Set([...ol.children].map((li) => getComputedStyle(li).listStyleType))],
    })),
  );
  assert.deepEqual(lists, Array(2).fill({ indent: '21px', markers: ['none'] }));
});

test('the skin loads no fonts or pictures but the icon; the chooser arrow is inline', async () => {
  const requested = [];
  const page = await app.open({ viewport: { width: 1450, height: 900 } });
  page.on('request', (request) => requested.push(request.url()));
  const titles = await page.$$eval('.navitem', (els) => els.map((el) => el.textContent));
  for (const title of titles) await goTo(page, title);
  await page.reload();
  await page.waitForSelector('.layout');
  await goTo(page, 'Training academy');
  const kinds = requested.map((url) => new URL(url).pathname.replace(/^.*\./, '.'));
  assert.deepEqual([...new Set(kinds)].sort(), ['.css', '.js', '.png', '/'].sort());
  assert.equal(new Set(requested.filter((url) => url.endsWith('.png'))).size, 1);

  const chooser = await page.$eval('.toolbar select', (select) => ({
    arrow: getComputedStyle(select).backgroundImage.startsWith('url("data:image/svg+xml'),
    entries: [...new Set([...select.options].map((option) => getComputedStyle(option).color))],
  }));
  assert.deepEqual(chooser, { arrow: true, entries: ['rgb(17, 17, 17)'] });
});
