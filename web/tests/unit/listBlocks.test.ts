import { describe, expect, it } from 'vitest';
import { BLOCK_SIZE, type Grows, listBlocks } from '../../src/shared/longList/listBlocks';

const items = (from: number, count: number) => Array.from({ length: count }, (_, i) => ({ n: from + i }));

// The blocks of a list drawn whole, and the map that holds them.
function drawnWhole(list: readonly object[], grows: Grows) {
  const held = new Map<number, readonly object[]>();
  return { blocks: listBlocks(list, list.length, grows, held), held };
}

describe('listBlocks', () => {
  it('keeps every item once, in order, in blocks of the block size counted from the end that does not grow', () => {
    const list = items(0, 2 * BLOCK_SIZE + 7);
    for (const [grows, sizes] of [
      ['at the start', [7, BLOCK_SIZE, BLOCK_SIZE]],
      ['at the end', [BLOCK_SIZE, BLOCK_SIZE, 7]],
    ] as const) {
      const { blocks } = drawnWhole(list, grows);
      expect(blocks.map((block) => block.items.length)).toEqual(sizes);
      expect(blocks.flatMap((block) => block.items)).toEqual(list);
      expect(new Set(blocks.map((block) => block.key)).size).toBe(blocks.length);
    }
  });

  it('draws only the first items while a part is drawn, in the blocks the whole list will have', () => {
    const list = items(0, 3 * BLOCK_SIZE);
    const held = new Map<number, readonly object[]>();
    const part = listBlocks(list, BLOCK_SIZE + 3, 'at the start', held);
    expect(part.map((block) => block.items.length)).toEqual([BLOCK_SIZE, 3]);
    const whole = listBlocks(list, list.length, 'at the start', held);
    expect(whole[0].items).toBe(part[0].items);
    expect(whole[1].key).toBe(part[1].key);
  });

  // What a change leaves as it was: the blocks whose items did not change
  // are the very same arrays, so that their memoised drawing is skipped.
  it.each([
    ['a new first item of a list that grows at the start', 'at the start', (list: object[]) => [{ n: -1 }, ...list], 1],
    ['a new last item of a list that grows at the end', 'at the end', (list: object[]) => [...list, { n: -1 }], 1],
    ['a changed item', 'at the start', (list: object[]) => list.map((item, i) => (i === 60 ? { n: -1 } : item)), 1],
    ['a removed item', 'at the end', (list: object[]) => list.filter((_, i) => i !== 160), 1],
  ] as const)('%s changes only the blocks it touches', (_, grows, change, changed) => {
    const list = items(0, 4 * BLOCK_SIZE + 1);
    const { blocks, held } = drawnWhole(list, grows);
    const after = listBlocks(change(list), change(list).length, grows, held);
    const before = new Map(blocks.map((block) => [block.key, block.items]));
    expect(after.filter((block) => before.get(block.key) !== block.items)).toHaveLength(changed);
  });
});
