import type { VNode } from 'preact';
import { useRef } from 'preact/hooks';
import { memoised } from '../memoised';
import { type Grows, listBlocks } from './listBlocks';
import { useDrawnCount } from './useDrawnCount';
import { useReservedHeight } from './useReservedHeight';

export interface LongListProps<T> {
  /** Every item, in the order shown. */
  readonly items: readonly T[];
  readonly grows: Grows;
  /** Draws one item with its key; the same function from drawing to drawing, so that blocks are not drawn again. */
  readonly drawItem: (item: T) => VNode;
}

/**
 * A list that may hold thousands of items: drawn a part a frame (see
 * `useDrawnCount`), in blocks, so that a new part or a changed item
 * touches one block and the layout of a long list walks blocks, not items;
 * its box keeps the whole list's height meanwhile (`useReservedHeight`).
 */
export function LongList<T>({ items, grows, drawItem }: LongListProps<T>) {
  const box = useRef<HTMLDivElement>(null);
  const held = useRef(new Map<number, readonly T[]>());
  const drawn = useDrawnCount(items.length);
  const reserved = useReservedHeight(box, drawn, items.length);
  return (
    <div ref={box} style={reserved ? { minHeight: `${reserved}px` } : undefined}>
      {listBlocks(items, drawn, grows, held.current).map((block) => (
        <Block key={block.key} items={block.items} drawItem={drawItem} />
      ))}
    </div>
  );
}

interface BlockProps<T> {
  readonly items: readonly T[];
  // A method, so that a block of any item type takes its list's drawing function.
  drawItem(item: T): VNode;
}

// Drawn again only when its items or the way they are drawn change.
const Block = memoised(function Block<T>({ items, drawItem }: BlockProps<T>) {
  return <div class="listblock">{items.map(drawItem)}</div>;
});
