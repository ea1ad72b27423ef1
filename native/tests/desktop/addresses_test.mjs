// Every address of the application's own host reaches the serving steps, in
// the real web view: the application's shell and host (pexo-bridge-driver)
// on a private X server. Fetched from the page, each address answers from
// the table with the content type in its header; navigated in the top
// frame, each that falls back to the page shows the application with its
// bridge, as does our host written in other cases, which is the same origin
// with the same storage. Other hosts stay refused.
//
//   node addresses_test.mjs DRIVER
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  appEnvironment, check, equal, runChecks, startDisplay, summary, until,
} from './driver_session.mjs';
import { startApp } from './workspace_app.mjs';

const [driverPath] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-addresses-'));

const PAGE = { served: 'page', type: 'text/html' };
const CSS = { served: 'stylesheet', type: 'text/css' };
// The stylesheet's name comes from the page's build.
const addresses = (stylesheet) => [
  ['/%zz', PAGE],
  ['/%', PAGE],
  ['/%FF', PAGE],
  ['/%E2%82', PAGE],
  ['/a%00b', PAGE],
  ['/index.html?q=100%', PAGE],
  ['/x#%zz', PAGE],
  ['/', PAGE],
  [`${stylesheet}/`, CSS],
  ['/no-such-page', PAGE],
];
// Hosts are compared in any case, as the web view makes the page's origin.
const OTHER_CASES = ['pexo://APP/index.html', 'pexo://App/'];

const BODIES = `
  const stylesheet = new URL(document.querySelector('link[rel=stylesheet]').href).pathname;
  const text = (address) => fetch(address).then((r) => r.text());
  return { stylesheet, page: await text('/index.html'), css: await text(stylesheet) };`;

const ANSWER = (address) => `
  const response = await fetch(${JSON.stringify(`pexo://app${address}`)});
  return { status: response.status, body: await response.clone().text(),
           type: response.headers.get('content-type'), blob: (await response.blob()).type };`;

const REFUSED = (address) => `
  return await fetch(${JSON.stringify(address)}).then((r) => 'answered ' + r.status, () => 'refused');`;

async function main() {
  const app = await startApp(driverPath, appEnvironment(work, await startDisplay()));
  const page = app.evaluate;

  const bodies = await page(BODIES);
  const table = addresses(bodies.stylesheet);
  for (const [address, expected] of table) {
    await check(`fetching ${address} answers the ${expected.served} as ${expected.type}`, async () => {
      const { body, ...answer } = await page(ANSWER(address));
      const served = { [bodies.page]: 'page', [bodies.css]: 'stylesheet' }[body] ?? body.slice(0, 80);
      equal({ ...answer, served }, { status: 200, type: expected.type, blob: expected.type, served: expected.served },
        'answer');
    });
  }

  await check('other hosts of the scheme are still refused, whatever follows them', async () => {
    const outcomes = [];
    for (const address of ['pexo://other/', 'pexo://other/%zz', 'pexo://app.x/index.html']) {
      outcomes.push(await page(REFUSED(address)));
    }
    equal(outcomes, ['refused', 'refused', 'refused'], 'outcomes');
  });

  const navigations = [
    ...table.filter(([, expected]) => expected === PAGE).map(([address]) => `pexo://app${address}`),
    ...OTHER_CASES,
  ];
  await page("localStorage.setItem('pexo-addresses-test', 'kept');");
  for (const address of navigations) {
    await check(`navigating to ${address} shows the application with its bridge and its storage`, async () => {
      const target = await page(`
        const target = new URL(${JSON.stringify(address)}).href;
        location.href = target;
        return target;`);
      const loaded = await app.nextEvent((e) => e.event === 'loaded');
      equal(loaded.uri, target, 'address shown');
      await until(() => page("return document.querySelectorAll('.navitem').length > 0;"), 'the sidebar');
      equal(await page("return await window.__pexoHost.invoke('app:version', {});"), '1.0.0', 'app:version');
      equal(await page("return localStorage.getItem('pexo-addresses-test');"), 'kept', 'stored value');
    });
  }
  return summary();
}

runChecks(main, work);
