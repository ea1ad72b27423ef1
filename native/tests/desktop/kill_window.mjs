// Measures how long after a change a SIGKILL still loses it: the
// application's shell and host (pexo-bridge-driver) on a private X server
// change the business name through the page, wait until the page has
// written it to local storage, wait a while longer and are killed; started
// again, is the name there? Two kinds of kill: the application's process
// alone, and its whole process group (the web view's own processes too).
// Prints a table; a measurement, not a test.
//
//   PEXO_KILL_TRIALS=5 node kill_window.mjs DRIVER
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { appEnvironment, finish, sleep, startDisplay } from './driver_session.mjs';
import { ended, OPEN_SETTINGS, startApp } from './workspace_app.mjs';

const [driverPath] = process.argv.slice(2);
const trials = Number(process.env.PEXO_KILL_TRIALS || 5);
const DELAYS_MS = [0, 50, 100, 200, 400, 600, 800, 1000, 1500];
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-kill-'));

// Sets the name as typing would, and answers once the page has stored it.
const CHANGE = (name) => `
  const input = document.getElementById('settings-business');
  input.value = ${JSON.stringify(name)};
  input.dispatchEvent(new Event('input', { bubbles: true }));
  while (localStorage.getItem('qm-hostcraft-business') !== ${JSON.stringify(JSON.stringify(name))}) {
    await new Promise((r) => setTimeout(r, 1));
  }`;

const KILLS = {
  'the application alone': (app) => app.process.kill('SIGKILL'),
  'its process group': (app) => process.kill(-app.process.pid, 'SIGKILL'),
};

// One trial: true when the name was lost, null when the trial itself failed.
async function trial(env, kill, delay, name) {
  const app = await startApp(driverPath, env);
  try {
    await app.evaluate(OPEN_SETTINGS);
    await app.evaluate(CHANGE(name));
    await sleep(delay);
    kill(app);
    await ended(app);
    await sleep(1000);  // what is left of the web view's processes may still write
  } finally {
    try {
      process.kill(-app.process.pid, 'SIGKILL');
    } catch {
      // the whole group has ended
    }
  }
  const next = await startApp(driverPath, env);
  try {
    const [shown] = await next.evaluate(OPEN_SETTINGS);
    return shown !== name;
  } finally {
    next.process.kill('SIGTERM');
    await ended(next);
  }
}

async function main() {
  const env = appEnvironment(work, await startDisplay());
  console.log(`names lost of ${trials}, by the time from the page's write to the SIGKILL`);
  for (const [what, kill] of Object.entries(KILLS)) {
    const lost = [];
    for (const delay of DELAYS_MS) {
      let count = 0;
      let failures = 0;
      for (let i = 0; i < trials; i += 1) {
        const outcome = await trial(env, kill, delay, `Killed${delay}x${i}x${Date.now() % 100000}`)
          .catch((error) => {
            if (error.cannotStart) throw error;  // no trial can be made
            return null;
          });
        if (outcome === null) failures += 1;
        if (outcome) count += 1;
      }
      lost.push(`${delay} ms: ${count}${failures ? ` (${failures} trials failed)` : ''}`);
    }
    console.log(`killing ${what}: ${lost.join(', ')}`);
  }
}

main()
  .catch((error) => {
    console.log(`FAILED: ${error.stack}`);
    process.exitCode = 1;
  })
  .finally(() => finish(work));
