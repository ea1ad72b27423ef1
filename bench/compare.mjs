// Weighs a change to the start-up: two or more programs (for example a copy
// of the application built before the change and one built after it)
// started in turn on one private X server, and the medians of each against
// the first.
//
//   node bench/compare.mjs [--runs N] WATCHER 'PROGRAM [ARGUMENT...]' 'PROGRAM [ARGUMENT...]' ...
//
// WATCHER is the start-up watcher of a bench build
// (build-bench/bench/pexo-bench-first-paint).
import path from 'node:path';
import { interleavedStarts, startUpRows, withBenchSession } from './startups.mjs';
import { render } from './table.mjs';

const args = process.argv.slice(2);
const at = args.indexOf('--runs');
const runs = at < 0 ? 11 : Number(args.splice(at, 2)[1]);
const [watcher, ...programs] = args;
if (!watcher || programs.length < 2) {
  console.error("usage: node bench/compare.mjs [--runs N] WATCHER 'PROGRAM [ARGUMENT...]' 'PROGRAM [ARGUMENT...]' ...");
  process.exit(2);
}

const variants = programs.map((text, i) => {
  const [program, ...rest] = text.split(' ').filter(Boolean);
  return { name: `${String.fromCharCode(65 + i)} ${text}`, command: [path.resolve(program), ...rest] };
});
const samples = await withBenchSession((env) => interleavedStarts(path.resolve(watcher), variants, runs, env));
const [first, ...others] = variants;
const rows = others.flatMap((v) => startUpRows(samples, v.name, first.name, `${v.name} vs ${first.name}`));
console.log(render(rows));
console.log(`\nmedian of ${runs} interleaved runs each`);
