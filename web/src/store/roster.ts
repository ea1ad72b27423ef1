// Rules about the people of the roster.

/**
 * The badge letters: the first character of each of the first two pieces of
 * the name split at single spaces, in upper case. Two spaces in a row make an
 * empty piece, which gives nothing.
 */
export function initials(name: string): string {
  return name
    .split(' ')
    .slice(0, 2)
    .map((piece) => Array.from(piece)[0] ?? '')
    .join('')
    .toUpperCase();
}
