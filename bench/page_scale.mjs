// make bench: the page as the workspace grows, in headless Chromium and in
// the real window. The seed workspace (a first start: three people, no
// incidents) and a grown one (100 people, 1,000 incidents) are loaded in
// turn, each round in both, and every action is timed from the action to
// the end of the next frame; the grown workspace's medians are given as
// ratios to the seed's. A large workspace (1,000 people, 10,000 incidents)
// is then timed for the longest stretch in which the page cannot answer,
// from each action until the page has settled, against 500 ms; and its log
// is scrolled at twenty places over its whole length, against scrolling the
// training academy at the same speed.
import { largeWorkspace } from '../web/tests/e2e/largeWorkspace.mjs';
import { chromiumSession } from './page_scale_chromium.mjs';
import { windowSession } from './page_scale_window.mjs';
import { format, median, row } from './table.mjs';

const KEYSTROKES = 5;
const SCROLL = { places: 20, frames: 30, by: 120 };
const BLOCK_MS = 500;

const storedTexts = (values) => Object.fromEntries(Object.entries(values).map(([k, v]) => [k, JSON.stringify(v)]));

const WORKSPACES = {
  seed: { label: 'seed', stored: {} },
  grown: { label: '100 people and 1,000 incidents', stored: storedTexts(largeWorkspace({ people: 100, incidents: 1000 })) },
  large: {
    label: '1,000 people and 10,000 incidents',
    stored: storedTexts(largeWorkspace({ people: 1000, incidents: 10000 })),
  },
};

const go = (title) => ({ kind: 'go', title });
const type = (selector) => Array(KEYSTROKES).fill({ kind: 'type', selector });
const OPEN = 2;
const KEY = 1.3;
const CHANGE = 2;

// [what, step or steps, highest ratio to the seed's or null]; `what` is
// null for an untimed step.
const SCENARIO = [
  ['open the team page', go('Team & progress'), OPEN],
  ['keystroke in the add-member form', type('#member-name'), KEY],
  ['leave the team page', go('Overview'), null],
  ['open the reports', go('Reports & certificates'), OPEN],
  ['leave the reports', go('Overview'), null],
  ['open the log', go('Service recovery log'), OPEN],
  ['keystroke in the incident form', type('#incident-description'), KEY],
  [null, { kind: 'fill', fields: { '#incident-description': 'Guest waited', '#incident-action': 'Check back' } }, null],
  ['add an incident', { kind: 'click', selector: '.primarybutton', text: 'Log incident' }, CHANGE],
  ['toggle an incident’s status', Array(2).fill({ kind: 'click', selector: '.case .smallbutton' }), CHANGE],
  ['leave the log', go('Overview'), null],
  ['open the settings', go('Settings'), null],
  ['keystroke in the business name', type('#settings-business'), KEY],
];

// Waits until the page has settled; its answer, or null when the session
// lost the page.
async function settle(session) {
  for (;;) {
    const answer = await session.step({ kind: 'settle' });
    if (answer === null || answer.settled) return answer;
  }
}

// One timed step and the settling after it: { nextFrameMs, blockedMs }, or
// null when the session lost the page.
async function timedStep(session, step, watch) {
  const acted = await session.step({ ...step, watch });
  if (acted === null || step.kind === 'fill') return acted;
  const settled = await settle(session);
  return settled && { ...acted, blockedMs: settled.blockedMs };
}

// Runs the scenario once on a fresh load, adding each timed step's figures
// to `into[what]`; `afterOpeningLog` runs once the log is open. A step
// without an answer ends the round there.
async function runScenario(session, workspace, into, { watch = false, afterOpeningLog } = {}) {
  await session.load(workspace.stored);
  if ((await settle(session)) === null) return;
  for (const [what, steps] of SCENARIO) {
    for (const step of [steps].flat()) {
      const answer = await timedStep(session, step, watch);
      if (answer === null) return;
      if (what) (into[what] ??= []).push(answer);
    }
    if (afterOpeningLog && what === 'open the log') await afterOpeningLog(session);
  }
}

async function scrollFrames(session, places) {
  const frames = [];
  for (const at of places) {
    const answer = await session.step({ kind: 'scroll', at, by: SCROLL.by, frames: SCROLL.frames });
    if (answer === null) return null;
    frames.push(...answer.frameMs);
  }
  return frames;
}

// The log at evenly spaced places over its whole length, then the academy
// (a page of the seed's size) up and down for as many frames.
async function scrollLog(session, into) {
  const places = Array.from({ length: SCROLL.places }, (_, i) => i / SCROLL.places);
  into.log = await scrollFrames(session, places);
  if (into.log === null || (await timedStep(session, go('Training academy'), false)) === null) return;
  into.academy = await scrollFrames(session, places.map(() => 0));
  await timedStep(session, go('Service recovery log'), false);
}

const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(p * values.length))];
const figures = (answers, key) => (answers ?? []).map((a) => a[key]);

function ratioRows(name, samples) {
  return SCENARIO.filter(([what, , limit]) => what && limit).map(([what, , limit]) => {
    const [value, reference] = ['grown', 'seed'].map((ws) => median(figures(samples[ws][what], 'nextFrameMs')));
    return row(`page, ${name}: ${what}, ${WORKSPACES.grown.label} vs seed`, format.ms(value), format.ms(reference), value / reference, limit);
  });
}

function largeRows(name, answers, scrolled) {
  const label = WORKSPACES.large.label;
  const rows = SCENARIO.filter(([what]) => what).map(([what]) => {
    const values = figures(answers[what], 'blockedMs');
    if (!values.length) return row(`page, ${name}: ${what}, ${label}, longest block`, 'no answer', format.ms(BLOCK_MS), Infinity, 1);
    const value = median(values);
    const shown = `${format.ms(value)} (worst ${format.ms(Math.max(...values))})`;
    return row(`page, ${name}: ${what}, ${label}, longest block`, shown, format.ms(BLOCK_MS), value / BLOCK_MS, 1);
  });
  const { log, academy } = scrolled;
  if (log?.length && academy?.length) {
    const [p95, reference] = [percentile(log, 0.95), percentile(academy, 0.95)];
    rows.push(row(`page, ${name}: scroll the log of ${label}, 95th percentile frame vs the academy`, format.ms(p95), format.ms(reference), p95 / reference, 1.5));
    rows.push(row(`page, ${name}: scroll the log of ${label}, longest of ${log.length} frames`, format.ms(Math.max(...log)), format.ms(Math.max(...academy)), null));
  } else {
    rows.push(row(`page, ${name}: scroll the log of ${label}`, 'no answer', '', Infinity, 1.5));
  }
  return rows;
}

/**
 * The table's rows. `rounds` interleaved rounds of the seed and the grown
 * workspace in both sessions (after one round that is not counted), then
 * `largeRounds` of the large workspace, the first of them with the scroll.
 */
export async function pageScaleRows({ driver, display, rounds = 7, largeRounds = 3 }) {
  const sessions = [await chromiumSession(), await windowSession(driver, display)];
  const samples = sessions.map(() => ({ seed: {}, grown: {} }));
  const large = sessions.map(() => ({}));
  const scrolled = sessions.map(() => ({}));
  try {
    for (let round = -1; round < rounds; round += 1) {
      for (const [i, session] of sessions.entries()) {
        for (const ws of ['seed', 'grown']) {
          await runScenario(session, WORKSPACES[ws], round < 0 ? {} : samples[i][ws]);
        }
      }
    }
    for (let round = 0; round < largeRounds; round += 1) {
      for (const [i, session] of sessions.entries()) {
        const afterOpeningLog = round === 0 ? (s) => scrollLog(s, scrolled[i]) : undefined;
        await runScenario(session, WORKSPACES.large, large[i], { watch: true, afterOpeningLog });
      }
    }
  } finally {
    for (const session of sessions) await session.close();
  }
  return sessions.flatMap((session, i) => [
    ...ratioRows(session.name, samples[i]),
    ...largeRows(session.name, large[i], scrolled[i]),
  ]);
}
