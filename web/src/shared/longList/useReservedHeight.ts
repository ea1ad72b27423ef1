import { type RefObject } from 'preact';
import { useLayoutEffect, useRef, useState } from 'preact/hooks';
import { MOST_GROWTH } from './useDrawnCount';

/** Far from its end, a list's box keeps its height while the guess moves by less than this share of what is to come. */
const SLACK_SHARE = 0.02;

/** What a list's box is kept at while a part of it is drawn. */
export interface KeptHeight {
  /** The height in pixels of the items drawn so far. */
  readonly height: number;
  readonly drawn: number;
  /** How many of them the last part added. */
  readonly lastPart: number;
  readonly total: number;
  /** The height the box is kept at now; 0 before the first part. */
  readonly kept: number;
  /** The window's height in pixels. */
  readonly screen: number;
}

/**
 * The height to keep the box of a list at: as tall as the items drawn so far
 * say the whole list will be, but the height it has while that is near
 * enough, since each change lays the page out and paints it again (its
 * backgrounds span its height). Near enough is a fiftieth of the height still
 * to come, and half a screen when the next part may be the last, so that
 * giving the box back moves the page by less than a screen.
 */
export function keptHeight({ height, drawn, lastPart, total, kept, screen }: KeptHeight): number {
  const rest = (height / drawn) * (total - drawn);
  const whole = Math.ceil(height + rest);
  const mayEnd = total - drawn <= MOST_GROWTH * lastPart;
  const slack = Math.max(screen / 2, mayEnd ? 0 : rest * SLACK_SHARE);
  return Math.abs(whole - kept) > slack ? whole : kept;
}

/**
 * The height in pixels to keep for a list of `total` items while only
 * `drawn` of them are, in `content`; 0 once it all is. While the list grows
 * its box keeps about the height the whole list will need, so that the
 * page's size, and with it the backgrounds that span the page, stay as they
 * are and only the new items are painted. Measured once each part is laid
 * out, and kept from the first part on, so that it goes on screen with it.
 */
export function useReservedHeight(content: RefObject<HTMLElement | null>, drawn: number, total: number): number {
  const [kept, setKept] = useState(0);
  const drawnBefore = useRef(0);
  useLayoutEffect(() => {
    const element = content.current;
    const lastPart = drawn - drawnBefore.current;
    drawnBefore.current = drawn;
    if (drawn >= total || drawn === 0 || !element) return;
    const height = element.getBoundingClientRect().height;
    const next = keptHeight({ height, drawn, lastPart, total, kept, screen: window.innerHeight });
    if (next !== kept) setKept(next);
  }, [drawn, total]);
  return drawn < total ? kept : 0;
}
