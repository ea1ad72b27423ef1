// Start-ups of several programs in turn (A B C A B C ...) on one private X
// server with fresh data folders, so that every program sees the same
// machine; the way the start-up and memory figures are taken.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startOnce, startXvfb } from './measure.mjs';
import { progress } from './progress.mjs';
import { format, median, row } from './table.mjs';

// Memory is read this long after the first drawn frame: the page goes on
// drawing (tiles below the fold, the icon) for a few seconds, and the figure
// that counts is what the application holds once that is done.
export const SETTLE_MS = 4000;

// The figures of one start, by their key in a sample.
const STARTUP_FIGURES = [
  { key: 'mappedMs', figure: 'start-up to window mapped', show: format.ms },
  { key: 'paintMs', figure: 'start-up to first paint', show: format.ms },
  { key: 'cpuMs', figure: 'start-up: CPU time of the tree to first paint', show: format.ms },
  { key: 'rssKb', figure: 'memory: process tree RSS', show: format.mb },
  { key: 'pssKb', figure: 'memory: process tree PSS', show: format.mb },
];

// Runs BODY(env) with a private X server and data folders of its own in ENV;
// removes both afterwards.
export async function withBenchSession(body) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bench-'));
  const x = await startXvfb();
  try {
    // Everything the web views keep goes to folders of this run.
    const env = { ...process.env, DISPLAY: x.display, HOME: path.join(work, 'home') };
    for (const dir of ['data', 'cache', 'config']) env[`XDG_${dir.toUpperCase()}_HOME`] = path.join(work, dir);
    delete env.WAYLAND_DISPLAY;
    fs.mkdirSync(env.HOME);
    return await body(env);
  } finally {
    x.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// Starts every variant ({ name, command }) in turn, RUNS rounds after one
// discarded round, with the start-up watcher; returns the samples by name.
// Each round starts one place further along the list (A B C, B C A, C A B,
// ...), so that no program always comes first, right after the same other.
export async function interleavedStarts(watcher, variants, runs, env) {
  const samples = Object.fromEntries(variants.map((v) => [v.name, []]));
  for (let i = -1; i < runs; i += 1) {
    const round = i < 0 ? 'warm-up round' : `round ${i + 1}/${runs}`;
    const shift = Math.max(i, 0) % variants.length;
    for (const v of [...variants.slice(shift), ...variants.slice(0, shift)]) {
      progress(`start-up ${round}: ${v.name}`);
      const sample = await startOnce(watcher, SETTLE_MS, v.command, env);
      if (i >= 0) samples[v.name].push(sample);
    }
  }
  return samples;
}

// The medians of the figures of NAME against those of REFERENCE, each row
// held to TARGETS[key] where one is given.
export function startUpRows(samples, name, reference, label, targets = {}) {
  const m = (variant, key) => median(samples[variant].map((s) => s[key]));
  return STARTUP_FIGURES.map(({ key, figure, show }) => {
    const [value, base] = [m(name, key), m(reference, key)];
    return row(`${figure}, ${label}`, show(value), show(base), value / base, targets[key] ?? null);
  });
}
