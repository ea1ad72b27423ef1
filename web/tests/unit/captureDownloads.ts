import { vi } from 'vitest';

// The test document's Blob has no text(); FileReader decodes it as UTF-8.
function readText(blob: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result as string);
    reader.onerror = () => reject(reader.error);
    reader.readAsText(blob);
  });
}

interface CapturedFile {
  readonly name: string;
  readonly type: string;
  readonly text: () => Promise<string>;
  /** Whether the link was in the document when it was clicked. */
  readonly linkInDocument: boolean;
}

/**
 * Stands in for the browser's object addresses and catches every link click,
 * recording what would have been downloaded and which addresses were released.
 */
export function captureDownloads() {
  const blobs = new Map<string, Blob>();
  const files: CapturedFile[] = [];
  const released: string[] = [];
  let next = 0;
  vi.stubGlobal('URL', Object.assign(class extends URL {}, {
    createObjectURL: (blob: Blob) => {
      const url = `blob:test/${++next}`;
      blobs.set(url, blob);
      return url;
    },
    revokeObjectURL: (url: string) => released.push(url),
  }));
  const clicks = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
    const blob = blobs.get(this.href)!;
    files.push({
      name: this.download,
      type: blob.type,
      text: () => readText(blob),
      linkInDocument: this.isConnected,
    });
  });
  return { files, released, clicks };
}
