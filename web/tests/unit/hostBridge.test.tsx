import { act, fireEvent, render, screen, within } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { WorkspaceApp } from '../../src/app/WorkspaceApp';
import { installFakeHost } from './fakeHost';

afterEach(() => vi.useRealTimers());

/** Lets pending promise callbacks (host replies) run. */
const settle = () => act(async () => {
  for (let i = 0; i < 20; i++) await Promise.resolve();
});

async function renderInHost(...args: Parameters<typeof installFakeHost>) {
  const host = installFakeHost(...args);
  const view = render(<WorkspaceApp />);
  await settle();
  return { host, view };
}

const elapse = (ms: number) =>
  act(() => {
    vi.advanceTimersByTime(ms);
  });

const dialogs = () => screen.queryAllByRole('dialog');
const toast = () => document.querySelector('.pexo-toast')?.textContent ?? null;

describe('menu events', () => {
  it('subscribe once to the menu and the notice', async () => {
    const { host } = await renderInHost();
    expect(host.subscribed()).toEqual(['pexo-menu', 'pexo-notice']);
  });

  it.each([
    ['about', 'PEXO Hostcraft'],
    ['help', 'PEXO Hostcraft Help'],
  ])('"%s" opens its dialog', async (payload, heading) => {
    const { host } = await renderInHost();
    act(() => host.emit('pexo-menu', payload));
    expect(dialogs()).toHaveLength(1);
    expect(within(screen.getByRole('dialog')).getByRole('heading', { level: 2 }).textContent).toBe(heading);
  });

  it.each(['About', 'span', '', 'detach-notes'])('"%s" changes nothing', async (payload) => {
    const { host } = await renderInHost();
    act(() => host.emit('pexo-menu', payload));
    expect(dialogs()).toHaveLength(0);
  });

  it.each([
    ['the version the host reports', () => Promise.resolve('2.3.4'), 'Version 2.3.4'],
    ['"unknown" when the host fails', () => Promise.reject('no such command'), 'Version unknown'],
    ['"unknown" for an answer that is no text', () => Promise.resolve(''), 'Version unknown'],
  ])('About shows %s', async (_, reply, line) => {
    const { host } = await renderInHost({ 'app:version': reply });
    act(() => host.emit('pexo-menu', 'about'));
    expect(document.querySelector('.pexo-about-ver')?.textContent).toBe(line);
  });

  it('About opened before the version is known leaves the version line out until it is', async () => {
    let answer: (version: string) => void = () => undefined;
    const { host } = await renderInHost({ 'app:version': () => new Promise((resolve) => (answer = resolve)) });
    const asked = host.calls.map(([cmd]) => cmd);
    expect(asked.indexOf('app:version')).toBeLessThan(asked.indexOf('event:listen'));
    act(() => host.emit('pexo-menu', 'about'));
    const about = screen.getByRole('dialog');
    expect(about.querySelector('.pexo-about-ver')).toBeNull();
    expect(about.textContent).not.toMatch(/Version/);
    expect(within(about).getByRole('button', { name: 'OK' })).toBeTruthy();
    answer('1.0.0');
    await settle();
    expect(about.querySelector('.pexo-about-ver')?.textContent).toBe('Version 1.0.0');
  });

  it('a refused subscription leaves the page working', async () => {
    const { view } = await renderInHost({ 'event:listen': () => Promise.reject('not allowed') });
    fireEvent.click(view.container.querySelector('.avatar')!);
    expect(dialogs()).toHaveLength(1);
  });

  it('are unsubscribed when the page goes away', async () => {
    const { host, view } = await renderInHost();
    act(() => view.unmount());
    await settle();
    expect(host.unregistered.map(([event]) => event).sort()).toEqual(['pexo-menu', 'pexo-notice']);
    expect(host.subscribed()).toEqual([]);
  });
});

describe('the dialogs', () => {
  it('close together on one Escape', async () => {
    const { host } = await renderInHost();
    act(() => {
      host.emit('pexo-menu', 'about');
      host.emit('pexo-menu', 'help');
    });
    expect(dialogs()).toHaveLength(2);
    fireEvent.keyDown(window, { key: 'Escape' });
    expect(dialogs()).toHaveLength(0);
  });

  it('stay open for a press inside the sheet, even released over the scrim', async () => {
    const { host } = await renderInHost();
    act(() => host.emit('pexo-menu', 'help'));
    const sheet = screen.getByRole('dialog');
    const scrim = sheet.parentElement!;
    fireEvent.mouseDown(sheet.querySelector('p')!);
    fireEvent.mouseUp(scrim);
    fireEvent.click(scrim);
    fireEvent.mouseDown(sheet);
    expect(dialogs()).toHaveLength(1);
    fireEvent.mouseDown(scrim);
    expect(dialogs()).toHaveLength(0);
  });

  it('close with their buttons', async () => {
    const { host } = await renderInHost();
    act(() => {
      host.emit('pexo-menu', 'about');
      host.emit('pexo-menu', 'help');
    });
    fireEvent.click(screen.getByRole('button', { name: 'Done' }));
    expect(screen.queryByText('PEXO Hostcraft Help')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'OK' }));
    expect(dialogs()).toHaveLength(0);
  });

  it('open About from the avatar in a plain browser, with the preview version', () => {
    const { container } = render(<WorkspaceApp />);
    fireEvent.click(container.querySelector('.avatar')!);
    expect(document.querySelector('.pexo-about-ver')?.textContent).toBe('Version preview');
  });
});

describe('the toast', () => {
  async function renderWithClock() {
    vi.useFakeTimers();
    return renderInHost();
  }

  it('shows a notice for 4500 ms', async () => {
    const { host } = await renderWithClock();
    act(() => host.emit('pexo-notice', 'Spread across 2 displays.'));
    expect(toast()).toBe('Spread across 2 displays.');
    elapse(4499);
    expect(toast()).toBe('Spread across 2 displays.');
    elapse(1);
    expect(toast()).toBeNull();
  });

  it('gives a different notice its full time from its own arrival', async () => {
    const { host } = await renderWithClock();
    act(() => host.emit('pexo-notice', 'First'));
    elapse(3000);
    act(() => host.emit('pexo-notice', 'Second'));
    elapse(4499);
    expect(toast()).toBe('Second');
    elapse(1);
    expect(toast()).toBeNull();
  });

  it('does not lengthen a notice when the same text arrives again', async () => {
    const { host } = await renderWithClock();
    act(() => host.emit('pexo-notice', 'Same'));
    elapse(3000);
    act(() => host.emit('pexo-notice', 'Same'));
    elapse(1500);
    expect(toast()).toBeNull();
  });
});
