import assert from 'node:assert/strict';
import { test } from 'node:test';
import { usePage } from './harness.mjs';

const app = usePage();

const PAGES = [
  ['Overview', 'Welcome back'],
  ['Training academy', 'Training academy'],
  ['Video library', 'Video learning library'],
  ['Knowledge checks', 'Knowledge checks'],
  ['Team & progress', 'Your team'],
  ['Service recovery log', 'Service recovery log'],
  ['Operations playbook', 'Operations playbook'],
  ['Reports & certificates', 'Progress & certificates'],
  ['Settings', 'Workspace settings'],
];

const crumb = (page) => page.locator('.breadcrumbs').innerText();
const activeEntry = (page) => page.locator('.navitem.active').innerText();

test('the first drawing shows the overview with its entry active', async () => {
  const page = await app.open();
  assert.equal((await crumb(page)).replace(/\s+/g, ' ').trim(), 'Workspace Overview');
  assert.equal(await activeEntry(page), 'Overview');
  assert.equal(await page.locator('.navitem.active .navdot').count(), 1);
  assert.equal(await page.locator('.navdot').count(), 1);
  assert.equal(await page.locator('.notice').count(), 0);
});

test('each sidebar entry shows its page and names it in the breadcrumb', async () => {
  const page = await app.open();
  for (const [title, heading] of PAGES) {
    await page.locator('.navitem', { hasText: title }).click();
    assert.equal(await page.locator('.breadcrumbs b').innerText(), title);
    assert.equal(await activeEntry(page), title);
    assert.equal(await page.locator('.content :is(.pageintro h1, .sectionhead h2)').first().innerText(), heading);
  }
});

test('pressing the current entry again scrolls back to the top', async () => {
  const page = await app.open({ viewport: { width: 1280, height: 300 } });
  await page.locator('.navitem', { hasText: 'Settings' }).click();
  await page.evaluate(() => {
    document.body.style.minHeight = '3000px';
    window.scrollTo(0, 800);
  });
  await page.waitForFunction(() => window.scrollY > 0);
  await page.locator('.navitem', { hasText: 'Settings' }).click();
  await page.waitForFunction(() => window.scrollY === 0);
});

test('the avatar opens About with the preview version; Escape and OK close it', async () => {
  const page = await app.open();
  const avatar = page.locator('.avatar');
  assert.equal(await avatar.getAttribute('title'), 'About PEXO Hostcraft');
  await avatar.click();
  const about = page.locator('[role=dialog] .pexo-about');
  assert.equal(await about.locator('h2').innerText(), 'PEXO Hostcraft');
  assert.equal(await about.locator('.pexo-about-ver').innerText(), 'Version preview');
  await page.keyboard.press('Escape');
  await about.waitFor({ state: 'detached' });
  await avatar.click();
  await about.getByRole('button', { name: 'OK' }).click();
  await about.waitFor({ state: 'detached' });
});

test('at 760 px the menu button opens the drawer and choosing a page closes it', async () => {
  const page = await app.open({ viewport: { width: 760, height: 700 } });
  const sidebar = page.locator('aside.sidebar');
  const onScreen = () => sidebar.evaluate((el) => el.getBoundingClientRect().right > 0);
  assert.equal(await onScreen(), false);
  await page.locator('.mobilemenu').click();
  await page.waitForFunction(() => document.querySelector('aside.sidebar').getBoundingClientRect().left >= 0);
  assert.match(await sidebar.getAttribute('class'), /\bopen\b/);
  await page.locator('.navitem', { hasText: 'Team & progress' }).click();
  assert.doesNotMatch(await sidebar.getAttribute('class'), /\bopen\b/);
  await page.waitForFunction(() => document.querySelector('aside.sidebar').getBoundingClientRect().right <= 0);
  assert.equal(await page.locator('.breadcrumbs b').innerText(), 'Team & progress');

  await page.locator('.mobilemenu').click();
  await page.locator('.closemenu').click();
  assert.doesNotMatch(await sidebar.getAttribute('class'), /\bopen\b/);
});

test('above 760 px the menu buttons are hidden', async () => {
  const page = await app.open({ viewport: { width: 761, height: 700 } });
  assert.equal(await page.locator('.mobilemenu').isVisible(), false);
  assert.equal(await page.locator('.closemenu').isVisible(), false);
});

for (const [where, openFrom] of [
  ['sidebar', (page) => page.locator('.sidebarfoot a', { hasText: 'Quillmere Apps' })],
  ['About dialog', async (page) => {
    await page.locator('.avatar').click();
    return page.locator('.pexo-about-credit a');
  }],
]) {
  test(`the maker's link in the ${where} opens a new tab and the page stays`, async () => {
    const page = await app.open();
    const link = await openFrom(page);
    const [tab] = await Promise.all([page.context().waitForEvent('page'), link.click()]);
    await tab.waitForLoadState();
    assert.equal(tab.url(), 'https://www.quillmereapps.com/');
    assert.equal(await tab.evaluate(() => window.opener), null);
    assert.equal(page.url(), app.url);
  });
}
