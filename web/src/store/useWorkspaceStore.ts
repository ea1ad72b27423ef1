import { DEFAULT_BUSINESS, DEFAULT_INDUSTRY, NO_CASES, NO_SCORES, SEED_PEOPLE } from './defaults';
import { readCases, readPeople, readScores, readText } from './normalise';
import type { BestScores, Person, ServiceCase } from './records';
import { useStoredValue } from './storage';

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

// The hooks are called in this order so that the keys are written in it
// too: people, done, cases, business, industry. `onRefused` hears of every
// write the storage turned down.
export function useWorkspaceStore(onRefused: () => void = () => undefined): WorkspaceStore {
  const [people, setPeople] = useStoredValue<readonly Person[]>(
    'people',
    SEED_PEOPLE,
    (raw) => readPeople(raw, SEED_PEOPLE),
    onRefused,
  );
  const [done, setDone] = useStoredValue('done', NO_SCORES, readScores, onRefused);
  const [cases, setCases] = useStoredValue<readonly ServiceCase[]>(
    'cases',
    NO_CASES,
    (raw) => readCases(raw, NO_CASES),
    onRefused,
  );
  const [business, setBusiness] = useStoredValue(
    'business',
    DEFAULT_BUSINESS,
    (raw) => readText(raw, DEFAULT_BUSINESS),
    onRefused,
  );
  const [industry, setIndustry] = useStoredValue(
    'industry',
    DEFAULT_INDUSTRY,
    (raw) => readText(raw, DEFAULT_INDUSTRY),
    onRefused,
  );
  return { people, setPeople, done, setDone, cases, setCases, business, setBusiness, industry, setIndustry };
}
