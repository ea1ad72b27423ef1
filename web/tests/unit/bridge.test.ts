import { afterEach, describe, expect, it, vi } from 'vitest';
import { invokeHost, isNativeHost, listenHost, openLink } from '../../src/host/bridge';
import { installFakeHost } from './fakeHost';

afterEach(() => vi.restoreAllMocks());

describe('in a plain browser', () => {
  it('is no native host and opens links in a new tab without opener', () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    expect(isNativeHost()).toBe(false);
    openLink('https://example.com/a b');
    expect(open).toHaveBeenCalledWith('https://example.com/a b', '_blank', 'noopener');
  });

  it('refuses host calls instead of failing on the missing bridge', async () => {
    await expect(invokeHost('open_url', { url: 'x' })).rejects.toBeTypeOf('string');
    await expect(listenHost('pexo-menu', () => undefined)).rejects.toBeTypeOf('string');
  });
});

describe('inside the application', () => {
  it('hands links to the host and ignores its refusal', async () => {
    const host = installFakeHost({ open_url: () => Promise.reject('Only web links can be opened') });
    const open = vi.spyOn(window, 'open');
    expect(isNativeHost()).toBe(true);
    openLink('https://www.quillmereapps.com');
    await Promise.resolve();
    expect(host.calls).toEqual([['open_url', { url: 'https://www.quillmereapps.com' }]]);
    expect(open).not.toHaveBeenCalled();
  });

  it('passes an empty argument object when none is given', async () => {
    const host = installFakeHost();
    await expect(invokeHost('app:version')).resolves.toBe('1.0.0');
    expect(host.calls).toEqual([['app:version', {}]]);
  });

  it('subscribes to an event, delivers its records, and unsubscribes in order', async () => {
    const host = installFakeHost();
    const heard: string[] = [];
    const unlisten = await listenHost('pexo-menu', (record) => heard.push(record.payload));
    const [, listenArgs] = host.calls[0];
    expect(listenArgs).toEqual({ event: 'pexo-menu', target: { kind: 'Any' }, handler: expect.any(Number) });

    host.emit('pexo-menu', 'about');
    host.emit('pexo-notice', 'elsewhere');
    expect(heard).toEqual(['about']);

    await unlisten();
    const eventId = host.unregistered[0][1];
    expect(host.unregistered).toEqual([['pexo-menu', eventId]]);
    expect(host.calls.at(-1)).toEqual(['event:unlisten', { event: 'pexo-menu', eventId }]);
    host.emit('pexo-menu', 'help');
    expect(heard).toEqual(['about']);
  });
});
