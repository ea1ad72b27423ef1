// Medians, ratios and the one table the benchmarks print.

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const grouped = (n) => Math.round(n).toLocaleString('en-US');

export const format = {
  ms: (v) => `${v.toFixed(0)} ms`,
  s: (v) => `${(v / 1000).toFixed(2)} s`,
  us: (v) => `${v.toFixed(1)} µs`,
  callMs: (v) => `${(v * 1000).toFixed(0)} µs/call`,
  mb: (kb) => `${(kb / 1024).toFixed(0)} MB`,
  bytes: (v) => `${grouped(v)} B`,
};

// A row compares one figure with its reference; `target` is the highest
// ratio that meets it, or null for a figure shown without one (a figure with
// no reference has no ratio either).
export const row = (figure, value, reference, ratio, target = null) => ({ figure, value, reference, ratio, target });

/** The median of `values` and, after it, the worst of them. */
export const medianAndWorst = (values) => `${format.ms(median(values))} (worst ${format.ms(Math.max(...values))})`;

/** A figure that the page did not answer, against its target. */
export const noAnswer = (figure, reference, target) => row(figure, 'no answer', reference, Infinity, target);

const verdict = ({ ratio, target }) => (target === null ? '' : ratio <= target ? 'met' : 'ABOVE');

export function render(rows) {
  const lines = [
    '| figure | measured | reference | ratio | target | |',
    '|---|---:|---:|---:|---:|---|',
  ];
  for (const r of rows) {
    const target = r.target === null ? '—' : `≤ ${r.target.toFixed(2)}`;
    const ratio = r.ratio === null ? '—' : r.ratio.toFixed(2);
    lines.push(`| ${r.figure} | ${r.value} | ${r.reference} | ${ratio} | ${target} | ${verdict(r)} |`);
  }
  return lines.join('\n');
}
