import { act, cleanup, render } from '@testing-library/preact';
import fc from 'fast-check';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { readCases, readPeople, readScores, readText } from '../../src/store/normalise';
import { useWorkspaceStore, type WorkspaceStore } from '../../src/store/useWorkspaceStore';
import {
  DEFAULT_TEXTS,
  firstDrawWrites,
  propertyRuns,
  STORED_EXAMPLES,
  STORED_NAMES,
  storedKey,
  storedText,
  storedTexts,
  type StoredName,
  type StoredTexts,
} from '../hostile/storedTexts.mjs';
import { recordWrites } from './recordWrites';

afterEach(() => vi.restoreAllMocks());

// Many runs over huge texts take longer than one ordinary test may.
const MANY_RUNS_MS = 120_000;

let store: WorkspaceStore;
function Probe() {
  store = useWorkspaceStore();
  return null;
}

/** Stores the texts, draws the store and returns the writes of its first drawing. */
function drawOver(texts: StoredTexts) {
  cleanup();
  localStorage.clear();
  for (const name of STORED_NAMES) {
    const text = texts[name];
    if (text !== null) localStorage.setItem(storedKey(name), text);
  }
  const writes = recordWrites();
  render(<Probe />);
  return writes;
}


const isText = (value: unknown) => typeof value === 'string';

function expectRecords(records: readonly object[], members: readonly string[]) {
  for (const record of records) {
    expect(Object.keys(record)).toEqual(members);
    expect(Object.values(record).every(isText)).toBe(true);
  }
  const ids = records.map((record) => (record as { id: string }).id);
  expect(ids.every((id) => id !== '')).toBe(true);
  expect(new Set(ids).size).toBe(ids.length);
}

describe('hostile stored values', () => {
  it('any text under any key: the first drawing writes the value back or the default; the values are usable', () => {
    fc.assert(
      fc.property(storedTexts, (texts) => {
        const writes = drawOver(texts);
        const expected = firstDrawWrites({ texts, defaults: DEFAULT_TEXTS });
        expect(writes).toEqual(STORED_NAMES.filter((name) => expected[name] !== null).map(storedKey));
        for (const name of STORED_NAMES) {
          expect(localStorage.getItem(storedKey(name))).toBe(expected[name] ?? texts[name]);
        }
        expectRecords(store.people, ['id', 'name', 'role', 'department']);
        expectRecords(store.cases, ['id', 'category', 'description', 'action', 'status', 'created']);
        expect(Object.values(store.done).every(Number.isFinite)).toBe(true);
        expect([store.business, store.industry].every(isText)).toBe(true);
      }),
      { ...propertyRuns('stored values in the store', 150), examples: STORED_EXAMPLES.map((texts) => [texts]) },
    );
  }, MANY_RUNS_MS);

  it('reading a value already read changes nothing', () => {
    const decoded = (name: 'people' | 'done' | 'cases' | 'business') =>
      storedText(name).map((text) => {
        try {
          return text ? JSON.parse(text) : null;
        } catch {
          return null;
        }
      });
    fc.assert(
      fc.property(decoded('people'), decoded('cases'), decoded('done'), decoded('business'), (people, cases, done, text) => {
        const once = [readPeople(people, []), readCases(cases, []), readScores(done), readText(text, '')] as const;
        expect([readPeople(once[0], []), readCases(once[1], []), readScores(once[2]), readText(once[3], '')]).toEqual(once);
      }),
      propertyRuns('reading stored values again', 150),
    );
  }, MANY_RUNS_MS);

  it('after the first drawing a change writes its own key only', () => {
    // Each makes a value that differs from whatever was read.
    const change = fc.constantFrom<[StoredName, (now: WorkspaceStore) => void]>(
      ['people', (now) => now.setPeople([...now.people, { id: 'p9', name: 'Dale', role: 'Host', department: 'Retail' }])],
      ['done', (now) => now.setDone({ ...now.done, 'p9:welcome': 100 })],
      ['cases', (now) => now.setCases([])],
      ['business', (now) => now.setBusiness(`${now.business}\ud800`)],
      ['industry', (now) => now.setIndustry(`${now.industry}!`)],
    );
    fc.assert(
      fc.property(storedTexts, change, (texts, [name, apply]) => {
        drawOver(texts);
        const before = STORED_NAMES.map((other) => localStorage.getItem(storedKey(other)));
        const writes = recordWrites();
        act(() => apply(store));
        expect(writes).toEqual([storedKey(name)]);
        STORED_NAMES.forEach((other, index) => {
          if (other !== name) expect(localStorage.getItem(storedKey(other))).toBe(before[index]);
        });
      }),
      propertyRuns('one change after hostile values', 60),
    );
  }, MANY_RUNS_MS);
});
