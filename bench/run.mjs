// make bench: every benchmark against its reference, printed as one table.
//
//   node bench/run.mjs BUILD_DIR [--runs N]
//
// Start-up and memory: the application, the floor program as it is, the floor
// drawing without GL layers as the application does, and the application
// drawing with them, started in turn (A B C D A B C D ...) on one private X
// server, N times each (default 11). The bridge: alternating rounds of 1,000
// calls. Nothing here is a test: figures above their target are marked, and
// the run still succeeds.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { bridgeRounds, nativeCases, pageWeight, startOnce, startXvfb } from './measure.mjs';
import { pageScaleRows } from './page_scale.mjs';
import { format, median, render, row } from './table.mjs';

const args = process.argv.slice(2);
const build = path.resolve(args[0] ?? 'build-bench');
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at < 0 ? fallback : Number(args[at + 1]);
};
const runs = option('--runs', 11);
const program = (name) => path.join(build, name);
const bench = (name) => program(path.join('bench', name));

// Memory is read this long after the first drawn frame: the page goes on
// drawing (tiles below the fold, the icon) for a few seconds, and the figure
// that counts is what the application holds once that is done.
const SETTLE_MS = 4000;
const BRIDGE_ROUNDS = 11;
const BRIDGE_CALLS = 1000;
const NATIVE_REPETITIONS = 11;

// Figures the page is held against: [raw, stored] bytes.
const GIVEN = {
  script: [280052, 80292],
  stylesheet: [34612, 8457],
  all: [809385, 583245],
};

function pageRows(entries) {
  const find = (suffix) => entries.find((e) => e.path.endsWith(suffix));
  const script = find('.js');
  const css = find('.css');
  const raw = entries.reduce((sum, e) => sum + e.raw, 0);
  const stored = entries.reduce((sum, e) => sum + e.stored, 0);
  const bytes = (value, given, target) => row('', format.bytes(value), format.bytes(given), value / given, target);
  const named = (figure, r) => ({ ...r, figure });
  return [
    ...entries.map((e) => row(`page: ${e.path} raw / stored`, `${format.bytes(e.raw)} / ${format.bytes(e.stored)}`, '', null)),
    named('page: script raw', bytes(script.raw, GIVEN.script[0], 0.4)),
    named('page: script stored', bytes(script.stored, GIVEN.script[1], 0.4)),
    named('page: stylesheet raw', bytes(css.raw, GIVEN.stylesheet[0], null)),
    named('page: stylesheet stored', bytes(css.stored, GIVEN.stylesheet[1], null)),
    named('page: all files raw', bytes(raw, GIVEN.all[0], null)),
    named('page: whole stored table', bytes(stored, GIVEN.all[1], 0.5)),
  ];
}

function nativeRows(entries, cases) {
  const rows = [];
  for (const { path: asset } of entries) {
    const bare = cases[`bare_decode${asset}`];
    for (const kind of ['get', 'serve']) {
      const time = cases[`${kind}${asset}`];
      rows.push(row(`assets: ${kind} ${asset} vs bare decode`, format.us(time), format.us(bare), time / bare, 1.05));
    }
  }
  rows.push(row('start-up work: build_app_context (92 grants)', format.us(cases.build_app_context), '', null));
  if (cases.build_menu !== undefined) {
    rows.push(row('start-up work: build_menu', format.us(cases.build_menu), '', null));
  }
  return rows;
}

// Starts every variant in turn, `runs` rounds after one discarded round;
// returns the samples by name.
async function startUps(variants, env) {
  const watcher = bench('pexo-bench-first-paint');
  const samples = Object.fromEntries(variants.map((v) => [v.name, []]));
  for (let i = -1; i < runs; i += 1) {
    for (const v of variants) {
      const sample = await startOnce(watcher, SETTLE_MS, v.command, env);
      if (i >= 0) samples[v.name].push(sample);
    }
  }
  return samples;
}

function startUpRows(samples, app, floor, label, target) {
  const m = (name, key) => median(samples[name].map((s) => s[key]));
  const pair = (key) => [m(app, key), m(floor, key)];
  const figures = [
    ['start-up to window mapped', 'mappedMs', format.ms, null],
    ['start-up to first paint', 'paintMs', format.ms, target],
    ['start-up: CPU time of the tree to first paint', 'cpuMs', format.ms, null],
    ['memory: process tree RSS', 'rssKb', format.mb, target],
    ['memory: process tree PSS', 'pssKb', format.mb, null],
  ];
  return figures.map(([figure, key, show, limit]) => {
    const [value, reference] = pair(key);
    return row(`${figure}, ${label}`, show(value), show(reference), value / reference, limit);
  });
}

function machine() {
  const cpus = os.cpus();
  return [
    `${cpus[0]?.model ?? 'unknown CPU'}, ${cpus.length} cores, ${(os.totalmem() / 2 ** 30).toFixed(0)} GiB`,
    `${os.type()} ${os.release()}; load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`,
  ].join('\n');
}

async function main() {
  const before = machine();
  const entries = await pageWeight(bench('pexo-bench-page-weight'));
  const rows = pageRows(entries);
  rows.push(...nativeRows(entries, await nativeCases(bench('pexo-bench-native'), NATIVE_REPETITIONS)));

  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bench-'));
  const x = await startXvfb();
  try {
    // Everything the web views keep goes to folders of this run.
    const env = { ...process.env, DISPLAY: x.display, HOME: path.join(work, 'home') };
    for (const dir of ['data', 'cache', 'config']) env[`XDG_${dir.toUpperCase()}_HOME`] = path.join(work, dir);
    delete env.WAYLAND_DISPLAY;
    fs.mkdirSync(env.HOME);

    const variants = [
      { name: 'app', command: [program('pexo-hostcraft')] },
      { name: 'floor', command: [bench('pexo-bench-floor')] },
      { name: 'floor-flat', command: [bench('pexo-bench-floor'), '--no-compositing'] },
      { name: 'app-composited', command: [bench('pexo-bench-composited-app')] },
    ];
    const samples = await startUps(variants, env);
    rows.push(...startUpRows(samples, 'app', 'floor', 'app vs floor', 1.15));
    rows.push(...startUpRows(samples, 'app', 'floor-flat', 'app vs floor without GL layers', 1.15));
    rows.push(...startUpRows(samples, 'app-composited', 'floor', 'app with GL layers vs floor', null));

    const bridge = await bridgeRounds(bench('pexo-bench-bridge'), BRIDGE_ROUNDS, BRIDGE_CALLS, env);
    const [call, bare] = [median(bridge.bridge), median(bridge.bare)];
    rows.push(row('bridge: close_panel round trip vs bare script message', format.callMs(call), format.callMs(bare), call / bare, 1.5));

    rows.push(...(await pageScaleRows({ driver: bench('pexo-bench-driver'), display: x.display })));
  } finally {
    x.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }

  console.log(render(rows));
  console.log(`\nstart-up: median of ${runs} interleaved runs each; bridge: median of ${BRIDGE_ROUNDS} rounds of ${BRIDGE_CALLS} calls`);
  console.log(`machine before: ${before}\nmachine after:  ${machine().split('\n')[1]}`);
}

main().catch((error) => {
  console.error(error.stack ?? String(error));
  process.exit(1);
});
