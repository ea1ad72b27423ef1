import { fireEvent } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { resultsAddress, VIDEO_TOPICS } from '../../src/pages/VideosTopics';
import { MAKER_SITE } from '../../src/site';
import { installFakeHost } from './fakeHost';
import { renderPage } from './workspace';

afterEach(() => vi.restoreAllMocks());

const LINKS: [string, string, () => void, string, string][] = [
  ['the sidebar maker link', 'Overview', () => undefined, '.sidebarfoot a', MAKER_SITE],
  ['the About credit link', 'Overview', () => fireEvent.click(document.querySelector('.avatar')!), '.pexo-about-credit a', MAKER_SITE],
  ['a video card link', 'Video library', () => undefined, '.modulecard:nth-child(3) .modulecta', resultsAddress(VIDEO_TOPICS[2].search)],
];

const PRESSES: [string, string, number][] = [
  ['a left click', 'click', 0],
  ['a middle click', 'auxclick', 1],
];

/** Presses the link; tells whether the document's own action was cancelled. */
function press(selector: string, type: string, button: number): boolean {
  const link = document.querySelector(selector)!;
  return !link.dispatchEvent(new MouseEvent(type, { button, bubbles: true, cancelable: true }));
}

describe.each(LINKS)('%s', (_, page, show, selector, address) => {
  it.each(PRESSES)('opens in one new tab on %s in a plain browser', (__, type, button) => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    renderPage(page);
    show();
    expect(press(selector, type, button)).toBe(true);
    expect(open.mock.calls).toEqual([[address, '_blank', 'noopener']]);
  });

  it.each(PRESSES)('goes to the host on %s inside the application', (__, type, button) => {
    const host = installFakeHost();
    const open = vi.spyOn(window, 'open');
    renderPage(page);
    show();
    expect(press(selector, type, button)).toBe(true);
    expect(host.calls.filter(([cmd]) => cmd === 'open_url')).toEqual([['open_url', { url: address }]]);
    expect(open).not.toHaveBeenCalled();
  });

  it('leaves a right-button auxclick to the document', () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    renderPage(page);
    show();
    expect(press(selector, 'auxclick', 2)).toBe(false);
    expect(open).not.toHaveBeenCalled();
  });
});
