import { afterEach, describe, expect, it, vi } from 'vitest';
import { downloadText } from '../../src/export/download';
import { captureDownloads } from './captureDownloads';

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('downloadText', () => {
  it('clicks one detached link to an in-memory file and releases its address after 1000 ms', async () => {
    // Only the release timer is faked: reading the file back needs the others.
    vi.useFakeTimers({ toFake: ['setTimeout'] });
    const downloads = captureDownloads();
    downloadText('Line — one\n', 'notes.txt', 'text/plain');

    expect(downloads.clicks).toHaveBeenCalledTimes(1);
    const [file] = downloads.files;
    expect([file.name, file.type, file.linkInDocument]).toEqual(['notes.txt', 'text/plain', false]);
    expect(await file.text()).toBe('Line — one\n');
    expect(document.querySelector('a')).toBeNull();

    vi.advanceTimersByTime(999);
    expect(downloads.released).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(downloads.released).toEqual(['blob:test/1']);
  });
});
