// make bench: every benchmark against its reference, printed as one table.
//
//   node bench/run.mjs BUILD_DIR [--runs N]
//
// Start-up and memory: the application, the floor program as it is, the floor
// drawing without GL layers as the application does, and the application
// drawing with them, started in turn (A B C D A B C D ...) on one private X
// server, N times each (default 11). The bridge: alternating rounds of 1,000
// calls. Progress goes to standard error, the table to standard output.
// Nothing here is a test: figures above their target are marked, and the run
// still succeeds.
import os from 'node:os';
import path from 'node:path';
import { bridgeRounds, loadAverage, nativeCases, pageWeight } from './measure.mjs';
import { pageScaleRows } from './page_scale.mjs';
import { progress } from './progress.mjs';
import { interleavedStarts, startUpRows, withBenchSession } from './startups.mjs';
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

// The application is held to these ratios against the floor that draws as it
// does, without GL layers; against the others its figures are shown only.
const STARTUP_TARGETS = { mappedMs: 1.05, paintMs: 1.15, cpuMs: 1.2, rssKb: 1.15 };

function machine() {
  const cpus = os.cpus();
  return [
    `${cpus[0]?.model ?? 'unknown CPU'}, ${cpus.length} cores, ${(os.totalmem() / 2 ** 30).toFixed(0)} GiB`,
    `${os.type()} ${os.release()}; load average ${loadAverage()}`,
  ].join('\n');
}

async function main() {
  const before = machine();
  progress('page weight');
  const entries = await pageWeight(bench('pexo-bench-page-weight'));
  const rows = pageRows(entries);
  progress(`asset serving and start-up work, ${NATIVE_REPETITIONS} repetitions`);
  rows.push(...nativeRows(entries, await nativeCases(bench('pexo-bench-native'), NATIVE_REPETITIONS)));

  await withBenchSession(async (env) => {
    const variants = [
      { name: 'app', command: [program('pexo-hostcraft')] },
      { name: 'floor', command: [bench('pexo-bench-floor')] },
      { name: 'floor-flat', command: [bench('pexo-bench-floor'), '--no-compositing'] },
      { name: 'app-composited', command: [bench('pexo-bench-composited-app')] },
    ];
    const samples = await interleavedStarts(bench('pexo-bench-first-paint'), variants, runs, env);
    rows.push(...startUpRows(samples, 'app', 'floor-flat', 'app vs floor without GL layers', STARTUP_TARGETS));
    rows.push(...startUpRows(samples, 'app', 'floor', 'app vs floor'));
    rows.push(...startUpRows(samples, 'app-composited', 'floor', 'app with GL layers vs floor'));

    progress(`bridge, ${BRIDGE_ROUNDS} rounds of ${BRIDGE_CALLS} calls each way`);
    const bridge = await bridgeRounds(bench('pexo-bench-bridge'), BRIDGE_ROUNDS, BRIDGE_CALLS, env);
    const [call, bare] = [median(bridge.bridge), median(bridge.bare)];
    rows.push(row('bridge: close_panel round trip vs bare script message', format.callMs(call), format.callMs(bare), call / bare, 1.5));

    progress('the page as the workspace grows');
    rows.push(...(await pageScaleRows({ driver: bench('pexo-bench-driver'), display: env.DISPLAY })));
  });

  console.log(render(rows));
  console.log(`\nstart-up: median of ${runs} interleaved runs each; bridge: median of ${BRIDGE_ROUNDS} rounds of ${BRIDGE_CALLS} calls`);
  console.log(`machine before: ${before}\nmachine after:  ${machine().split('\n')[1]}`);
}

main().catch((error) => {
  console.error(error.stack ?? String(error));
  process.exit(1);
});
