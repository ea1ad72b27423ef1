// Shared set-up for the browser tests: the built page served from loopback
// and Debian's Chromium driven as a plain browser.
//
//   import { usePage } from './harness.mjs';
//   const app = usePage();               // registers before/after hooks
//   test('...', async () => {
//     const page = await app.open();     // fresh profile storage, page loaded
//   });
import { after, before } from 'node:test';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolder } from './server.mjs';

const DIST = fileURLToPath(new URL('../../../dist/', import.meta.url));

const CHROMIUM_ARGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

/** Resolves once the work the page does after drawing (its writes) has run. */
export function afterDrawing(page) {
  return page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done)))),
  );
}

export function usePage() {
  let browser;
  let server;
  const contexts = [];

  before(async () => {
    if (!existsSync(DIST + 'index.html')) throw new Error('No built page: run `npm run build` first.');
    server = await serveFolder(DIST);
    // Playwright gives every launch a fresh temporary profile.
    browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS });
  });

  after(async () => {
    await browser?.close();
    await server?.close();
  });

  return {
    get url() {
      return server.url;
    },
    /**
     * A new page in a new context (empty storage), not yet loaded. Scripts
     * added to the page itself run before the page's own, in it alone.
     */
    async newPage({ viewport = { width: 1280, height: 800 } } = {}) {
      const context = await browser.newContext({ viewport });
      contexts.push(context);
      // Nothing may leave the machine: every outside address is answered here.
      await context.route(
        (url) => !url.href.startsWith(server.url),
        (route) => route.fulfill({ status: 200, contentType: 'text/plain', body: 'outside' }),
      );
      return context.newPage();
    },
    /** Loads the page and waits until it is drawn. */
    async load(page) {
      await page.goto(server.url);
      await page.waitForSelector('.layout');
      await afterDrawing(page);
      return page;
    },
    /**
     * A new page in a new context (empty storage), loaded and drawn.
     * `init` runs in the page before its own script, e.g. to seed storage.
     */
    async open({ viewport, init, initArg } = {}) {
      const page = await this.newPage({ viewport });
      if (init) await page.context().addInitScript(init, initArg);
      return this.load(page);
    },
  };
}
