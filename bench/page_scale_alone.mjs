// The growth benchmark on its own, without the rest of make bench:
//
//   node bench/page_scale_alone.mjs DRIVER [ROUNDS LARGE_ROUNDS]
//
// DRIVER is the bridge driver (build-bench/bench/pexo-bench-driver, or
// build/native/tests/pexo-bridge-driver of a test build); the page is the
// built dist/ of that build.
import path from 'node:path';
import { startXvfb } from './measure.mjs';
import { pageScaleRows } from './page_scale.mjs';
import { render } from './table.mjs';

const [driver, rounds = '7', largeRounds = '3'] = process.argv.slice(2);
const x = await startXvfb();
try {
  const rows = await pageScaleRows({
    driver: path.resolve(driver),
    display: x.display,
    rounds: Number(rounds),
    largeRounds: Number(largeRounds),
  });
  console.log(render(rows));
} finally {
  x.stop();
}
