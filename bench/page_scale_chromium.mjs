// The growth benchmark's session in headless Chromium (Debian's): the built
// page served from loopback, one tab at the main window's size. A step that
// fails, or gets no answer within its bound, is reported as null, and the
// tab is replaced by a new one.
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serveFolder } from '../web/tests/e2e/server.mjs';
import { progress } from './progress.mjs';
import { stepBoundMs, stepScript, storeScript } from './page_scale_probe.mjs';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const DIST = fileURLToPath(new URL('../dist/', import.meta.url));
const ARGS = ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'];
export const VIEWPORT = { width: 1450, height: 900 };

// Rejects once `ms` have passed without `promise` settling.
function withinBound(promise, ms) {
  let timer;
  const bound = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`no answer within ${ms} ms`)), ms);
  });
  return Promise.race([promise, bound]).finally(() => clearTimeout(timer));
}

/** { load(stored), step(step), close() }: `stored` maps key names to JSON texts. */
export async function chromiumSession() {
  const server = await serveFolder(DIST);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ARGS });
  const openTab = async () => {
    const tab = await browser.newPage({ viewport: VIEWPORT });
    await tab.goto(server.url);
    return tab;
  };
  let page = await openTab();
  return {
    name: 'Chromium',
    async load(stored) {
      await page.evaluate(storeScript(stored));
      await page.reload();
      await page.waitForSelector('.layout');
      await page.evaluate(stepScript({ kind: 'fill', fields: {} }));
    },
    async step(step) {
      try {
        return await withinBound(page.evaluate(stepScript(step)), stepBoundMs(step));
      } catch (error) {
        progress(`Chromium: no answer to a ${step.kind} step (${error.message})`);
        await page.close().catch(() => {});
        page = await openTab();
        return null;
      }
    },
    async close() {
      await browser.close();
      await server.close();
    },
  };
}
