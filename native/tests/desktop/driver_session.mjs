// Shared by the desktop tests that drive pexo-bridge-driver: a private X
// server, the driver's control channel, waiting that cannot hang, and the
// pass/fail count.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';

// Fails a wait that would otherwise hang the run; no check is about speed.
export const GUARD_MS = 30000;
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const children = [];
const drivers = [];
// True once no process of the group is left.
export function groupGone(pid) {
  try {
    process.kill(-pid, 0);
    return false;
  } catch {
    return true;
  }
}

// Stops everything the test started and removes `work` once the web views'
// processes, which may still be writing there, have ended too.
export async function finish(work) {
  for (const child of children) child.kill();
  for (const driver of drivers) {
    try {
      await until(() => groupGone(driver.pid), "the web view's processes to end");
    } catch {
      process.kill(-driver.pid, 'SIGKILL');
    }
  }
  fs.rmSync(work, { recursive: true, force: true, maxRetries: 10 });
}

// The server picks a free display number itself and reports it, so tests
// running side by side never share a display.
export async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  children.push(xvfb);
  const number = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdout.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(text.trim());
    });
    xvfb.on('exit', () => reject(new Error('the X server did not start')));
  });
  const display = `:${number}`;
  for (let i = 0; i < 100; i += 1) {
    try {
      execFileSync('xdpyinfo', ['-display', display], { stdio: 'ignore' });
      return display;
    } catch {
      await sleep(100);
    }
  }
  throw new Error('the X server did not start');
}

// Everything the application keeps goes under `work`, and it finds no
// session bus, so that no copy running elsewhere takes over its start.
export function appEnvironment(work, display) {
  return {
    ...process.env,
    DISPLAY: display,
    HOME: path.join(work, 'home'),
    XDG_DATA_HOME: path.join(work, 'data'),
    XDG_CACHE_HOME: path.join(work, 'cache'),
    XDG_CONFIG_HOME: path.join(work, 'config'),
    DBUS_SESSION_BUS_ADDRESS: `unix:path=${path.join(work, 'no-session-bus')}`,
  };
}

// The driver's control channel: requests answered in order, events aside.
// The driver runs in a process group of its own, which the web view's
// processes join.
export function startDriver(driverPath, args, env) {
  const driver = spawn(driverPath, args, { detached: true, env, stdio: ['pipe', 'pipe', 'inherit'] });
  children.push(driver);
  drivers.push(driver);
  // A driver that cannot be started at all ends with an error, not an exit.
  const exited = new Promise((resolve) => {
    driver.on('exit', (code, signal) => resolve({ code, signal }));
    driver.on('error', (error) => resolve({ error: error.message }));
  });
  const waiting = [];
  const events = [];
  const eventWaiters = new Set();
  readline.createInterface({ input: driver.stdout }).on('line', (line) => {
    const message = JSON.parse(line);
    if ('event' in message) {
      events.push(message);
      for (const waiter of eventWaiters) waiter();
    } else {
      const next = waiting.shift();
      if ('error' in message) next.reject(new Error(message.error));
      else next.resolve(message.reply);
    }
  });
  const send = (request, guardMs = GUARD_MS) =>
    new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no answer to ${JSON.stringify(request)}`)), guardMs);
      const settle = (f) => (value) => {
        clearTimeout(timer);
        f(value);
      };
      waiting.push({ resolve: settle(resolve), reject: settle(reject) });
      driver.stdin.write(`${JSON.stringify(request)}\n`);
    });
  const nextEvent = (matches) =>
    new Promise((resolve, reject) => {
      const look = () => {
        const index = events.findIndex(matches);
        if (index < 0) return;
        eventWaiters.delete(look);
        clearTimeout(timer);
        resolve(events.splice(index, 1)[0]);
      };
      const timer = setTimeout(() => {
        eventWaiters.delete(look);
        reject(new Error('the awaited event did not come'));
      }, GUARD_MS);
      eventWaiters.add(look);
      look();
    });
  return {
    evaluate: (body, window = 'main', guardMs = GUARD_MS) => send({ eval: body, window }, guardMs),
    run: (script) => send({ run: script }),
    emit: (label, event, payload) => send({ emit: [label, event, payload] }),
    printTo: (pdf) => send({ print_to: pdf }),
    nextEvent,
    process: driver,
    exited,
  };
}

export async function until(condition, what) {
  for (let waited = 0; waited < GUARD_MS; waited += 100) {
    const value = await condition();
    if (value) return value;
    await sleep(100);
  }
  throw new Error(`gave up waiting for ${what}`);
}

export function equal(actual, expected, what) {
  try {
    assert.deepStrictEqual(actual, expected);
  } catch {
    throw new Error(`${what}: expected ${JSON.stringify(expected)}, got ${JSON.stringify(actual)}`);
  }
}

let passed = 0;
let failed = 0;
export async function check(name, body) {
  try {
    await body();
    passed += 1;
    console.log(`ok: ${name}`);
  } catch (error) {
    failed += 1;
    console.log(`FAILED: ${name}: ${error.message}`);
  }
}

export const xdotool = (...args) => execFileSync('xdotool', args, { env: process.env }).toString().trim();
// Prints the count; true when every check passed.
export function summary() {
  console.log(`${passed} passed, ${failed} failed`);
  return failed === 0;
}

// Runs a test's `main` (true when every check passed), cleans up, and ends
// the process with its verdict.
export function runChecks(main, work) {
  main()
    .catch((error) => {
      console.log(`FAILED: ${error.stack}`);
      return false;
    })
    .then(async (ok) => {
      await finish(work);
      process.exit(ok ? 0 : 1);
    });
}
