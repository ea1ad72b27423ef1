import { useEffect, useRef } from 'preact/hooks';
import { DEFAULT_BUSINESS, DEFAULT_INDUSTRY, NO_CASES, NO_SCORES, SEED_PEOPLE } from './defaults';
import { readCases, readPeople, readScores, readText } from './normalise';
import type { BestScores, Person, ServiceCase } from './records';
import { type StoredName, useStoredValue, type WriteOutcome } from './storage';

/** The five stored values of the workspace and their setters. */
export interface WorkspaceStore {
  readonly people: readonly Person[];
  readonly setPeople: (next: readonly Person[]) => void;
  readonly done: BestScores;
  readonly setDone: (next: BestScores) => void;
  readonly cases: readonly ServiceCase[];
  readonly setCases: (next: readonly ServiceCase[]) => void;
  readonly business: string;
  readonly setBusiness: (next: string) => void;
  readonly industry: string;
  readonly setIndustry: (next: string) => void;
}

/** What became of the writes made after one drawing of the page. */
export interface WriteReport {
  /** These were the writes right after the first drawing. */
  readonly first: boolean;
  /** The values written, in the order written; none when nothing changed. */
  readonly written: readonly StoredName[];
  /** Those of them the storage turned down, in the same order. */
  readonly refused: readonly StoredName[];
  /**
   * Those of the refused that the storage does not hold as written: their
   * change is kept in memory only. A refused value held already lost nothing.
   */
  readonly lost: readonly StoredName[];
}

// The hooks are called in this order so that the keys are written in it
// too: people, done, cases, business, industry. After every drawing, once
// its writes (if any) have been made, the `onWritten` given in that drawing
// hears what became of them.
export function useWorkspaceStore(onWritten: (report: WriteReport) => void = () => undefined): WorkspaceStore {
  // The writes since the last report, which of them were turned down and which of those lost their change.
  const written = useRef<StoredName[]>([]);
  const refused = useRef<StoredName[]>([]);
  const lost = useRef<StoredName[]>([]);
  const onWrite = (name: StoredName, outcome: WriteOutcome) => {
    written.current.push(name);
    if (outcome !== 'taken') refused.current.push(name);
    if (outcome === 'lost') lost.current.push(name);
  };
  const [people, setPeople] = useStoredValue<readonly Person[]>(
    'people',
    SEED_PEOPLE,
    (raw) => readPeople(raw, SEED_PEOPLE),
    onWrite,
  );
  const [done, setDone] = useStoredValue('done', NO_SCORES, readScores, onWrite);
  const [cases, setCases] = useStoredValue<readonly ServiceCase[]>(
    'cases',
    NO_CASES,
    (raw) => readCases(raw, NO_CASES),
    onWrite,
  );
  const [business, setBusiness] = useStoredValue(
    'business',
    DEFAULT_BUSINESS,
    (raw) => readText(raw, DEFAULT_BUSINESS),
    onWrite,
  );
  const [industry, setIndustry] = useStoredValue(
    'industry',
    DEFAULT_INDUSTRY,
    (raw) => readText(raw, DEFAULT_INDUSTRY),
    onWrite,
  );
  // After the five hooks, so that it runs once their writes are made.
  const first = useRef(true);
  useEffect(() => {
    const report = { first: first.current, written: written.current, refused: refused.current, lost: lost.current };
    first.current = false;
    written.current = [];
    refused.current = [];
    lost.current = [];
    onWritten(report);
  });
  return { people, setPeople, done, setDone, cases, setCases, business, setBusiness, industry, setIndustry };
}
