// Nothing is lost on quit: the application's shell and host
// (pexo-bridge-driver) on a private X server, started again and again on
// one data folder. Each cycle finds the business name the last one typed in
// Settings, types a new one with real key presses, and quits the moment the
// page shows it: by closing the window, by the Quit item of the menu or its
// shortcut, or by SIGTERM or SIGINT, which must end the application the way
// Quit does (status 0, not death by signal), even with the print dialog open.
//
//   PEXO_QUIT_CYCLES=3 node quit_test.mjs DRIVER CLOSE_WINDOW
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  appEnvironment, check, equal, runChecks, startDisplay, summary, until, xdotool,
} from './driver_session.mjs';
import { allEnded, OPEN_SETTINGS, startApp } from './workspace_app.mjs';

const [driverPath, closeWindow] = process.argv.slice(2);
const cycles = Number(process.env.PEXO_QUIT_CYCLES || 3);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-quit-'));
let env;

const mainWindow = () => xdotool('search', '--sync', '--onlyvisible', '--name', '^PEXO Hostcraft$').split('\n')[0];

const windowShown = (name) => () => {
  try {
    return xdotool('search', '--onlyvisible', '--name', name) !== '';
  } catch {
    return false;  // xdotool fails when it finds none
  }
};
// An open menu is a window of its own, named after the program.
const menuOpen = windowShown(`^${path.basename(driverPath)}$`);
const printDialogOpen = windowShown('^Print$');

const QUIT_PATHS = {
  'closing the window': (app, window) => execFileSync(closeWindow, [window]),
  // Real key presses, to the window that has the keyboard since the typing.
  'the Quit item': async () => {
    xdotool('key', 'alt+p');
    await until(menuOpen, 'the application menu');
    xdotool('key', 'End', 'Return');
  },
  'Ctrl+Q': () => xdotool('key', 'ctrl+q'),
  SIGTERM: (app) => app.process.kill('SIGTERM'),
  SIGINT: (app) => app.process.kill('SIGINT'),
  // The dialog is modal: it has to be cancelled before the windows can close.
  'SIGTERM with the print dialog open': async (app) => {
    await app.run('setTimeout(() => print(), 0);');
    await until(printDialogOpen, 'the print dialog');
    app.process.kill('SIGTERM');
  },
};

// Types `name` over the business name and quits once the page shows it.
async function changeAndQuit(app, name, quit) {
  const window = mainWindow();
  await app.evaluate("const i = document.getElementById('settings-business'); i.focus(); i.select();");
  xdotool('windowfocus', '--sync', window);
  xdotool('type', '--delay', '2', name);
  await until(() => app.evaluate(
    `return document.getElementById('settings-business').value === ${JSON.stringify(name)};`), 'the typed name');
  await quit(app, window);
  return allEnded(app);
}

async function main() {
  process.env.DISPLAY = await startDisplay();
  env = appEnvironment(work, process.env.DISPLAY);
  let expected = null;  // what the last cycle left, once there is one
  for (const [way, quit] of Object.entries(QUIT_PATHS)) {
    let survived = 0;
    for (let cycle = 1; cycle <= cycles; cycle += 1) {
      const name = `Kept${way.replace(/\W/g, '')}${cycle}x${Date.now() % 100000}`;
      await check(`quit by ${way}, cycle ${cycle}: the last name is found, the new one typed, a clean exit`,
        async () => {
          const app = await startApp(driverPath, env);
          try {
            const [found, stored] = await app.evaluate(OPEN_SETTINGS);
            if (expected !== null) equal([found, stored], [expected, JSON.stringify(expected)], 'found at start');
            expected = null;
            equal(await changeAndQuit(app, name, quit), { code: 0, signal: null }, 'how the application ended');
            expected = name;
            survived += 1;
          } finally {
            if (app.process.exitCode === null && app.process.signalCode === null) process.kill(-app.process.pid, 'SIGKILL');
          }
        });
    }
    console.log(`quit by ${way}: ${survived} of ${cycles} cycles ended cleanly`);
  }
  await check('the last name is found after the last quit', async () => {
    const app = await startApp(driverPath, env);
    const [shown] = await app.evaluate(OPEN_SETTINGS);
    equal(shown, expected, 'found at start');
    app.process.kill('SIGTERM');
    await allEnded(app);
  });
  return summary();
}

runChecks(main, work);
