import { useLayoutEffect, useRef, useState } from 'preact/hooks';
import { useUserInput } from './useUserInput';
import { useWhenPrinting } from './useWhenPrinting';

/** Items drawn with the list's first frame: what a tall window shows. */
export const FIRST_DRAWN = 12;
/** Items added in the second frame; later frames take as many as fit the budget. */
const FIRST_STEP = 100;
const SMALLEST_STEP = 10;
/** A part is at most this many times the one before it. */
export const MOST_GROWTH = 2;
const LARGEST_STEP = 1000;
/** A frame that draws a part may take this long: a key pressed meanwhile waits for it. */
const BUDGET_MS = 50;
/** While the user types or clicks, a part keeps to about a frame, so that their next key waits less. */
const TYPING_BUDGET_MS = 20;

const WHOLE = Infinity;

// The next part's size from how long the frame of the last one took.
function nextStep(step: number, tookMs: number, budgetMs: number): number {
  const scaled = step * Math.min(MOST_GROWTH, budgetMs / Math.max(tookMs, 1));
  return Math.round(Math.min(LARGEST_STEP, Math.max(SMALLEST_STEP, scaled)));
}

/**
 * How many items of a list of `total` to draw now. A long list is built a
 * part a frame, so that opening it never holds the page for the whole list:
 * the first `FIRST_DRAWN`, then in each frame as many more as the last frame
 * suggests fit the budget, a smaller one while the user types; the frame the
 * list first shows in, and the one after a key or a press of the user's, are
 * theirs alone. Once every item has been drawn, every item always is (an
 * item added later shows at once); printing draws them all first.
 */
export function useDrawnCount(total: number): number {
  const [limit, setLimit] = useState(FIRST_DRAWN);
  const pace = useRef({ step: FIRST_STEP, partAt: 0, firstFrame: true });
  const input = useUserInput();
  useWhenPrinting(() => setLimit(WHOLE));

  useLayoutEffect(() => {
    if (limit === WHOLE) return undefined;
    if (limit >= total) {
      setLimit(WHOLE);
      return undefined;
    }
    let frame = 0;
    const drawMore = () => {
      const p = pace.current;
      const answersInput = input.cameSinceAsked();
      if (p.firstFrame || answersInput) {
        p.firstFrame = false;
        p.partAt = 0;
        frame = requestAnimationFrame(drawMore);
        return;
      }
      const now = performance.now();
      const budget = input.isTyping(now) ? TYPING_BUDGET_MS : BUDGET_MS;
      // The last frame's length: the last part's building, layout and painting.
      if (p.partAt) p.step = nextStep(p.step, now - p.partAt, budget);
      p.partAt = now;
      setLimit(limit + p.step);
    };
    // Every change of the count cancels the frame asked for before it, so that
    // a list drawn whole at once stays whole.
    frame = requestAnimationFrame(drawMore);
    return () => cancelAnimationFrame(frame);
  }, [limit, total]);

  return Math.min(limit, total);
}
