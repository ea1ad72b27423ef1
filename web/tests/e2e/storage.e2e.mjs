import assert from 'node:assert/strict';
import { test } from 'node:test';
import { STORED_NAMES, storedKey } from '../hostile/storedTexts.mjs';
import { usePage } from './harness.mjs';
import { PageWalk, recordStorage, walkEveryPage } from './pageWalk.mjs';

const app = usePage();

const KEYS = STORED_NAMES.map(storedKey);

const storedValues = (page) =>
  page.evaluate((keys) => Object.fromEntries(keys.map((key) => [key, localStorage.getItem(key)])), KEYS);

test('a first start writes the five keys with their defaults, in order', async () => {
  const page = await app.open({
    init: () => {
      const setItem = Storage.prototype.setItem;
      window.__writes = [];
      Storage.prototype.setItem = function (key, value) {
        window.__writes.push(key);
        return setItem.call(this, key, value);
      };
    },
  });
  assert.deepEqual(await page.evaluate(() => window.__writes), KEYS);
  assert.deepEqual(await storedValues(page), {
    'qm-hostcraft-people':
      '[{"id":"p1","name":"Robin Ashby","role":"Server","department":"Restaurant"},' +
      '{"id":"p2","name":"Kai Mendel","role":"Host","department":"Restaurant"},' +
      '{"id":"p3","name":"Noor Castell","role":"Associate","department":"Retail"}]',
    'qm-hostcraft-done': '{}',
    'qm-hostcraft-cases': '[]',
    'qm-hostcraft-business': '"Your Business"',
    'qm-hostcraft-industry': '"Restaurant"',
  });
});

test('stored values of the wrong shape leave the page running and are kept', async () => {
  const seeded = {
    'qm-hostcraft-people': '{"p1":"Robin"}',
    'qm-hostcraft-done': '{"p1:welcome":"ninety"}',
    'qm-hostcraft-cases': '[1,"two",null]',
    'qm-hostcraft-business': 'null',
    'qm-hostcraft-industry': '42',
  };
  const page = await app.open({
    init: (values) => {
      for (const [key, value] of Object.entries(values)) localStorage.setItem(key, value);
    },
    initArg: seeded,
  });
  assert.equal(await page.locator('.pill').innerText(), 'Restaurant');
  await page.locator('.navitem', { hasText: 'Settings' }).click();
  assert.equal(await page.locator('.breadcrumbs b').innerText(), 'Settings');
  assert.deepEqual(await storedValues(page), seeded);
});

// Storage that refuses: how each kind of refusal is set up, after the
// workspace is stored and before the page runs.

/** Fills the storage until it refuses one more code unit, then frees `room` of them; once only. */
function fillStorage(room) {
  if (localStorage.getItem('filler-0') !== null) return;
  let count = 0;
  for (let size = 2 ** 20; size >= 1; size = Math.floor(size / 2)) {
    for (;;) {
      try {
        localStorage.setItem(`filler-${count}`, 'f'.repeat(size));
        count++;
      } catch {
        break;
      }
    }
  }
  localStorage.setItem('filler-0', localStorage.getItem('filler-0').slice(room));
}

/**
 * Refuses setItem of the keys in `window.refusedKeys`, or of every key while
 * that is null; it starts as `keys`, and a test may change it once the page
 * runs. A reload starts again from `keys`.
 */
function refuseSetItem(keys = null) {
  window.refusedKeys = keys;
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (window.refusedKeys === null || window.refusedKeys.includes(key)) {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }
    return setItem.call(this, key, value);
  };
}

function denyStorage() {
  Object.defineProperty(window, 'localStorage', {
    get() {
      throw new DOMException('Access is denied for this document.', 'SecurityError');
    },
  });
}

/** An init script: the workspace as a user left it, stored once. */
function storeWorkspace(entries) {
  for (const [key, text] of entries) if (localStorage.getItem(key) === null) localStorage.setItem(key, text);
}

const WORKSPACE = {
  'qm-hostcraft-people':
    '[{"id":"p1","name":"Robin Ashby","role":"Server","department":"Restaurant"},' +
    '{"id":"p7","name":"Dale Orwin","role":"Host","department":"Retail"}]',
  'qm-hostcraft-done': '{"p1:welcome":100,"p7:listen":60}',
  'qm-hostcraft-cases':
    '[{"id":"c1","category":"Delay","description":"Late table","action":"Apologised","status":"Open","created":"6/14/2025"}]',
  'qm-hostcraft-business': '"Harbour Grill"',
  'qm-hostcraft-industry': '"Retail"',
};

/**
 * Everything in the origin's storage, read from a page of the same origin
 * that is not the workspace (so nothing is written and no refusal applies):
 * the workspace keys' texts and the fillers' count and length.
 */
async function storageContents(context) {
  const reader = await context.newPage();
  const address = `${app.url}storage-reader`;
  try {
    await reader.route(address, (route) => route.fulfill({ contentType: 'text/html', body: '' }));
    await reader.goto(address);
    return await reader.evaluate((keys) => {
      const fillers = Object.keys(localStorage).filter((key) => key.startsWith('filler-'));
      return {
        workspace: Object.fromEntries(keys.map((key) => [key, localStorage.getItem(key)])),
        fillers: [fillers.length, fillers.reduce((total, key) => total + localStorage.getItem(key).length, 0)],
      };
    }, Object.keys(WORKSPACE));
  } finally {
    await reader.close();
  }
}

/** Opens the stored workspace with `refuse` set up and storage writes recorded. */
async function openRefusing(refuse, refuseArg, workspace = WORKSPACE) {
  const page = await app.newPage();
  await page.addInitScript(storeWorkspace, Object.entries(workspace));
  if (refuse) await page.addInitScript(refuse, refuseArg);
  await page.addInitScript(recordStorage);
  const walk = new PageWalk(page);
  await app.load(page);
  return walk;
}

const CHOICES = {
  learner: 1,
  category: 2,
  industry: 3,
  answers: [0, 1, 2, null],
  confirms: [false, true],
  member: ['Ann Lee', 'Host'],
  incident: ['Soup was cold', 'Replaced it'],
  business: 'Harbour Grill & Bar',
};

const refused = (writes) => writes.filter((write) => write.refused).length;

// What the status line says of a storage that refuses.
const REFUSED_AT_START =
  'The storage on this computer is full or unavailable, so changes in this session will not be kept. ' +
  'To keep them, export a workspace backup in Settings.';
const NOT_KEPT =
  'This change was not kept: the storage on this computer is full or unavailable. ' +
  'Export a workspace backup in Settings to keep your work.';
const noticeText = async (page) => ((await page.locator('.notice').count()) ? page.locator('.notice span').innerText() : null);

/** Adds a member on the team page; resolves to what the status line then says. */
async function addMember(walk, name) {
  await walk.step(`add ${name}`, ['people'], [
    { go: 'Team & progress' },
    { type: '#member-name', text: name },
    { type: '#member-role', text: 'Host' },
    { press: '.content .primarybutton' },
  ]);
  return noticeText(walk.page);
}

test('a storage that refuses writes: every page works in memory and the stored values stay whole', async (t) => {
  for (const { what, refuse, arg, readable, took, atStart } of [
    {
      what: 'full, filled before the page loads',
      refuse: fillStorage,
      arg: 0,
      readable: true,
      // A full storage still takes a write that does not make it grow,
      // such as writing back what was read.
      took: (writes) => refused(writes) > 0 && refused(writes) < writes.length,
      atStart: null,
    },
    {
      what: 'refusing every setItem',
      refuse: refuseSetItem,
      readable: true,
      took: (writes) => writes.length > 0 && refused(writes) === writes.length,
      atStart: REFUSED_AT_START,
    },
    {
      what: 'denied to the page altogether',
      refuse: denyStorage,
      readable: false,
      took: (writes) => writes.length === 0,
      atStart: REFUSED_AT_START,
    },
  ]) {
    await t.test(what, async () => {
      const walk = await openRefusing(refuse, arg);
      const context = walk.page.context();
      try {
        const before = await storageContents(context);
        const [industry, business] = readable ? ['Retail', 'Harbour Grill'] : ['Restaurant', 'Your Business'];
        assert.equal(await walk.page.locator('.pill').innerText(), industry);
        assert.equal(
          await walk.page.locator('.sectionhead p').innerText(),
          `A snapshot of your customer service program at ${business}.`,
        );
        await walk.step('first drawing', STORED_NAMES, []);
        assert.equal(await noticeText(walk.page), atStart);
        assert.equal(await addMember(walk, 'Bo Tran'), `Team member added. ${NOT_KEPT}`);
        await walk.step('back to the start', [], [{ go: 'Overview' }]);
        await walkEveryPage(walk, CHOICES);
        assert.ok(took(walk.writes), `writes taken: ${walk.writes.map((write) => `${write.key} ${!write.refused}`)}`);

        // A key holds what it held, or else the last write the storage took, whole.
        const expected = { ...WORKSPACE };
        for (const { key, value, refused: notTaken } of walk.writes) if (!notTaken) expected[key] = value;
        assert.deepEqual(await storageContents(context), { workspace: expected, fillers: before.fillers });
      } finally {
        await context.close();
      }
    });
  }
});

test('storage filling up mid-session: what fits is saved, the rest stays in memory, a reload shows what was saved', async () => {
  const walk = await openRefusing(fillStorage, 3000);
  const context = walk.page.context();
  const storedCases = async () => JSON.parse((await storageContents(context)).workspace['qm-hostcraft-cases']);
  try {
    await walk.step('first drawing', STORED_NAMES, []);
    await walk.step('cases', [], [{ go: 'Service recovery log' }]);
    let logged = 0;
    for (let write; !write?.refused; logged++) {
      assert.ok(logged < 10, 'the storage never filled up');
      ({ writes: [write] } = await walk.step(`log incident ${logged}`, ['cases'], [
        { type: '#incident-description', text: `${logged} ${'late '.repeat(120)}` },
        { type: '#incident-action', text: 'called back '.repeat(50) },
        { press: '.content .primarybutton' },
      ]));
      // Refused, the incident is in this session only, and is not told as saved.
      const told = write.refused ? `Service incident logged. ${NOT_KEPT}` : 'Service incident saved locally.';
      assert.equal(await noticeText(walk.page), told, `log incident ${logged}`);
    }
    // All are shown; the storage holds the log as it was before the last one.
    assert.equal(await walk.count('.case'), logged + 1);
    const saved = await storedCases();
    assert.equal(saved.length, logged);
    assert.match(saved[0].description, new RegExp(`^${logged - 2} `));
    const untouched = await storageContents(context);
    for (const name of ['people', 'done', 'business', 'industry']) {
      assert.equal(untouched.workspace[storedKey(name)], WORKSPACE[storedKey(name)], name);
    }
    // A small change still fits, and is told as kept.
    assert.equal(await addMember(walk, 'Bo Tran'), 'Team member added.');
    assert.equal(walk.writes.at(-1).refused, false);

    // Changes that fit are still saved, the shrinking log among them.
    await walk.step('shorter business name', ['business'], [{ go: 'Settings' }, { type: '#settings-business', text: 'Grill' }]);
    await walk.step('team', [], [{ go: 'Team & progress' }]);
    walk.accept = true;
    await walk.step('remove Dale', ['people', 'done'], [{ press: '[aria-label="Remove Dale Orwin"]' }]);
    await walk.step('delete newest case', ['cases'], [{ go: 'Service recovery log' }, { press: '.case .danger' }]);
    assert.ok(walk.writes.slice(-4).every((write) => !write.refused), 'a shrinking write was refused');
    assert.equal((await storedCases()).length, logged);

    await walk.page.reload();
    await walk.page.waitForSelector('.layout');
    await walk.step('drawn again', STORED_NAMES, []);
    assert.match(await walk.page.locator('.sectionhead p').innerText(), /at Grill\.$/);
    await walk.step('cases again', [], [{ go: 'Service recovery log' }]);
    assert.equal(await walk.count('.case'), logged);
    await walk.step('team again', [], [{ go: 'Team & progress' }]);
    assert.deepEqual(await walk.texts('.content .lessonrow .rowgrow b'), ['Robin Ashby', 'Bo Tran']);
  } finally {
    await context.close();
  }
});

test('a two-key change whose second key is refused: the status line names that part alone, or nothing when it was stored already; a reload shows the first', async (t) => {
  const partNotKept = (part) =>
    `Part of this change, to ${part}, was not kept: the storage on this computer is full or unavailable. ` +
    'Export a workspace backup in Settings to keep your work.';
  const PARTS = ['the team roster', 'the quiz scores', 'the service recovery log', 'the business name', 'the business type'];
  for (const { what, workspace, page, names, actions, told, part, after } of [
    {
      what: 'removing a member, the scores refused',
      page: 'Team & progress',
      names: ['people', 'done'],
      actions: [{ press: '[aria-label="Remove Dale Orwin"]' }],
      told: partNotKept('the quiz scores'),
      part: 'the quiz scores',
      after: async (walk, { workspace }) => {
        const [robin] = JSON.parse(WORKSPACE['qm-hostcraft-people']);
        assert.deepEqual(JSON.parse(workspace['qm-hostcraft-people']), [robin]);
        assert.equal(workspace['qm-hostcraft-done'], WORKSPACE['qm-hostcraft-done']);
        assert.deepEqual(await walk.texts('.content .lessonrow .rowgrow b'), ['Robin Ashby']);
      },
    },
    {
      // What was refused is what was stored: nothing was lost, so nothing is told.
      what: 'removing a member without scores, the scores refused',
      workspace: { ...WORKSPACE, 'qm-hostcraft-done': '{"p1:welcome":100}' },
      page: 'Team & progress',
      names: ['people', 'done'],
      actions: [{ press: '[aria-label="Remove Dale Orwin"]' }],
      told: null,
      after: async (walk, { workspace }) => {
        const [robin] = JSON.parse(WORKSPACE['qm-hostcraft-people']);
        assert.deepEqual(JSON.parse(workspace['qm-hostcraft-people']), [robin]);
        assert.equal(workspace['qm-hostcraft-done'], '{"p1:welcome":100}');
        assert.deepEqual(await walk.texts('.content .lessonrow .rowgrow b'), ['Robin Ashby']);
      },
    },
    {
      what: 'resetting training activity with nothing to clear, the incidents refused',
      workspace: { ...WORKSPACE, 'qm-hostcraft-done': '{}', 'qm-hostcraft-cases': '[]' },
      page: 'Settings',
      names: ['done', 'cases'],
      actions: [{ press: '.content .outlinebutton', index: 1 }],
      told: 'Progress and incidents cleared.',
      after: async (walk, { workspace }) => {
        assert.deepEqual([workspace['qm-hostcraft-done'], workspace['qm-hostcraft-cases']], ['{}', '[]']);
      },
    },
    {
      what: 'resetting training activity, the incidents refused',
      page: 'Settings',
      names: ['done', 'cases'],
      actions: [{ press: '.content .outlinebutton', index: 1 }],
      told: `Progress and incidents cleared. ${partNotKept('the service recovery log')}`,
      part: 'the service recovery log',
      after: async (walk, { workspace }) => {
        assert.equal(workspace['qm-hostcraft-done'], '{}');
        assert.equal(workspace['qm-hostcraft-cases'], WORKSPACE['qm-hostcraft-cases']);
        await walk.step('the log', [], [{ go: 'Service recovery log' }]);
        assert.equal(await walk.count('.case'), 1);
      },
    },
  ]) {
    await t.test(what, async () => {
      const walk = await openRefusing(refuseSetItem, [], workspace);
      const context = walk.page.context();
      try {
        await walk.step('first drawing', STORED_NAMES, []);
        await walk.step(page, [], [{ go: page }]);
        const [first, second] = names.map(storedKey);
        await walk.page.evaluate((key) => (window.refusedKeys = [key]), second);
        walk.accept = true;
        const { writes } = await walk.step(what, names, actions);
        walk.accept = false;
        assert.deepEqual(
          writes.map(({ key, refused: notTaken }) => [key, notTaken]),
          [
            [first, false],
            [second, true],
          ],
        );
        const notice = await noticeText(walk.page);
        assert.equal(notice, told);
        for (const other of PARTS.filter((name) => name !== part)) assert.ok(!notice?.includes(other), other);

        await walk.page.reload();
        await walk.page.waitForSelector('.layout');
        await walk.step('drawn again', STORED_NAMES, []);
        assert.equal(await noticeText(walk.page), null);
        await walk.step(`${page} again`, [], [{ go: page }]);
        await after(walk, await storageContents(context));
      } finally {
        await context.close();
      }
    });
  }
});
