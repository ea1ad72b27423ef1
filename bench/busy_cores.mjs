// A CPU-busy process per core beside a measurement: busy loops in child
// processes started for it and killed after it. Each also ends by itself
// once this process is gone (its parent changes), so that none is ever
// left behind.
import { spawn } from 'node:child_process';
import os from 'node:os';

export const BUSY_PROCESSES = os.availableParallelism();

// Says it spins once it does, then checks its parent every few milliseconds.
const SPIN = `
  const parent = process.ppid;
  process.stdout.write('.');
  for (;;) {
    for (let i = 0; i < 1e7; i += 1);
    if (process.ppid !== parent) process.exit();
  }`;

const spinning = (child) =>
  new Promise((resolve, reject) => {
    child.stdout.once('data', resolve);
    child.once('exit', () => reject(new Error('a busy process ended before it spun')));
  });

const ended = (child) =>
  child.exitCode !== null || child.signalCode !== null ? null : new Promise((resolve) => child.once('exit', resolve));

/** Runs `measure` with BUSY_PROCESSES busy loops beside it, once they all spin. */
export async function withBusyCores(measure) {
  const children = Array.from({ length: BUSY_PROCESSES }, () =>
    spawn(process.execPath, ['-e', SPIN], { stdio: ['ignore', 'pipe', 'ignore'] }),
  );
  const stopAll = () => children.forEach((child) => child.kill('SIGKILL'));
  process.once('exit', stopAll);
  try {
    await Promise.all(children.map(spinning));
    return await measure();
  } finally {
    stopAll();
    process.off('exit', stopAll);
    await Promise.all(children.map(ended));
  }
}
