// Hostile texts for the five workspace keys, shared by the unit and the
// browser property tests, and what the page's first drawing must leave
// under each key.
import fc from 'fast-check';

export const STORED_NAMES = ['people', 'done', 'cases', 'business', 'industry'];

export const storedKey = (name) => `qm-hostcraft-${name}`;

/** What the first drawing writes over an absent, empty or non-JSON value. */
export const DEFAULT_TEXTS = {
  people:
    '[{"id":"p1","name":"Robin Ashby","role":"Server","department":"Restaurant"},' +
    '{"id":"p2","name":"Kai Mendel","role":"Host","department":"Restaurant"},' +
    '{"id":"p3","name":"Noor Castell","role":"Associate","department":"Retail"}]',
  done: '{}',
  cases: '[]',
  business: '"Your Business"',
  industry: '"Restaurant"',
};

/**
 * What the first drawing writes under each key, given the texts found there
 * (null when absent): the default for what is not JSON, else the value
 * re-encoded compactly; null when the value is too deep to encode here,
 * which leaves the key as it was. It uses nothing outside itself, so that a
 * browser can run it too: how deep a value can be encoded differs.
 */
export function firstDrawWrites({ texts, defaults }) {
  const writes = {};
  for (const [name, text] of Object.entries(texts)) {
    let value;
    try {
      if (!text) throw new Error('empty');
      value = JSON.parse(text);
    } catch {
      writes[name] = defaults[name];
      continue;
    }
    try {
      writes[name] = JSON.stringify(value);
    } catch {
      writes[name] = null;
    }
  }
  return writes;
}

/**
 * The fixed seed and number of runs, unless HOSTILE_SEED and HOSTILE_RUNS
 * say otherwise; HOSTILE_PATH replays the failing run a report names.
 */
export function propertyRuns(label, defaultRuns) {
  const seed = Number(process.env.HOSTILE_SEED ?? 20250614);
  const numRuns = Number(process.env.HOSTILE_RUNS ?? defaultRuns);
  const path = process.env.HOSTILE_PATH;
  console.log(`${label}: seed ${seed}, ${numRuns} runs (HOSTILE_SEED, HOSTILE_RUNS, HOSTILE_PATH)`);
  const report = { seed, numRuns, includeErrorInReport: true };
  return path ? { ...report, path, endOnFailure: true } : report;
}

// Five huge values still fit in a browser's local storage together.
const HUGE = 3 * 2 ** 18;
const LONG = 20_000;
const DEEP = 100_000;
const nested = (depth, open, inner, close) => open.repeat(depth) + inner + close.repeat(depth);

const HUGE_TEXTS = [
  JSON.stringify('x'.repeat(HUGE)),
  'x'.repeat(HUGE),
  `[${'0,'.repeat(HUGE / 2 - 1)}0]`,
  nested(DEEP, '[', '', ']'),
  nested(DEEP, '{"a":', '1', '}'),
  nested(DEEP, '[', '', ''),
];

/** Text members inside records: long and deep, small enough for a few to fit. */
const BIG_MEMBERS = [
  JSON.stringify('long '.repeat(LONG / 5)),
  nested(LONG / 2, '[', '"deep"', ']'),
  nested(LONG / 10, '{"name":', '""', '}'),
];

// Code units that break texts: lone surrogates, JSON syntax, controls, separators.
const awkwardUnit = fc.constantFrom(
  '\ud800', '\udbff', '\udc00', '\udfff', '"', '\\', '{', '}', '[', ']', ':', ',',
  ' ', '\n', '\t', '\u0000', '\u2028', '\ufeff', '\u202e', '\u0301',
);
const unit = fc.oneof(fc.string({ unit: 'binary', minLength: 1, maxLength: 1 }), awkwardUnit);

/** Any short text, lone surrogates and all. */
export const hostileString = fc.string({ unit, maxLength: 24 });

const anyJson = fc.jsonValue({ maxDepth: 3, stringUnit: unit });

// JSON and near-JSON texts that decode oddly or not at all.
const ODD_TEXTS = [
  'null', 'true', '0', '-0', '1e400', '-1e400', '1e-400', '"\\ud800"', '[1e400]', '{"a":1,"a":2}',
  '{"__proto__":{"polluted":1}}', '{"constructor":{"prototype":{}}}', 'undefined', 'NaN', '[1,]', '{',
  "'text'", '\ufeff[]', '[] trailing', '""', '" "', '[]', '{}', '[[]]', '[{}]', '[null]',
];

/** Any JSON value, compact or indented, as text. */
const jsonText = fc.oneof(
  anyJson.map((value) => JSON.stringify(value)),
  anyJson.map((value) => JSON.stringify(value, null, 2)),
);

/** A JSON value to stand for a member of a record. */
const member = fc.oneof(
  { weight: 4, arbitrary: hostileString.map((text) => JSON.stringify(text)) },
  { weight: 2, arbitrary: anyJson.map((value) => JSON.stringify(value)) },
  { weight: 2, arbitrary: fc.constantFrom(...ODD_TEXTS.filter(isJson)) },
  { weight: 1, arbitrary: fc.constantFrom(...BIG_MEMBERS) },
);

function isJson(text) {
  try {
    JSON.parse(text);
    return true;
  } catch {
    return false;
  }
}

/** An object's text from its members in order; a name may repeat. */
const objectText = (members) => `{${members.map(([name, text]) => `${JSON.stringify(name)}:${text}`).join(',')}}`;

/** Records that look nearly right: the expected members, others, repeats, wrong kinds. */
const recordText = (memberNames, valueFor) =>
  fc
    .array(
      fc.oneof(
        { weight: 5, arbitrary: fc.constantFrom(...memberNames).chain((name) => valueFor(name).map((text) => [name, text])) },
        { weight: 1, arbitrary: fc.tuple(fc.constantFrom('extra', '__proto__', 'constructor', ''), member) },
      ),
      { maxLength: 10 },
    )
    .map(objectText);

const listText = (record) =>
  fc.array(fc.oneof({ weight: 6, arbitrary: record }, { weight: 1, arbitrary: member }), { maxLength: 5 })
    .map((items) => `[${items.join(',')}]`);

// Ids that repeat, collide with prefixes or are of the wrong kind.
const idText = fc.oneof(
  fc.constantFrom('"p1"', '"p2"', '"p3"', '"p10"', '"p1:welcome"', '""', '"c1"', '"c2"', '7', '0', 'null', '"constructor"'),
  hostileString.map((text) => JSON.stringify(text)),
);

const peopleText = recordText(['id', 'id', 'name', 'role', 'department'], (name) =>
  name === 'id' ? idText : member,
);

const STATUS_TEXTS = ['"Open"', '"Resolved"', '"open"', '""', 'null', '1'];
const CATEGORY_TEXTS = ['"Delay"', '"Billing"', '"Other"', '"Unknown"'];
const casesText = recordText(['id', 'id', 'category', 'description', 'action', 'status', 'created'], (name) => {
  if (name === 'id') return idText;
  if (name === 'status') return fc.oneof(fc.constantFrom(...STATUS_TEXTS), member);
  if (name === 'category') return fc.oneof(fc.constantFrom(...CATEGORY_TEXTS), member);
  return member;
});

const MODULE_IDS = ['welcome', 'listen', 'accuracy', 'recovery', 'deescalate', 'access', 'team', 'phone', 'upsell', 'manager'];
const scoreName = fc.oneof(
  fc
    .tuple(fc.constantFrom('p1', 'p2', 'p3', 'p10', ''), fc.constantFrom(...MODULE_IDS, 'nope'))
    .map(([person, module]) => `${person}:${module}`),
  hostileString,
);
const SCORE_TEXTS = ['79', '80', '100', '101', '-1', '0.5', '79.5', '1e308', '"90"', '" 90 "', '"0x50"', '"ninety"', '""', 'true', '[]'];
const scoreText = fc.oneof(
  fc.integer({ min: -5, max: 105 }).map(String),
  fc.constantFrom(...SCORE_TEXTS, ...ODD_TEXTS.filter(isJson)),
  member,
);
const doneText = fc.array(fc.tuple(scoreName, scoreText), { maxLength: 8 }).map(objectText);

const BUSINESS_TYPES = ['Restaurant', 'Retail', 'Hotel & hospitality', 'Salon & wellness', 'Automotive', 'Professional services', 'Other business'];
const settingText = fc.oneof(
  fc.constantFrom(...BUSINESS_TYPES).map((type) => JSON.stringify(type)),
  hostileString.map((text) => JSON.stringify(text)),
  member,
);

const SHAPED = { people: listText(peopleText), done: doneText, cases: listText(casesText), business: settingText, industry: settingText };

/** A text for the key of `name`; null leaves the key absent. */
export function storedText(name) {
  return fc.oneof(
    { weight: 6, arbitrary: SHAPED[name] },
    { weight: 2, arbitrary: jsonText },
    { weight: 2, arbitrary: hostileString },
    { weight: 2, arbitrary: fc.constantFrom(null, '', ' ', '\n\t \r\n', ...ODD_TEXTS) },
    { weight: 1, arbitrary: fc.constantFrom(...HUGE_TEXTS) },
  );
}

/** Cuts long texts short: huge ones would drown a failure report. */
const brief = (_, value) =>
  typeof value === 'string' && value.length > 120
    ? `${value.slice(0, 60)}…${value.slice(-20)} (${value.length} code units)`
    : value;

/** The value, shown briefly when a run with it fails. */
export const shownBriefly = (value) =>
  Object.defineProperty(value, fc.toStringMethod, { value: () => JSON.stringify(value, brief) });

/** The arbitrary's values, shown briefly when a run fails. */
export const briefly = (arbitrary) => arbitrary.map(shownBriefly);

/** Texts for all five keys, by name. */
export const storedTexts = briefly(fc.record(Object.fromEntries(STORED_NAMES.map((name) => [name, storedText(name)]))));

const person = (id, name) => ({ id, name, role: 'Server', department: 'Retail' });
const incident = (id, status) => ({ id, category: 'Delay', description: 'Late', action: 'Call', status, created: '6/14/2025' });

/** Cases every run of the property tests starts with, whatever the seed. */
export const STORED_EXAMPLES = [
  // Records sharing ids, ids that only read alike, odd score names, lone surrogates.
  {
    people: JSON.stringify([
      person('p1', 'Ann'),
      person('p1', 'Bea'),
      person(7, 'Cy'),
      person('7', 'Di'),
      person('p1:welcome', '\ud800'),
    ]),
    done: '{"p1:welcome":"90","p1:listen":1e400,"p1:team":-0,"7:welcome":100,"__proto__":{"x":1},"p1:welcome:listen":80}',
    cases: JSON.stringify([incident('c1', 'Open'), incident('c1', 'Resolved'), incident(2, 'open'), { id: 'c3' }]),
    business: '"\ud800Grill\udfff"',
    industry: '"Spaceport"',
  },
  // Huge and deeply nested values under every key.
  Object.fromEntries(STORED_NAMES.map((name, index) => [name, HUGE_TEXTS[index]])),
  // Absent, empty, blank and not JSON.
  { people: null, done: '', cases: ' \n', business: '{', industry: '\ufeff"Retail"' },
].map(shownBriefly);
