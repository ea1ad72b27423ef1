// The growth benchmark's session in the real window: the application's shell,
// host and embedded page under the bridge driver, which evaluates script in
// the page. A step is started in the page and its answer fetched in waits
// shorter than the driver session's guard, so that a long list may take
// longer than that guard; a step that fails, or gets no answer within its
// bound, is reported as null, and the application is started afresh.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { appEnvironment, finish, groupGone, until } from '../native/tests/desktop/driver_session.mjs';
import { startApp } from '../native/tests/desktop/workspace_app.mjs';
import { progress } from './progress.mjs';
import { stepBoundMs, stepScript, storeScript } from './page_scale_probe.mjs';

const LOADED = `
  for (let i = 0; i < 500 && !document.querySelector('.layout'); i += 1) await new Promise((r) => setTimeout(r, 20));
  return ${stepScript({ kind: 'fill', fields: {} })};`;

const WAIT_MS = 10000;
const start = (step) => `
  window.pexoBenchAnswer = ${stepScript(step)}.then((answer) => ({ answer }), (error) => ({ error: String(error) }));
  return null;`;
// The step's outcome, or null if it has none after WAIT_MS.
const outcome = `
  if (!window.pexoBenchAnswer) return { error: 'the page was loaded again during the step' };
  return await Promise.race([window.pexoBenchAnswer, new Promise((resolve) => setTimeout(resolve, ${WAIT_MS}, null))]);`;

/** { load(stored), step(step), close() } like the Chromium session. */
export async function windowSession(driverPath, display) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bench-window-'));
  const env = appEnvironment(work, display);
  fs.mkdirSync(env.HOME);
  let app = await startApp(driverPath, env);

  // The web view's processes too: one still drawing a long list would hold
  // the data folder and a core.
  const restart = async () => {
    const group = app.process.pid;
    process.kill(-group, 'SIGKILL');
    await until(() => groupGone(group), "the web view's processes to end");
    app = await startApp(driverPath, env);
  };

  const answer = async (step) => {
    const deadline = Date.now() + stepBoundMs(step);
    await app.evaluate(start(step));
    for (;;) {
      const got = await app.evaluate(outcome);
      if (got?.error) throw new Error(got.error);
      if (got) return got.answer;
      if (Date.now() > deadline) throw new Error(`no answer to ${step.kind} in time`);
    }
  };

  return {
    name: 'real window',
    async load(stored) {
      const reloaded = app.nextEvent((e) => e.event === 'loaded');
      await app.evaluate(`await ${storeScript(stored)};
        setTimeout(() => location.reload());`);
      await reloaded;
      await app.evaluate(LOADED);
    },
    async step(step) {
      try {
        return await answer(step);
      } catch (error) {
        progress(`the real window: no answer to a ${step.kind} step (${error.message})`);
        await restart();
        return null;
      }
    },
    async close() {
      app.process.kill();
      await finish(work);
    },
  };
}
