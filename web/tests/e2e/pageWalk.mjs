// A walk through the whole page: every one of the nine pages visited and
// every button on it pressed, confirmation boxes answered both ways,
// choosers changed and quiz options chosen. Each step says which stored
// values it may write; a write to any other key, an uncaught error or an
// error on the console fails the step.
//
//   await page.addInitScript(recordStorage);   // before the page loads
//   const walk = new PageWalk(page);
//   await walkEveryPage(walk, choices);
import assert from 'node:assert/strict';
import { STORED_NAMES, storedKey } from '../hostile/storedTexts.mjs';

/**
 * An init script: records every write the page attempts on local storage
 * (setItem, removeItem, clear), with whether the storage refused it. It
 * wraps whatever setItem is in place, so it goes last.
 */
export function recordStorage() {
  window.__storageWrites = [];
  const proto = Storage.prototype;
  for (const method of ['setItem', 'removeItem', 'clear']) {
    const original = proto[method];
    proto[method] = function (key = '*', value = null) {
      const write = { method, key: String(key), value: value === null ? null : String(value), refused: false };
      window.__storageWrites.push(write);
      try {
        return original.apply(this, arguments);
      } catch (error) {
        write.refused = true;
        throw error;
      }
    };
  }
}

/**
 * Runs in the page: performs the actions in order, letting the page redraw
 * after each, waits until the effects of the last drawing (the writes) have
 * run, and tells the writes since the last call and the page shown.
 */
async function runActions(actions) {
  const tick = () => new Promise((resolve) => setTimeout(resolve));
  const find = (selector, index = 0) => {
    const found = document.querySelectorAll(selector)[index];
    if (!found) throw new Error(`no ${selector} [${index}] on ${document.querySelector('.breadcrumbs b')?.textContent}`);
    return found;
  };
  for (const action of actions) {
    if (action.go) {
      const item = [...document.querySelectorAll('.navitem')].find((entry) => entry.textContent === action.go);
      if (!item) throw new Error(`no page ${action.go}`);
      item.click();
    } else if (action.press) {
      find(action.press, action.index).click();
    } else if (action.pick) {
      const inputs = find(action.pick, action.index).querySelectorAll('input');
      inputs[action.option % inputs.length].click();
    } else if (action.choose) {
      const select = find(action.choose);
      if (select.options.length === 0) continue;
      select.selectedIndex = action.option % select.options.length;
      select.dispatchEvent(new Event('change', { bubbles: true }));
    } else if (action.type) {
      const field = find(action.type);
      field.value = action.text;
      field.dispatchEvent(new Event('input', { bubbles: true }));
    } else if (action.key) {
      window.dispatchEvent(new KeyboardEvent('keydown', { key: action.key }));
    } else if (action.mousedown) {
      find(action.mousedown).dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    } else {
      throw new Error(`unknown action ${JSON.stringify(action)}`);
    }
    await tick();
  }
  // The page writes in effects, which run in a task after the next frame.
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
  return {
    writes: window.__storageWrites.splice(0),
    page: document.querySelector('.breadcrumbs b')?.textContent ?? null,
  };
}

const isMissingIcon = (message) => message.location().url.endsWith('/favicon.ico');

/** Drives one page, collecting its errors, confirmation boxes and storage writes. */
export class PageWalk {
  constructor(page) {
    this.page = page;
    this.errors = [];
    this.asked = [];
    /** Every write so far, each with the label of its step. */
    this.writes = [];
    /** How the next confirmation box is answered. */
    this.accept = false;
    page.on('pageerror', (error) => this.errors.push(`uncaught ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error' && !isMissingIcon(message)) this.errors.push(`console: ${message.text()}`);
    });
    // Links open tabs; closing them keeps the page in front, where it draws.
    page.on('popup', (tab) => tab.close());
    page.on('dialog', (dialog) => {
      this.asked.push(`${dialog.type()}: ${dialog.message()}`);
      return this.accept ? dialog.accept() : dialog.dismiss();
    });
  }

  /**
   * Runs the actions as one step that may write the stored values named in
   * `may` and no other; resolves to the writes, the title of the page
   * shown and the confirmation boxes asked.
   */
  async step(label, may, actions) {
    const asked = this.asked.length;
    const result = await this.page.evaluate(runActions, actions);
    assert.deepEqual(this.errors, [], `${label}: the page reported errors`);
    for (const write of result.writes) {
      this.writes.push({ ...write, label });
      const name = STORED_NAMES.find((stored) => storedKey(stored) === write.key);
      assert.ok(write.method === 'setItem' && may.includes(name), `${label}: ${write.method} on ${write.key}`);
      assert.doesNotThrow(() => JSON.parse(write.value), `${label}: wrote text that is not JSON to ${write.key}`);
    }
    return { ...result, asked: this.asked.slice(asked) };
  }

  /** A step behind a confirmation box: once cancelled (writing nothing), then answered `accept`. */
  async confirmed(label, may, actions, accept) {
    for (const answer of accept ? [false, true] : [false]) {
      this.accept = answer;
      const { asked } = await this.step(answer ? label : `${label}, cancelled`, answer ? may : [], actions);
      assert.equal(asked.length, 1, `${label}: no confirmation box`);
    }
    this.accept = false;
  }

  count(selector) {
    return this.page.evaluate((found) => document.querySelectorAll(found).length, selector);
  }

  value(selector) {
    return this.page.evaluate((found) => document.querySelector(found).value, selector);
  }

  texts(selector) {
    return this.page.evaluate((found) => [...document.querySelectorAll(found)].map((node) => node.textContent), selector);
  }
}

/** Takes choices in turn, starting again at the first after the last. */
const taker = (list) => {
  let next = 0;
  return () => list[next++ % list.length];
};

const PAGES = [
  'Overview',
  'Training academy',
  'Video library',
  'Knowledge checks',
  'Team & progress',
  'Service recovery log',
  'Operations playbook',
  'Reports & certificates',
  'Settings',
];
const MODULE_COUNT = 10;
const CONTENT_BUTTONS = '.content button:not(.notice button)';

async function walkFrame(walk) {
  await walk.step('about dialog and menu', [], [
    { press: '.avatar' },
    { press: '.pexo-about a' },
    { press: '.pexo-about .pexo-pill' },
    { press: '.avatar' },
    { key: 'Escape' },
    { press: '.avatar' },
    { mousedown: '.pexo-scrim' },
    { press: '.mobilemenu' },
    { press: '.closemenu' },
    { press: '.sidebarfoot a' },
  ]);
  assert.equal(await walk.count('[role=dialog]'), 0, 'a dialog stayed open');
}

async function walkOverview(walk) {
  const buttons = await walk.count(CONTENT_BUTTONS);
  assert.ok(buttons > 0, 'the overview has no buttons');
  for (let index = 0; index < buttons; index++) {
    const { page } = await walk.step(`overview button ${index}`, [], [{ go: 'Overview' }, { press: CONTENT_BUTTONS, index }]);
    assert.notEqual(page, null, 'the frame is gone');
  }
}

/** Opens the lesson of the module at `index`, answers, submits twice and goes back. */
async function walkLesson(walk, index, choices) {
  await walk.step(`open module ${index}`, [], [{ press: '.modulecard', index }]);
  assert.equal(await walk.count('.backbutton'), 1, `module ${index}: no lesson`);
  const questions = await walk.count('.question');
  const answer = (choose) =>
    Array.from({ length: questions }, (_, question) => choose(question)).filter(({ option }) => option !== null);
  const firstRound = answer((question) => ({ pick: '.question', index: question, option: choices.answer() }));
  await walk.step(`answer module ${index}`, [], firstRound);
  await walk.step(`submit module ${index}`, ['done'], [{ press: '.lessonlayout .primarybutton' }]);
  const secondRound = answer((question) => ({ pick: '.question', index: question, option: choices.answer() ?? 0 }));
  await walk.step(`answer module ${index} again`, [], secondRound);
  await walk.step(`submit module ${index} again`, ['done'], [{ press: '.lessonlayout .primarybutton' }]);
  await walk.step(`leave module ${index}`, [], [{ press: '.backbutton' }]);
}

async function walkAcademy(walk, choices) {
  await walk.step('academy choosers', [], [
    { go: 'Training academy' },
    ...Array.from({ length: 8 }, (_, option) => ({ choose: '.toolbar label:nth-child(2) select', option })),
    { choose: '.toolbar label:nth-child(2) select', option: 0 },
    { choose: '.toolbar label:first-child select', option: choices.learner },
  ]);
  assert.equal(await walk.count('.modulecard'), MODULE_COUNT);
  for (let index = 0; index < MODULE_COUNT; index++) await walkLesson(walk, index, choices);
}

async function walkVideos(walk) {
  const links = await walk.count('.content a');
  await walk.step('video links', [], [
    { go: 'Video library' },
    ...Array.from({ length: links }, (_, index) => ({ press: '.content a', index })),
  ]);
}

async function walkAssessments(walk, choices) {
  await walk.step('knowledge checks learner', [], [
    { go: 'Knowledge checks' },
    { choose: '.toolbar select', option: choices.learner + 1 },
  ]);
  for (let index = 0; index < MODULE_COUNT; index++) {
    await walk.step(`take quiz ${index}`, [], [{ go: 'Knowledge checks' }, { press: '.content .smallbutton', index }]);
    assert.equal(await walk.count('.backbutton'), 1, `take quiz ${index}: no lesson`);
  }
}

/** Presses each row's remove button: cancelled, then accepted as chosen; an accepted one takes exactly its row. */
async function removeEach(walk, what, rows, button, may, choices) {
  for (let index = 0; index < (await walk.count(rows)); ) {
    const before = await walk.count(rows);
    const accept = choices.confirm();
    await walk.confirmed(`remove ${what} ${index}`, may, [{ press: button, index }], accept);
    assert.equal(await walk.count(rows), accept ? before - 1 : before, `remove ${what} ${index}: rows left`);
    if (!accept) index++;
  }
}

async function walkTeam(walk, choices) {
  await walk.step('team', [], [{ go: 'Team & progress' }]);
  const rows = await walk.count('.content .lessonrow');
  for (let index = 0; index < rows; index++) {
    const { page } = await walk.step(`select member ${index}`, [], [
      { go: 'Team & progress' },
      { press: '[aria-label^="Select "]', index },
    ]);
    assert.equal(page, 'Reports & certificates');
  }
  await walk.step('team again', [], [{ go: 'Team & progress' }]);
  await removeEach(walk, 'member', '.content .lessonrow', '[aria-label^="Remove "]', ['people', 'done'], choices);
  await walk.step('add nobody', [], [{ type: '#member-name', text: ' ' }, { press: '.content .primarybutton' }]);
  const [name, role] = choices.member;
  await walk.step('type member', [], [
    { type: '#member-name', text: name },
    { type: '#member-role', text: role },
  ]);
  // A one-line field drops line breaks; what it holds is what is added.
  const [nameHeld, roleHeld] = [await walk.value('#member-name'), await walk.value('#member-role')];
  await walk.step('add member', ['people'], [{ press: '.content .primarybutton' }]);
  if (nameHeld.trim() && roleHeld.trim()) {
    assert.equal((await walk.texts('.content .lessonrow .rowgrow b')).at(-1), nameHeld.trim(), 'the new member is not shown');
  }
  if (await walk.count('.notice button')) await walk.step('dismiss notice', [], [{ press: '.notice button' }]);
}

async function walkCases(walk, choices) {
  const [description, action] = choices.incident;
  await walk.step('incident form', [], [
    { go: 'Service recovery log' },
    { choose: '#incident-category', option: choices.category },
    { type: '#incident-description', text: ' ' },
    { press: '.content .primarybutton' },
  ]);
  await walk.step('type incident', [], [
    { type: '#incident-description', text: description },
    { type: '#incident-action', text: action },
  ]);
  const [descriptionHeld, actionHeld] = [await walk.value('#incident-description'), await walk.value('#incident-action')];
  await walk.step('log incident', ['cases'], [{ press: '.content .primarybutton' }]);
  if (descriptionHeld.trim() && actionHeld.trim()) {
    assert.equal((await walk.texts('.case p'))[0], `Issue: ${descriptionHeld.trim()}`, 'the new case is not shown');
  }
  const toggles = '.case .smallbutton';
  for (let index = 0; index < (await walk.count(toggles)); index++) {
    const before = await walk.texts(toggles);
    await walk.step(`toggle case ${index}`, ['cases'], [{ press: toggles, index }]);
    const after = await walk.texts(toggles);
    assert.deepEqual(
      after.map((text, other) => text === before[other]),
      before.map((_, other) => other !== index),
      `toggle case ${index}: not exactly that case changed`,
    );
  }
  await removeEach(walk, 'case', '.case', '.case .danger', ['cases'], choices);
}

async function walkPlaybook(walk) {
  const ticks = await walk.count('.checkline input');
  await walk.step('playbook', [], [
    { go: 'Operations playbook' },
    ...Array.from({ length: ticks }, (_, index) => ({ press: '.checkline input', index })),
    { press: '.printpanel button', index: 0 },
    { press: '.printpanel button', index: 1 },
  ]);
}

async function walkReports(walk) {
  await walk.step('reports', [], [{ go: 'Reports & certificates' }]);
  const learners = await walk.count('.toolbar option');
  for (let option = 0; option < Math.max(learners, 1); option++) {
    await walk.step(`report of learner ${option}`, [], [
      { choose: '.toolbar select', option },
      { press: '.toolbar .outlinebutton' },
    ]);
    if (await walk.count('.certificate button')) {
      await walk.step(`certificate of learner ${option}`, [], [{ press: '.certificate button' }]);
    }
  }
}

/** Resolves to the business name as the field holds it. */
async function walkSettings(walk, choices) {
  await walk.step('settings', [], [{ go: 'Settings' }]);
  await walk.step('business name', ['business'], [{ type: '#settings-business', text: choices.business }]);
  await walk.step('business type', ['industry'], [{ choose: '#settings-industry', option: choices.industry }]);
  await walk.step('export backup', [], [{ press: '.settingspanel .outlinebutton', index: 0 }]);
  await walk.confirmed('reset', ['done', 'cases'], [{ press: '.settingspanel .outlinebutton', index: 1 }], true);
  return walk.value('#settings-business');
}

/**
 * Walks every page with the user's choices: `learner`, `category` and
 * `industry` (option numbers), `answers` (option numbers, null to leave a
 * question open), `confirms` (whether to accept each box after cancelling
 * it), `member` and `incident` (the two texts typed) and `business`.
 */
export async function walkEveryPage(walk, choices) {
  const taken = { ...choices, answer: taker(choices.answers), confirm: taker(choices.confirms) };
  await walkFrame(walk);
  await walkOverview(walk);
  await walkAcademy(walk, taken);
  await walkVideos(walk);
  await walkAssessments(walk, taken);
  await walkTeam(walk, taken);
  await walkCases(walk, taken);
  await walkPlaybook(walk);
  await walkReports(walk);
  const business = await walkSettings(walk, taken);
  for (const title of PAGES) {
    const { page } = await walk.step(`back on ${title}`, [], [{ go: title }]);
    assert.equal(page, title);
    if (title === 'Overview') {
      const [snapshot] = await walk.texts('.sectionhead p');
      assert.equal(snapshot, `A snapshot of your customer service program at ${business}.`, 'the business name typed');
    }
  }
}
