// Helpers for the browser tests that download files from the page.
import { readFile } from 'node:fs/promises';

/**
 * An init script: records each object address the page makes (with its
 * file's type), each link click (with whether the link was in the document)
 * and each address released, while letting all of them happen.
 */
export function recordObjectUrls() {
  window.__objectUrls = [];
  window.__linkClicks = [];
  window.__released = [];
  const create = URL.createObjectURL;
  const revoke = URL.revokeObjectURL;
  const click = HTMLAnchorElement.prototype.click;
  URL.createObjectURL = (blob) => {
    const url = create.call(URL, blob);
    window.__objectUrls.push({ url, type: blob.type });
    return url;
  };
  URL.revokeObjectURL = (url) => {
    window.__released.push(url);
    revoke.call(URL, url);
  };
  HTMLAnchorElement.prototype.click = function () {
    window.__linkClicks.push({ href: this.href, download: this.download, inDocument: this.isConnected });
    return click.call(this);
  };
}

/** Presses `button`, waits for the download and returns its name and bytes. */
export async function download(page, button) {
  const [file] = await Promise.all([page.waitForEvent('download'), button.click()]);
  return { name: file.suggestedFilename(), bytes: await readFile(await file.path()) };
}

/** What the page did for its last download, once the address has been released. */
export async function lastObjectUrl(page) {
  await page.waitForFunction(() => window.__released.includes(window.__objectUrls.at(-1)?.url));
  return page.evaluate(() => ({
    ...window.__objectUrls.at(-1),
    clicks: window.__linkClicks.filter((entry) => entry.href === window.__objectUrls.at(-1).url),
  }));
}
