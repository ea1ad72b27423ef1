import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

/** Items drawn with the list's first frame: what a tall window shows. */
export const FIRST_DRAWN = 12;
/** Items added in the second frame; later frames take as many as fit the budget. */
const FIRST_STEP = 100;
const SMALLEST_STEP = 25;
const LARGEST_STEP = 400;
/** Time a part may take to build, lay out and paint. */
const BUDGET_MS = 120;

/**
 * How many items of a list of `total` to draw. A long list is built a part
 * a frame, so that opening it never holds the page for the whole list: the
 * first `FIRST_DRAWN`, then in each frame as many more as the last part
 * suggests fit the budget. Once every item has been drawn, every item always
 * is (an item added later shows at once). Printing draws them all first.
 */
export function useDrawnCount(total: number): number {
  const [limit, setLimit] = useState(FIRST_DRAWN);
  const pace = useRef({ step: FIRST_STEP, since: 0 });

  // Runs once the last part is on screen.
  useEffect(() => {
    const p = pace.current;
    if (p.since) {
      const took = Math.max(performance.now() - p.since, 1);
      p.step = Math.round(Math.min(LARGEST_STEP, Math.max(SMALLEST_STEP, (p.step * BUDGET_MS) / took)));
      p.since = 0;
    }
    if (limit === Infinity) return undefined;
    // The next part goes into the next frame.
    const frame = requestAnimationFrame(() => {
      p.since = performance.now();
      setLimit(limit >= total ? Infinity : limit + p.step);
    });
    return () => cancelAnimationFrame(frame);
  }, [limit, total]);

  // Registered as the list is first drawn, so that printing at once finds it.
  useLayoutEffect(() => {
    const drawAll = () => setLimit(Infinity);
    window.addEventListener('beforeprint', drawAll);
    return () => window.removeEventListener('beforeprint', drawAll);
  }, []);
  return Math.min(limit, total);
}
