// The growth benchmark on its own, without the rest of make bench:
//
//   node bench/page_scale_alone.mjs DRIVER [ROUNDS LARGE_ROUNDS [LIST_ROUNDS]]
//
// DRIVER is the bridge driver (build-bench/bench/pexo-bench-driver, or
// build/native/tests/pexo-bridge-driver of a test build); the page is the
// built dist/ of that build.
import path from 'node:path';
import { printAlone } from './alone.mjs';
import { pageScaleRows } from './page_scale.mjs';

const [driver, rounds = '7', largeRounds = '3', listRounds = '5'] = process.argv.slice(2);
await printAlone((display) =>
  pageScaleRows({
    driver: path.resolve(driver),
    display,
    rounds: Number(rounds),
    largeRounds: Number(largeRounds),
    listRounds: Number(listRounds),
  }),
);
