// How page texts show numbers and join their parts.

/** A position in a numbered list, as two digits: 1 gives "01". */
export function twoDigits(position: number): string {
  return String(position).padStart(2, '0');
}

/** Parts of a meta line, joined by a middle dot. */
export function metaLine(...parts: readonly (string | number)[]): string {
  return parts.join(' · ');
}
