import type { BestScores, Person, ServiceCase } from './records';

// Stored values are only known to be JSON. These shape them for use without
// failing: what cannot be used is left out, a value of the wrong kind as a
// whole reads as the default.

type Fields = Record<string, unknown>;

function isFields(value: unknown): value is Fields {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function text(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return '';
}

/**
 * Records that carry an id; text members of another kind read as "". The
 * pages find, change and remove records by id, so of several records with
 * one id only the first is used.
 */
function records<T extends { id: string }>(raw: unknown, fallback: readonly T[], make: (fields: Fields) => T): T[] {
  if (!Array.isArray(raw)) return [...fallback];
  const seen = new Set<string>();
  const firstWithItsId = (record: T) => {
    if (record.id === '' || seen.has(record.id)) return false;
    seen.add(record.id);
    return true;
  };
  return raw.filter(isFields).map(make).filter(firstWithItsId);
}

export function readPeople(raw: unknown, fallback: readonly Person[]): Person[] {
  return records(raw, fallback, (fields) => ({
    id: text(fields.id),
    name: text(fields.name),
    role: text(fields.role),
    department: text(fields.department),
  }));
}

export function readCases(raw: unknown, fallback: readonly ServiceCase[]): ServiceCase[] {
  return records(raw, fallback, (fields) => ({
    id: text(fields.id),
    category: text(fields.category),
    description: text(fields.description),
    action: text(fields.action),
    status: text(fields.status),
    created: text(fields.created),
  }));
}

function score(value: unknown): number | null {
  const number = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
  return typeof number === 'number' && Number.isFinite(number) ? number : null;
}

/** Scores that are numbers, or numeric text; anything else is no score. */
export function readScores(raw: unknown): BestScores {
  if (!isFields(raw)) return {};
  const entries: [string, number][] = [];
  for (const [key, value] of Object.entries(raw)) {
    const number = score(value);
    if (number !== null) entries.push([key, number]);
  }
  return Object.fromEntries(entries);
}

export function readText(raw: unknown, fallback: string): string {
  return typeof raw === 'string' ? raw : fallback;
}
