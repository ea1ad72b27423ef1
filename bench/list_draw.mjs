// The page's long lists as a user meets them: a log of 1,000 and of 10,000
// incidents (100 people) and a roster of 1,000 people, in each session.
// Each list is opened twice on a fresh load. First as it is: from the click
// on its page's sidebar entry to the end of the frame in which its last item
// is drawn, and the heartbeat's longest gap meanwhile. Then with letters
// typed into the form beside it from the click on, at a steady typist's
// pace for as long as it draws, each timed from the moment it was due to
// the end of the frame that shows it, against the same letters on the
// settled seed page. The 1,000-incident log is drawn once more with a
// CPU-busy process per core beside it, against its quiet time. Every round
// begins with the seed; one round of the seed and the 1,000-incident log
// comes first and is not counted. A measurement that gave no answer in a
// session is not tried again there.
import { BUSY_PROCESSES, withBusyCores } from './busy_cores.mjs';
import { LISTS, WORKSPACES, openList } from './page_workspaces.mjs';
import { progress } from './progress.mjs';
import { format, median, medianAndWorst, noAnswer, row } from './table.mjs';

// Five letters a second, sixty words a minute: a practised typist who does
// not wait for the page.
const PACE_MS = 200;
const SEED_LETTERS = 8;
const BLOCK_MS = 200;
const KEY = 1.5;
const LINEAR = 10;
const BUSY = 2;

const DRAWN = [
  { key: 'log', label: 'log of 1,000 incidents (100 people)', list: 'log', workspace: WORKSPACES.grown, targetMs: 1000 },
  {
    key: 'longLog',
    label: 'log of 10,000 incidents (100 people)',
    list: 'log',
    workspace: WORKSPACES.longLog,
    targetMs: 5000,
    linearTo: 'log',
  },
  { key: 'roster', label: 'roster of 1,000 people', list: 'roster', workspace: WORKSPACES.roster, targetMs: 1000 },
  {
    key: 'busyLog',
    label: `log of 1,000 incidents (100 people), ${BUSY_PROCESSES} CPU-busy processes beside it`,
    list: 'log',
    workspace: WORKSPACES.grown,
    quietAs: 'log',
  },
];

const typing = (list) => ({ selector: list.field, paceMs: PACE_MS });

// The seed's letters in each list's field, once its page has settled.
async function seedLetters(session, into) {
  await session.load(WORKSPACES.seed.stored);
  for (const [key, list] of Object.entries(LISTS)) {
    const steps = [
      { ...openList(list, WORKSPACES.seed), watch: true },
      { kind: 'settle' },
      { kind: 'typing', ...typing(list), count: SEED_LETTERS },
    ];
    let answer = null;
    for (const step of steps) {
      answer = await session.step(step);
      if (answer === null) return;
    }
    (into[key] ??= []).push(...answer.keystrokeMs);
  }
}

// One list drawn on a fresh load, with letters typed beside it or not; null
// without an answer.
async function drawn(session, { list, workspace, quietAs }, typed) {
  await session.load(workspace.stored);
  const step = { ...openList(LISTS[list], workspace), watch: true };
  if (typed) step.typing = typing(LISTS[list]);
  return quietAs ? withBusyCores(() => session.step(step)) : session.step(step);
}

// A time against a reference time, or no answer where either is missing.
const timeRow = (figure, ms, reference, target, note = '') =>
  ms === null || reference === null
    ? noAnswer(figure, reference === null ? '' : format.s(reference), target)
    : row(figure, `${format.s(ms)}${note}`, format.s(reference), ms / reference, target);

// Letters typed while the list draws against the seed's, median against median.
function keystrokeRow(figure, typed, seedLetters) {
  if (!typed.length || !seedLetters?.length) return noAnswer(figure, '', KEY);
  const reference = median(seedLetters);
  const letters = typed.flatMap((a) => a.keystrokeMs);
  if (!letters.length) return row(figure, `none: drawn within ${PACE_MS} ms`, format.ms(reference), null, KEY);
  const ms = median(letters);
  return row(figure, `${format.ms(ms)} (${letters.length} letters)`, format.ms(reference), ms / reference, KEY);
}

function rowsOf(name, { seed, drawn: tried }) {
  const all = (key, way) => tried[key]?.[way] ?? [];
  const answered = (key, way = 'plain') => all(key, way).filter(Boolean);
  const drawnMs = (key, way = 'plain') => (answered(key, way).length ? median(answered(key, way).map((a) => a.ms)) : null);
  const counted = (key, way = 'plain') => {
    const [got, asked] = [answered(key, way).length, all(key, way).length];
    return got < asked ? ` (${got} of ${asked} rounds)` : '';
  };
  return DRAWN.flatMap(({ key, label, list, targetMs, linearTo, quietAs }) => {
    const { itemName, fieldName } = LISTS[list];
    const figure = `page, ${name}: ${label}`;
    const toLast = `${figure}, from the click to the last ${itemName} drawn`;
    if (quietAs) return [timeRow(`${toLast}, vs quiet`, drawnMs(key), drawnMs(quietAs), BUSY, counted(key))];

    const rows = [timeRow(toLast, drawnMs(key), targetMs, 1, counted(key))];
    if (linearTo) {
      const shorter = DRAWN.find((d) => d.key === linearTo).label;
      rows.push(timeRow(`${figure}, drawn time vs the ${shorter}`, drawnMs(key), drawnMs(linearTo), LINEAR));
    }
    const blockFigure = `${figure}, longest block while it draws`;
    const blocked = answered(key).map((a) => a.blockedMs);
    rows.push(
      blocked.length
        ? row(blockFigure, medianAndWorst(blocked), format.ms(BLOCK_MS), median(blocked) / BLOCK_MS, 1)
        : noAnswer(blockFigure, format.ms(BLOCK_MS), 1),
    );
    const keystroke = `${figure}, keystroke in ${fieldName} while it draws vs the settled seed page`;
    rows.push(keystrokeRow(keystroke, answered(key, 'typed'), seed[list]));
    rows.push(timeRow(`${toLast}, typing meanwhile`, drawnMs(key, 'typed'), targetMs, null, counted(key, 'typed')));
    return rows;
  });
}

/** The lists' rows from `rounds` rounds in each of `sessions`. */
export async function listDrawRows(sessions, rounds) {
  const samples = sessions.map(() => ({ seed: {}, drawn: {} }));
  for (let round = -1; round < rounds; round += 1) {
    progress(`the long lists, round ${round + 2} of ${rounds + 1}`);
    for (const [i, session] of sessions.entries()) {
      const into = round < 0 ? { seed: {}, drawn: {} } : samples[i];
      await seedLetters(session, into.seed);
      for (const measured of round < 0 ? DRAWN.slice(0, 1) : DRAWN) {
        for (const way of measured.quietAs || round < 0 ? ['plain'] : ['plain', 'typed']) {
          const tried = ((into.drawn[measured.key] ??= {})[way] ??= []);
          if (!tried.includes(null)) tried.push(await drawn(session, measured, way === 'typed'));
        }
      }
    }
  }
  return sessions.flatMap((session, i) => rowsOf(session.name, samples[i]));
}
