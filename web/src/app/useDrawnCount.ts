import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

/** Items drawn with the list's first frame: more than a tall window shows. */
export const FIRST_DRAWN = 30;
/** Items added in the second frame; later frames take as many as fit the budget. */
const FIRST_STEP = 200;
const SMALLEST_STEP = 50;
const LARGEST_STEP = 1000;
/** Script time a frame may spend building items. */
const BUDGET_MS = 40;

/**
 * How many items of a list of `total` to draw. A long list is built a part
 * a frame, so that opening it never holds the page for the whole list: the
 * first `FIRST_DRAWN`, then in each frame as many more as the last part
 * suggests can be built within the budget. Once every item has been drawn,
 * every item always is (an item added later shows at once). Printing draws
 * them all first.
 */
export function useDrawnCount(total: number): number {
  const [limit, setLimit] = useState(FIRST_DRAWN);
  const pace = useRef({ step: FIRST_STEP, since: 0 });

  // Right after the part is in the document: how long building it took.
  useLayoutEffect(() => {
    const p = pace.current;
    if (!p.since) return;
    const took = Math.max(performance.now() - p.since, 1);
    p.since = 0;
    p.step = Math.round(Math.min(LARGEST_STEP, Math.max(SMALLEST_STEP, (p.step * BUDGET_MS) / took)));
  }, [limit]);

  useEffect(() => {
    if (limit === Infinity) return undefined;
    // The next part goes into the next frame, after this one is on screen.
    const frame = requestAnimationFrame(() => {
      pace.current.since = performance.now();
      setLimit(limit >= total ? Infinity : limit + pace.current.step);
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
