import { useCallback, useEffect, useRef, useState } from 'preact/hooks';

// The workspace lives in local storage, one JSON value per key.

export const STORAGE_PREFIX = 'qm-hostcraft-';

export type StoredName = 'people' | 'done' | 'cases' | 'business' | 'industry';

export function storageKey(name: StoredName): string {
  return STORAGE_PREFIX + name;
}

/**
 * The decoded value under the name's key, or the fallback when the key is
 * absent, its text is empty or not JSON, or the storage cannot be read.
 */
export function loadStored(name: StoredName, fallback: unknown): unknown {
  try {
    const text = localStorage.getItem(storageKey(name));
    return text ? JSON.parse(text) : fallback;
  } catch {
    return fallback;
  }
}

/**
 * Writes the value as compact JSON and tells whether the storage took it. A
 * storage that refuses (full, disabled) leaves the value in memory only; the
 * other keys are not affected.
 */
export function saveStored(name: StoredName, value: unknown): boolean {
  try {
    localStorage.setItem(storageKey(name), JSON.stringify(value));
    return true;
  } catch {
    return false;
  }
}

/** Whether the storage holds the value already, as `saveStored` would write it. */
export function holdsStored(name: StoredName, value: unknown): boolean {
  try {
    return localStorage.getItem(storageKey(name)) === JSON.stringify(value);
  } catch {
    return false;
  }
}

/**
 * What became of one write: the storage took it; or turned it down while it
 * held that very value already, so that nothing is lost; or turned it down,
 * so that the value is in memory only.
 */
export type WriteOutcome = 'taken' | 'already held' | 'lost';

/**
 * One stored value as page state. It is read once; `normalise` shapes it
 * for use. After the first drawing the value is written back as it was
 * read, so a stored value of an unexpected shape survives until the user
 * changes it; after that each change is written once the page has been
 * redrawn with it, also when the new value is the one already held (an
 * earlier write may have been refused, or another page may have written
 * the key since). Callers' effects run in call order, so several stored
 * values are written in the order their hooks are called. `onWrite` hears
 * of every write, with what became of it.
 */
export function useStoredValue<T>(
  name: StoredName,
  fallback: T,
  normalise: (raw: unknown) => T,
  onWrite: (name: StoredName, outcome: WriteOutcome) => void,
): [T, (next: T) => void] {
  const [loaded] = useState(() => {
    const raw = loadStored(name, fallback);
    return { raw, value: normalise(raw) };
  });
  // Each change is a new box, so that a value equal to the held one still
  // redraws the page and is written.
  const [held, setHeld] = useState<{ readonly value: T }>(() => ({ value: loaded.value }));
  const firstWrite = useRef(true);
  useEffect(() => {
    const value = firstWrite.current ? loaded.raw : held.value;
    firstWrite.current = false;
    if (saveStored(name, value)) onWrite(name, 'taken');
    else onWrite(name, holdsStored(name, value) ? 'already held' : 'lost');
  }, [held]);
  const set = useCallback((next: T) => setHeld({ value: next }), []);
  return [held.value, set];
}
