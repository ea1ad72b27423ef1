import { act, render } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { LongList } from '../../src/shared/longList/LongList';
import { FIRST_DRAWN } from '../../src/shared/longList/useDrawnCount';

const ITEMS = Array.from({ length: 600 }, (_, i) => `item ${i}`);
const NAMES = { list: 'the list', items: 'items' };
const drawItem = (item: string) => (
  <p key={item} class="item">
    {item}
  </p>
);
const drawnCount = () => document.querySelectorAll('.item').length;

// Animation frames that run only when the test says so, one at a time.
function framesByHand() {
  const waiting = new Map<number, FrameRequestCallback>();
  let last = 0;
  vi.spyOn(window, 'requestAnimationFrame').mockImplementation((callback) => {
    waiting.set(++last, callback);
    return last;
  });
  vi.spyOn(window, 'cancelAnimationFrame').mockImplementation((handle) => void waiting.delete(handle));
  return async () => {
    const due = [...waiting.values()];
    waiting.clear();
    await act(() => due.forEach((callback) => callback(performance.now())));
  };
}

afterEach(() => vi.restoreAllMocks());

describe('a long list', () => {
  it('grows a part a frame until every item is drawn, in order', async () => {
    const frame = framesByHand();
    render(<LongList items={ITEMS} grows="at the end" drawItem={drawItem} names={NAMES} />);
    expect(drawnCount()).toBe(FIRST_DRAWN);
    const counts = [];
    for (let i = 0; i < 40 && drawnCount() < ITEMS.length; i += 1) {
      await frame();
      counts.push(drawnCount());
    }
    expect(counts).toEqual([...counts].sort((a, b) => a - b));
    expect([...document.querySelectorAll('.item')].map((p) => p.textContent)).toEqual(ITEMS);
  });

  it('printed while it is drawn is drawn whole at once, and stays whole after', async () => {
    const frame = framesByHand();
    render(<LongList items={ITEMS} grows="at the start" drawItem={drawItem} names={NAMES} />);
    await frame();
    expect(drawnCount()).toBeLessThan(ITEMS.length);
    // A frame is already asked for, with the count as it was.
    await act(() => {
      window.dispatchEvent(new Event('beforeprint'));
    });
    expect(drawnCount()).toBe(ITEMS.length);
    for (let i = 0; i < 5; i += 1) await frame();
    expect(drawnCount()).toBe(ITEMS.length);
  });

  it('leaves the frame after a key or a press of the user to them', async () => {
    const frame = framesByHand();
    render(<LongList items={ITEMS} grows="at the end" drawItem={drawItem} names={NAMES} />);
    await frame();
    for (const type of ['keydown', 'input', 'pointerdown']) {
      const before = drawnCount();
      window.dispatchEvent(new Event(type));
      await frame();
      expect(drawnCount(), `the frame after a ${type}`).toBe(before);
      await frame();
      expect(drawnCount()).toBeGreaterThan(before);
    }
  });
});

describe('while a long list is drawn', () => {
  it('says below the part drawn how far it is, and nothing once the list is whole', async () => {
    const frame = framesByHand();
    const items = Array.from({ length: 1200 }, (_, i) => `item ${i}`);
    render(<LongList items={items} grows="at the end" drawItem={drawItem} names={NAMES} />);
    const line = () => document.querySelector('.listdrawing');
    expect(line()?.textContent).toBe(`Drawing the list: ${FIRST_DRAWN} of 1,200 items`);
    const lastDrawn = [...document.querySelectorAll('.item')].at(-1);
    expect(lastDrawn?.compareDocumentPosition(line()!)).toBe(Node.DOCUMENT_POSITION_FOLLOWING);
    for (let i = 0; i < 60 && drawnCount() < items.length; i += 1) {
      await frame();
      if (drawnCount() < items.length) {
        expect(line()?.textContent).toBe(`Drawing the list: ${drawnCount().toLocaleString('en-US')} of 1,200 items`);
      }
    }
    expect(drawnCount()).toBe(items.length);
    expect(line()).toBeNull();
  });
});
