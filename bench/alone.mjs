// For the scripts that run one part of make bench alone: the rows measured
// on a private X server, printed as the table, with the load average before
// and after, as a figure is only read beside it.
import { loadAverage, startXvfb } from './measure.mjs';
import { render } from './table.mjs';

/** Prints the table of `rowsOn(display)`. */
export async function printAlone(rowsOn) {
  const before = loadAverage();
  const x = await startXvfb();
  try {
    console.log(render(await rowsOn(x.display)));
    console.log(`\nload average before: ${before}; after: ${loadAverage()}`);
  } finally {
    x.stop();
  }
}
