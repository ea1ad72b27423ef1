/** How long the temporary address outlives the click; the download has started by then. */
export const RELEASE_AFTER_MS = 1000;

/**
 * Offers `text` as a file download. The file lives only in memory: a
 * temporary object address, a link that is never put into the document,
 * one click, and the address released a second later.
 */
export function downloadText(text: string, fileName: string, type: string): void {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), RELEASE_AFTER_MS);
}
