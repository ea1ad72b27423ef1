// What the benchmarks are doing, one line at a time on standard error, so a
// run of several minutes is not silent; the table itself goes to standard
// output.
export function progress(text) {
  process.stderr.write(`bench: ${text}\n`);
}
