// Runs the benchmark programs and reads what they report.
import { execFile, spawn } from 'node:child_process';
import os from 'node:os';
import { promisify } from 'node:util';

const run = promisify(execFile);
const BIG = 64 * 1024 * 1024;

/** The machine's load averages over 1, 5 and 15 minutes, as one line. */
export const loadAverage = () => os.loadavg().map((l) => l.toFixed(1)).join(' ');

// The built page as stored in the executable: [{ path, raw, stored }].
export async function pageWeight(program) {
  const { stdout } = await run(program, [], { maxBuffer: BIG });
  return stdout
    .trim()
    .split('\n')
    .map((line) => {
      const [path, raw, stored] = line.split('\t');
      return { path, raw: Number(raw), stored: Number(stored) };
    });
}

// Google Benchmark, repetitions interleaved at random; the median CPU time
// of every case in microseconds, by name.
export async function nativeCases(program, repetitions) {
  const { stdout } = await run(
    program,
    [
      '--benchmark_format=json',
      `--benchmark_repetitions=${repetitions}`,
      '--benchmark_enable_random_interleaving=true',
      '--benchmark_report_aggregates_only=true',
    ],
    { maxBuffer: BIG },
  );
  const perUnit = { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 };
  const cases = {};
  for (const b of JSON.parse(stdout).benchmarks) {
    if (b.aggregate_name === 'median') cases[b.run_name] = b.cpu_time * perUnit[b.time_unit];
  }
  return cases;
}

// One start of COMMAND ([program, ...arguments]) measured by the first-paint
// watcher: { mappedMs, paintMs, cpuMs, rssKb, pssKb, processes }.
export async function startOnce(watcher, settleMs, command, env) {
  const { stdout } = await run(watcher, [String(settleMs), ...command], { env, maxBuffer: BIG, timeout: 120000 });
  const value = (key) => Number(new RegExp(`^${key} (\\S+)$`, 'm').exec(stdout)[1]);
  return {
    mappedMs: value('mapped_ms'),
    paintMs: value('first_paint_ms'),
    cpuMs: value('cpu_ms'),
    rssKb: value('rss_kb'),
    pssKb: value('pss_kb'),
    processes: value('processes'),
  };
}

// The bridge driver's rounds: { bridge: [ms per call...], bare: [...] }.
export async function bridgeRounds(program, rounds, calls, env) {
  const { stdout } = await run(program, [String(rounds), String(calls)], { env, maxBuffer: BIG, timeout: 300000 });
  const line = stdout.trim().split('\n').filter((l) => l.startsWith('{')).pop();
  if (!line) throw new Error(`the bridge driver reported nothing:\n${stdout}`);
  return JSON.parse(line);
}

// A private X server on a display number it picks itself; resolves to
// { display, stop }.
export function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  return new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdout.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) {
        resolve({
          display: `:${text.trim()}`,
          stop: () => xvfb.kill(),
        });
      }
    });
    xvfb.on('exit', () => reject(new Error('the X server did not start')));
  });
}
