// The growth benchmark's session in headless Chromium (Debian's): the built
// page served from loopback, one tab at the main window's size.
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serveFolder } from '../web/tests/e2e/server.mjs';
import { stepScript, storeScript } from './page_scale_probe.mjs';

const require = createRequire(new URL('../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const DIST = fileURLToPath(new URL('../dist/', import.meta.url));
const ARGS = ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'];
export const VIEWPORT = { width: 1450, height: 900 };

/** { load(stored), step(step), close() }: `stored` maps key names to JSON texts. */
export async function chromiumSession() {
  const server = await serveFolder(DIST);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ARGS });
  const page = await browser.newPage({ viewport: VIEWPORT });
  await page.goto(server.url);
  return {
    name: 'Chromium',
    async load(stored) {
      await page.evaluate(storeScript(stored));
      await page.reload();
      await page.waitForSelector('.layout');
      await page.evaluate(stepScript({ kind: 'fill', fields: {} }));
    },
    step: (step) => page.evaluate(stepScript(step)),
    async close() {
      await browser.close();
      await server.close();
    },
  };
}
