import type { Arbitrary } from 'fast-check';

export type StoredName = 'people' | 'done' | 'cases' | 'business' | 'industry';
/** A stored text per key; null leaves the key absent. */
export type StoredTexts = Record<StoredName, string | null>;

export const STORED_NAMES: readonly StoredName[];
export function storedKey(name: StoredName): string;
export const DEFAULT_TEXTS: Readonly<Record<StoredName, string>>;
export function firstDrawWrites(input: {
  texts: StoredTexts;
  defaults: Readonly<Record<StoredName, string>>;
}): Record<StoredName, string | null>;
export function propertyRuns(label: string, defaultRuns: number): { seed: number; numRuns: number };
export const hostileString: Arbitrary<string>;
export function storedText(name: StoredName): Arbitrary<string | null>;
export function shownBriefly<T extends object>(value: T): T;
export function briefly<T extends object>(arbitrary: Arbitrary<T>): Arbitrary<T>;
export const storedTexts: Arbitrary<StoredTexts>;
export const STORED_EXAMPLES: readonly StoredTexts[];
