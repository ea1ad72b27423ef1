import { type RefObject } from 'preact';
import { useLayoutEffect, useRef, useState } from 'preact/hooks';

/** Items drawn with the list's first frame: what a tall window shows. */
export const FIRST_DRAWN = 12;
/** Items added in the second frame; later frames take as many as fit the budget. */
const FIRST_STEP = 100;
const SMALLEST_STEP = 10;
const LARGEST_STEP = 1000;
/** A frame that draws a part may take this long: a key pressed meanwhile waits for it. */
const BUDGET_MS = 50;
/** While the user types or clicks, a part keeps to about a frame, so that their next key waits less. */
const TYPING_BUDGET_MS = 20;
const TYPING_MS = 1000;
/** How much taller than the items drawn so far suggest the list's box is kept. */
const RESERVE_MARGIN = 1.2;
/** What the user does that the next frame answers before it draws more. */
const INPUT_EVENTS = ['keydown', 'input', 'pointerdown'] as const;

export interface DrawnCount {
  /** How many items to draw now. */
  readonly drawn: number;
  /** The height in pixels to keep for the whole list while a part of it is drawn; 0 once it all is. */
  readonly reserved: number;
}

interface Progress {
  readonly limit: number;
  readonly reserved: number;
}

const WHOLE: Progress = { limit: Infinity, reserved: 0 };

// The height from the box's top to the bottom of its last item.
function contentHeight(box: HTMLElement): number {
  const last = box.lastElementChild;
  return last ? last.getBoundingClientRect().bottom - box.getBoundingClientRect().top : 0;
}

// The box's height for `total` items, kept as it is while it holds what is drawn.
function reserveFor(box: HTMLElement | null, drawn: number, total: number, reserved: number): number {
  if (!box || drawn === 0) return reserved;
  const height = contentHeight(box);
  return height > reserved ? Math.ceil((height / drawn) * total * RESERVE_MARGIN) : reserved;
}

// The next part's size from how long the frame of the last one took.
function nextStep(step: number, tookMs: number, budgetMs: number): number {
  const scaled = step * Math.min(2, budgetMs / Math.max(tookMs, 1));
  return Math.round(Math.min(LARGEST_STEP, Math.max(SMALLEST_STEP, scaled)));
}

/**
 * How many items of a list of `total` to draw, and the height to keep for
 * the list in `box` meanwhile. A long list is built a part a frame, so that
 * opening it never holds the page for the whole list: the first
 * `FIRST_DRAWN`, then in each frame as many more as the last frame suggests
 * fit the budget, a smaller one while the user types; the frame after a key
 * or a press of the user's is theirs alone. While it grows the box keeps the height the
 * whole list will need, so that the page's size, and with it the
 * backgrounds that span the page, stay as they are and only the new items
 * are painted. Once every item has been drawn, every item always is (an
 * item added later shows at once); printing draws them all first.
 */
export function useDrawnCount(total: number, box: RefObject<HTMLElement | null>): DrawnCount {
  const [progress, setProgress] = useState<Progress>({ limit: FIRST_DRAWN, reserved: 0 });
  const pace = useRef({ step: FIRST_STEP, partAt: 0, holdFrame: true, inputAt: -Infinity });

  useLayoutEffect(() => {
    if (progress.limit === Infinity) return undefined;
    if (progress.limit >= total) {
      setProgress(WHOLE);
      return undefined;
    }
    // Kept from the first part on, so that it goes on screen with it.
    if (progress.reserved === 0) {
      const reserved = reserveFor(box.current, progress.limit, total, 0);
      if (reserved) setProgress({ ...progress, reserved });
    }
    let frame = 0;
    const drawMore = () => {
      const p = pace.current;
      // The frame the list first shows in, and the one after the user's
      // input, draw nothing more.
      if (p.holdFrame) {
        p.holdFrame = false;
        p.partAt = 0;
        frame = requestAnimationFrame(drawMore);
        return;
      }
      const now = performance.now();
      const budget = now - p.inputAt < TYPING_MS ? TYPING_BUDGET_MS : BUDGET_MS;
      // The last frame's length: the last part's building, layout and painting.
      if (p.partAt) p.step = nextStep(p.step, now - p.partAt, budget);
      p.partAt = now;
      const { limit, reserved } = progress;
      setProgress({ limit: limit + p.step, reserved: reserveFor(box.current, Math.min(limit, total), total, reserved) });
    };
    frame = requestAnimationFrame(drawMore);
    return () => cancelAnimationFrame(frame);
  }, [progress, total]);

  // Registered as the list is first drawn, so that printing at once finds it.
  useLayoutEffect(() => {
    const drawAll = () => setProgress(WHOLE);
    const noteInput = () => {
      pace.current.holdFrame = true;
      pace.current.inputAt = performance.now();
    };
    window.addEventListener('beforeprint', drawAll);
    for (const type of INPUT_EVENTS) window.addEventListener(type, noteInput, { capture: true, passive: true });
    return () => {
      window.removeEventListener('beforeprint', drawAll);
      for (const type of INPUT_EVENTS) window.removeEventListener(type, noteInput, { capture: true });
    };
  }, []);

  const drawn = Math.min(progress.limit, total);
  return { drawn, reserved: drawn < total ? progress.reserved : 0 };
}
