import { type RefObject } from 'preact';
import { useLayoutEffect, useState } from 'preact/hooks';

/** How much taller than the items drawn so far suggest the list's box is kept. */
const RESERVE_MARGIN = 1.2;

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

/**
 * The height in pixels to keep for a list of `total` items in `box` while
 * only `drawn` of them are; 0 once it all is. While the list grows the box
 * keeps the height the whole list will need, so that the page's size, and
 * with it the backgrounds that span the page, stay as they are and only the
 * new items are painted. Measured once each part is laid out, and kept from
 * the first part on, so that it goes on screen with it.
 */
export function useReservedHeight(box: RefObject<HTMLElement | null>, drawn: number, total: number): number {
  const [reserved, setReserved] = useState(0);
  useLayoutEffect(() => {
    if (drawn >= total) return;
    const next = reserveFor(box.current, drawn, total, reserved);
    if (next !== reserved) setReserved(next);
  }, [drawn, total]);
  return drawn < total ? reserved : 0;
}
