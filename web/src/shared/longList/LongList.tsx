import type { VNode } from 'preact';
import { useRef } from 'preact/hooks';
import { memoised } from '../memoised';
import { DrawingProgress, type ListNames } from './DrawingProgress';
import { type Grows, listBlocks } from './listBlocks';
import { useDrawnCount } from './useDrawnCount';
import { useReservedHeight } from './useReservedHeight';

export interface LongListProps<T> {
  /** Every item, in the order shown. */
  readonly items: readonly T[];
  readonly grows: Grows;
  /** Draws one item with its key; the same function from drawing to drawing, so that blocks are not drawn again. */
  readonly drawItem: (item: T) => VNode;
  readonly names: ListNames;
}

/**
 * A list that may hold thousands of items: drawn a part a frame (see
 * `useDrawnCount`), in blocks, so that a new part or a changed item
 * touches one block and the layout of a long list walks blocks, not items.
 * Meanwhile its box keeps the whole list's height (`useReservedHeight`) and
 * says below the drawn part how far it is.
 */
export function LongList<T>({ items, grows, drawItem, names }: LongListProps<T>) {
  const content = useRef<HTMLDivElement>(null);
  const held = useRef(new Map<number, readonly T[]>());
  const total = items.length;
  const drawn = useDrawnCount(total);
  const reserved = useReservedHeight(content, drawn, total);
  return (
    <div style={reserved ? { minHeight: `${reserved}px` } : undefined}>
      <div ref={content}>
        {listBlocks(items, drawn, grows, held.current).map((block) => (
          <Block key={block.key} items={block.items} drawItem={drawItem} />
        ))}
      </div>
      {drawn < total && <DrawingProgress names={names} drawn={drawn} total={total} />}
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
