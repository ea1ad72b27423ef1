import assert from 'node:assert/strict';
import { test } from 'node:test';
import { installFakeHost, openInsideApp } from './fakeHost.mjs';
import { usePage } from './harness.mjs';

const app = usePage();

const open = () => openInsideApp(app);

test('inside the application the menu opens About with the host version, and Help', async () => {
  const page = await open();
  await page.evaluate(() => window.__emit('pexo-menu', 'about'));
  assert.equal(await page.locator('.pexo-about-ver').innerText(), 'Version 1.0.0');
  await page.evaluate(() => window.__emit('pexo-menu', 'help'));
  assert.equal(await page.locator('.pexo-help h2').innerText(), 'PEXO Hostcraft Help');
  assert.equal(await page.locator('.pexo-help li').count(), 6);
  // A real key press lets the page redraw between the two dialogs' listeners.
  assert.equal(await page.locator('[role=dialog]').count(), 2);
  await page.keyboard.press('Escape');
  await page.locator('[role=dialog]').waitFor({ state: 'detached', timeout: 5000 });
  const events = await page.evaluate(() =>
    window.__hostCalls.filter(([cmd]) => cmd === 'event:listen').map(([, args]) => args.event),
  );
  assert.deepEqual(events, ['pexo-menu', 'pexo-notice']);
});

test('About opened before the host tells the version leaves the version line out until it does', async () => {
  const page = await app.newPage();
  await page.addInitScript(installFakeHost);
  await page.addInitScript(() => {
    const invoke = window.__pexoHost.invoke;
    let answer;
    const held = new Promise((resolve) => (answer = resolve));
    window.__answerVersion = () => answer();
    window.__pexoHost.invoke = (cmd, args) => (cmd === 'app:version' ? held.then(() => invoke(cmd, args)) : invoke(cmd, args));
  });
  await app.load(page);
  await page.locator('.avatar').click();
  const about = page.locator('.pexo-about');
  await about.getByRole('button', { name: 'OK' }).waitFor();
  assert.doesNotMatch(await about.innerText(), /Version/);
  await page.evaluate(() => window.__answerVersion());
  assert.equal(await about.locator('.pexo-about-ver').innerText(), 'Version 1.0.0');
});

test('inside the application the maker link goes to the host, not a new tab', async () => {
  const page = await open();
  let tabs = 0;
  page.context().on('page', () => tabs++);
  await page.locator('.sidebarfoot a').click();
  await page.waitForFunction(() => window.__hostCalls.some(([cmd]) => cmd === 'open_url'));
  const call = await page.evaluate(() => window.__hostCalls.find(([cmd]) => cmd === 'open_url'));
  assert.deepEqual(call, ['open_url', { url: 'https://www.quillmereapps.com' }]);
  assert.equal(tabs, 0);
  assert.equal(page.url(), app.url);
});

test('a host notice shows as a toast', async () => {
  const page = await open();
  await page.evaluate(() => window.__emit('pexo-notice', 'Window spread across 2 displays.'));
  assert.equal(await page.locator('.pexo-toast').innerText(), 'Window spread across 2 displays.');
});
