// The growth benchmark's session in the real window: the application's shell,
// host and embedded page under the bridge driver, which evaluates script in
// the page. A step that gets no answer within the driver session's guard
// time is reported as null, and the application is started afresh.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { appEnvironment, finish } from '../native/tests/desktop/driver_session.mjs';
import { startApp } from '../native/tests/desktop/workspace_app.mjs';
import { stepScript, storeScript } from './page_scale_probe.mjs';

const LOADED = `
  for (let i = 0; i < 500 && !document.querySelector('.layout'); i += 1) await new Promise((r) => setTimeout(r, 20));
  return ${stepScript({ kind: 'fill', fields: {} })};`;

/** { load(stored), step(step), close() } like the Chromium session. */
export async function windowSession(driverPath, display) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bench-window-'));
  const env = appEnvironment(work, display);
  fs.mkdirSync(env.HOME);
  let app = await startApp(driverPath, env);

  const restart = async () => {
    app.process.kill('SIGKILL');
    await app.exited;
    app = await startApp(driverPath, env);
  };

  return {
    name: 'real window',
    async load(stored) {
      const reloaded = app.nextEvent((e) => e.event === 'loaded');
      await app.evaluate(`${storeScript(stored)}
        setTimeout(() => location.reload());`);
      await reloaded;
      await app.evaluate(LOADED);
    },
    async step(step) {
      try {
        return await app.evaluate(`return ${stepScript(step)};`);
      } catch {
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
