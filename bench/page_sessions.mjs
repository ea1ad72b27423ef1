// The growth benchmark's two sessions, headless Chromium and the real
// window, opened for `use` and always closed after it.
import { chromiumSession } from './page_scale_chromium.mjs';
import { windowSession } from './page_scale_window.mjs';

export async function withPageSessions(driver, display, use) {
  const sessions = [];
  try {
    sessions.push(await chromiumSession());
    sessions.push(await windowSession(driver, display));
    return await use(sessions);
  } finally {
    for (const session of sessions) await session.close();
  }
}
