// Shared by the quit test, the addresses test and the SIGKILL measurement:
// the application's shell and host (pexo-bridge-driver) started on a data
// folder of the test's own, and its Settings page.
import { GUARD_MS, groupGone, startDriver, until } from './driver_session.mjs';

// Started and its page loaded; fails at once if it ends before that, with
// `cannotStart` set when the driver could not be started at all.
export async function startApp(driverPath, env) {
  const app = startDriver(driverPath, ['/bin/true'], env);
  const died = app.exited.then((how) => {
    const error = new Error(`the application ended before its page loaded: ${JSON.stringify(how)}`);
    throw Object.assign(error, { cannotStart: 'error' in how });
  });
  await Promise.race([app.nextEvent((e) => e.event === 'loaded'), died]);
  return app;
}

// How the application ended, or that it did not within the guard time.
export function ended(app) {
  const timer = new Promise((resolve) => setTimeout(() => resolve({ code: 'still running' }), GUARD_MS));
  return Promise.race([app.exited, timer]);
}

// How the application ended, once the web view's processes have ended too.
export async function allEnded(app) {
  const how = await ended(app);
  await until(() => groupGone(app.process.pid), "the web view's processes to end");
  return how;
}

// Opens Settings; answers the business name the page shows and the stored one.
export const OPEN_SETTINGS = `
  [...document.querySelectorAll('.navitem')].find((b) => b.textContent.trim() === 'Settings').click();
  for (let i = 0; i < 100 && !document.getElementById('settings-business'); i += 1) {
    await new Promise((r) => setTimeout(r, 20));
  }
  const input = document.getElementById('settings-business');
  return [input.value, localStorage.getItem('qm-hostcraft-business')];`;
