// make bench: the page as the workspace grows, in headless Chromium and in
// the real window. The seed workspace (a first start: three people, no
// incidents) and a grown one (100 people, 1,000 incidents) are loaded in
// turn, each round in both, and a user's actions run one after another,
// each as soon as the previous one's work is drawn, never waiting for the
// page to settle. Each is timed from the action to the end of the frame in
// which its work is drawn: opening a list to the frame of its last item,
// anything else to the next frame; the grown workspace's medians are given
// as ratios to the seed's. A large workspace (1,000 people, 10,000
// incidents) is then timed for the longest stretch in which the page cannot
// answer, from each action until the next one, against 200 ms; and its log
// is scrolled at twenty places over its whole length, against scrolling the
// training academy at the same speed. The long lists' own rows follow
// (list_draw.mjs).
import { listDrawRows } from './list_draw.mjs';
import { withPageSessions } from './page_sessions.mjs';
import { LISTS, WORKSPACES, openList } from './page_workspaces.mjs';
import { progress } from './progress.mjs';
import { format, median, medianAndWorst, noAnswer, row } from './table.mjs';

const KEYSTROKES = 5;
const SCROLL = { places: 20, frames: 30, by: 120 };
const BLOCK_MS = 200;

const go = (title) => ({ kind: 'go', title });
const open = (list) => (workspace) => openList(list, workspace);
const type = (selector) => Array(KEYSTROKES).fill({ kind: 'type', selector });
const OPEN = 2;
const KEY = 1.3;
const CHANGE = 2;
// A ratio shown without a target: the log's time to its last card is held
// to its own target in the lists' rows.
const SHOWN = null;

// [what, step or steps (or a function of the workspace giving them), highest
// ratio to the seed's or SHOWN]; without the third, no ratio row. `what` is
// null for an untimed step.
const SCENARIO = [
  ['open the team page', open(LISTS.roster), OPEN],
  ['keystroke in the add-member form', type('#member-name'), KEY],
  ['leave the team page', go('Overview')],
  ['open the reports', go('Reports & certificates'), OPEN],
  ['leave the reports', go('Overview')],
  ['open the log', open(LISTS.log), SHOWN],
  ['keystroke in the incident form', type('#incident-description'), KEY],
  [null, { kind: 'fill', fields: { '#incident-description': 'Guest waited', '#incident-action': 'Check back' } }],
  ['add an incident', { kind: 'click', selector: '.primarybutton', text: 'Log incident' }, CHANGE],
  ['toggle an incident’s status', Array(2).fill({ kind: 'click', selector: '.case .smallbutton' }), CHANGE],
  ['leave the log', go('Overview')],
  ['open the settings', go('Settings')],
  ['keystroke in the business name', type('#settings-business'), KEY],
];

// Runs steps one after another in one loaded page, adding each answer to its
// `into` list. A step's longest block runs until the next step begins, so
// that work left after its frame counts too. Resolves to the answer, or null
// when the session lost the page.
function stepsInTurn(session) {
  let previous = null;
  return async (step, into = null) => {
    const answer = await session.step(step);
    if (answer === null) return null;
    if (previous && answer.before !== null) previous.blockedMs = Math.max(previous.blockedMs, answer.before);
    previous = into && answer;
    into?.push(answer);
    return answer;
  };
}

// Runs the scenario once on a fresh load, adding each timed step's answers
// to `into[what]`; `afterOpeningLog` runs once the log is open. A step
// without an answer ends the round there.
async function runScenario(session, workspace, into, { watch = false, afterOpeningLog } = {}) {
  await session.load(workspace.stored);
  const run = stepsInTurn(session);
  for (const [what, steps] of SCENARIO) {
    for (const step of [typeof steps === 'function' ? steps(workspace) : steps].flat()) {
      if ((await run({ ...step, watch }, what && (into[what] ??= []))) === null) return;
    }
    if (afterOpeningLog && what === 'open the log' && !(await afterOpeningLog(run, workspace))) return;
  }
  await run({ kind: 'stopBeat' });
}

async function scrollFrames(run, places) {
  const frames = [];
  for (const at of places) {
    const answer = await run({ kind: 'scroll', at, by: SCROLL.by, frames: SCROLL.frames });
    if (answer === null) return null;
    frames.push(...answer.frameMs);
  }
  return frames;
}

// The log at evenly spaced places over its whole length, then the academy
// (a page of the seed's size) up and down for as many frames; true when the
// log is open again.
async function scrollLog(run, workspace, into) {
  const places = Array.from({ length: SCROLL.places }, (_, i) => i / SCROLL.places);
  into.log = await scrollFrames(run, places);
  if (into.log === null || (await run(go('Training academy'))) === null) return false;
  into.academy = await scrollFrames(run, places.map(() => 0));
  return into.academy !== null && (await run(openList(LISTS.log, workspace))) !== null;
}

const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(p * values.length))];
const figures = (answers, key) => (answers ?? []).map((a) => a[key]).filter((v) => v !== null && v !== undefined);

function ratioRows(name, samples) {
  return SCENARIO.filter(([what, , limit]) => what && limit !== undefined).map(([what, , limit]) => {
    const [value, reference] = ['grown', 'seed'].map((ws) => median(figures(samples[ws][what], 'ms')));
    return row(`page, ${name}: ${what}, ${WORKSPACES.grown.label} vs seed`, format.ms(value), format.ms(reference), value / reference, limit);
  });
}

function largeRows(name, answers, scrolled) {
  const label = WORKSPACES.large.label;
  const rows = SCENARIO.filter(([what]) => what).map(([what]) => {
    const figure = `page, ${name}: ${what}, ${label}, longest block`;
    const values = figures(answers[what], 'blockedMs');
    if (!values.length) return noAnswer(figure, format.ms(BLOCK_MS), 1);
    return row(figure, medianAndWorst(values), format.ms(BLOCK_MS), median(values) / BLOCK_MS, 1);
  });
  const { log, academy } = scrolled;
  if (log?.length && academy?.length) {
    const [p95, reference] = [percentile(log, 0.95), percentile(academy, 0.95)];
    rows.push(row(`page, ${name}: scroll the log of ${label}, 95th percentile frame vs the academy`, format.ms(p95), format.ms(reference), p95 / reference, 1.5));
    rows.push(row(`page, ${name}: scroll the log of ${label}, longest of ${log.length} frames`, format.ms(Math.max(...log)), format.ms(Math.max(...academy)), null));
  } else {
    rows.push(noAnswer(`page, ${name}: scroll the log of ${label}`, '', 1.5));
  }
  return rows;
}

/**
 * The table's rows. `rounds` interleaved rounds of the seed and the grown
 * workspace in both sessions (after one round that is not counted), then
 * `largeRounds` of the large workspace, the first of them with the scroll,
 * then `listRounds` of the long lists.
 */
export async function pageScaleRows({ driver, display, rounds = 7, largeRounds = 3, listRounds = 5 }) {
  return withPageSessions(driver, display, async (sessions) => {
    const samples = sessions.map(() => ({ seed: {}, grown: {} }));
    const large = sessions.map(() => ({}));
    const scrolled = sessions.map(() => ({}));
    for (let round = -1; round < rounds; round += 1) {
      progress(`the page's actions, round ${round + 2} of ${rounds + 1}`);
      for (const [i, session] of sessions.entries()) {
        for (const ws of ['seed', 'grown']) {
          await runScenario(session, WORKSPACES[ws], round < 0 ? {} : samples[i][ws]);
        }
      }
    }
    for (let round = 0; round < largeRounds; round += 1) {
      progress(`the page's actions in the large workspace, round ${round + 1} of ${largeRounds}`);
      for (const [i, session] of sessions.entries()) {
        const afterOpeningLog = round === 0 ? (run, ws) => scrollLog(run, ws, scrolled[i]) : undefined;
        await runScenario(session, WORKSPACES.large, large[i], { watch: true, afterOpeningLog });
      }
    }
    const lists = listRounds > 0 ? await listDrawRows(sessions, listRounds) : [];
    return [
      ...sessions.flatMap((session, i) => [...ratioRows(session.name, samples[i]), ...largeRows(session.name, large[i], scrolled[i])]),
      ...lists,
    ];
  });
}
