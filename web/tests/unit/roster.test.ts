import { describe, expect, it } from 'vitest';
import { initials } from '../../src/store/roster';

describe('initials', () => {
  it.each([
    ['Robin Ashby', 'RA'],
    ['mary ann lee', 'MA'],
    ['Cher', 'C'],
    ['Ann  Lee', 'A'],
    ['', ''],
    ['Émile Zola', 'ÉZ'],
  ])('of "%s" are "%s"', (name, expected) => {
    expect(initials(name)).toBe(expected);
  });
});
