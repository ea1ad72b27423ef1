/** Items a block of a long list holds, but for the block at the end that new items join. */
export const BLOCK_SIZE = 50;

/** Where a list takes its new items: the log puts the newest first, the roster last. */
export type Grows = 'at the start' | 'at the end';

export interface ListBlock<T> {
  /** The same for a block as long as the list keeps the items before it (or after it, growing at the start). */
  readonly key: number;
  readonly items: readonly T[];
}

function sameItems<T>(held: readonly T[] | undefined, items: readonly T[], start: number, end: number): boolean {
  if (!held || held.length !== end - start) return false;
  for (let i = start; i < end; i += 1) if (held[i - start] !== items[i]) return false;
  return true;
}

/**
 * The first `drawn` of `items` in blocks of `BLOCK_SIZE`, counted from the
 * end the list does not grow at, so that a new item changes one block only.
 * A block whose items are those of the block with its key in `held` is that
 * same array, so that a memoised block is not drawn again; `held` is
 * updated to the blocks returned.
 */
export function listBlocks<T>(items: readonly T[], drawn: number, grows: Grows, held: Map<number, readonly T[]>): ListBlock<T>[] {
  const total = items.length;
  const atStart = grows === 'at the start';
  const blocks: ListBlock<T>[] = [];
  for (let start = 0; start < drawn; ) {
    const key = Math.floor((atStart ? total - 1 - start : start) / BLOCK_SIZE);
    const end = Math.min(drawn, atStart ? total - key * BLOCK_SIZE : (key + 1) * BLOCK_SIZE);
    const kept = held.get(key);
    blocks.push({ key, items: kept && sameItems(kept, items, start, end) ? kept : items.slice(start, end) });
    start = end;
  }
  held.clear();
  for (const block of blocks) held.set(block.key, block.items);
  return blocks;
}
