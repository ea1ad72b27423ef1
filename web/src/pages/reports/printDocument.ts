/** Both print buttons print the whole document; the print style shapes it. */
export function printDocument(): void {
  window.print();
}
