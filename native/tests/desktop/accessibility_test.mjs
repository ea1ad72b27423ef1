// What a screen reader finds: the application's shell and host
// (pexo-bridge-driver) on a private X server, in a D-Bus session of its own
// with the AT-SPI bus, its window read through AT-SPI. On each of the nine
// pages, opened from the sidebar, in a lesson, in the About and Help dialogs,
// on the status line and in the toast, every line of text the page draws
// (its own innerText) must be found in the tree, and nothing decorative.
//
//   node accessibility_test.mjs DRIVER PYTHON AT_SPI_BUS_LAUNCHER
//
// PYTHON is an interpreter with pyatspi.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { MODULE_IDS, scoresFor } from '../../../web/tests/e2e/workspace.mjs';
import { startAccessibilityBus } from './accessibility_bus.mjs';
import {
  appEnvironment, check, equal, GUARD_MS, runChecks, sleep, startDisplay, summary, until,
} from './driver_session.mjs';
import { normalise, unreadLines } from './tree_lines.mjs';
import { startApp } from './workspace_app.mjs';

const [driverPath, python, launcher] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-accessibility-'));
const treeScript = path.join(path.dirname(new URL(import.meta.url).pathname), 'atspi_tree.py');
const run = promisify(execFile);

// The first learner certified, an open and a resolved incident.
const WORKSPACE_IN_USE = {
  done: scoresFor('p1', MODULE_IDS.map(() => 100)),
  cases: [
    { id: 'c1', category: 'Delay', description: 'Mains came late.', action: 'Call ahead.', status: 'Open',
      created: '3/2/2026' },
    { id: 'c2', category: 'Billing', description: 'Charged twice.', action: 'Refunded.', status: 'Resolved',
      created: '3/1/2026' },
  ],
};

// The functions below run in the page.

function store(values) {
  for (const [name, value] of Object.entries(values)) {
    localStorage.setItem(`qm-hostcraft-${name}`, JSON.stringify(value));
  }
}

const sidebarTitles = () => [...document.querySelectorAll('.navitem')].map((button) => button.textContent);

// Opens a page from the sidebar; true once it is drawn.
async function openPage(title) {
  [...document.querySelectorAll('.navitem')].find((button) => button.textContent === title).click();
  for (let i = 0; i < 100 && document.querySelector('.breadcrumbs b').textContent !== title; i += 1) {
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return document.querySelector('.breadcrumbs b').textContent === title;
}

// The lines of text drawn in `selector`, each without the texts of the
// elements hidden from assistive technology, and those texts apart.
function drawnLines(selector) {
  const lines = (element) => (element.innerText ?? element.textContent).split('\n')
    .map((line) => line.replace(/\s+/g, ' ').trim()).filter(Boolean);
  const root = document.querySelector(selector);
  const hidden = [...root.querySelectorAll('[aria-hidden="true"]')].flatMap(lines);
  const withoutHidden = (line) => hidden.reduce((rest, text) => ` ${rest} `.replace(` ${text} `, ' ').trim(), line);
  return { shown: lines(root).map(withoutHidden).filter(Boolean), hidden };
}

async function addMember(name, role) {
  for (const [id, text] of [['member-name', name], ['member-role', role]]) {
    const field = document.getElementById(id);
    field.value = text;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }
  await new Promise((resolve) => setTimeout(resolve));  // the button adds what the last drawing holds
  [...document.querySelectorAll('.primarybutton')].find((b) => b.textContent.trim() === 'Add team member').click();
}

async function submitFirstOptions() {
  for (const question of document.querySelectorAll('.question')) question.querySelector('input').click();
  await new Promise((resolve) => setTimeout(resolve));  // the button submits what the last drawing holds
  document.querySelector('.lessonlayout .primarybutton').click();
}

const textOf = (selector) => document.querySelector(selector)?.textContent ?? null;

async function main() {
  const display = await startDisplay();
  const runtime = path.join(work, 'runtime');
  fs.mkdirSync(runtime, { mode: 0o700 });
  const busEnv = await startAccessibilityBus(launcher, { ...appEnvironment(work, display), XDG_RUNTIME_DIR: runtime });
  const app = await startApp(driverPath, busEnv);
  const inPage = (fn, ...args) => app.evaluate(`return (${fn})(...${JSON.stringify(args)});`);
  const readTree = async () => JSON.parse((await run(python, [treeScript], { env: busEnv, maxBuffer: 1 << 26 })).stdout);

  // Waits until every drawn line of `selector` is in the tree, then checks
  // that no hidden text and no image made it there.
  const readable = async (selector) => {
    const { shown, hidden } = await inPage(drawnLines, selector);
    const deadline = Date.now() + GUARD_MS;
    let nodes;
    for (;;) {
      nodes = await readTree();
      const missing = unreadLines(shown, nodes);
      if (missing.length === 0) break;
      if (Date.now() > deadline) throw new Error(`not in the accessibility tree: ${JSON.stringify(missing)}`);
      await sleep(100);
    }
    const texts = nodes.map((node) => normalise(`${node.name} ${node.text}`));
    equal(hidden.filter((text) => texts.some((held) => held.includes(text))), [], 'hidden texts in the tree');
    equal(nodes.filter((node) => node.role === 'image').length, 0, 'images in the tree');
  };

  // True once `text` is in the tree inside a live region.
  const announced = async (text) => {
    const live = (await readTree()).filter((node) => node.live !== '');
    return unreadLines([normalise(text)], live).length === 0;
  };

  const pages = await inPage(sidebarTitles);
  equal(pages.length, 9, 'pages in the sidebar');
  for (const [workspace, values] of [['a new workspace', null], ['a workspace in use', WORKSPACE_IN_USE]]) {
    if (values) {
      await app.run(`(${store})(${JSON.stringify(values)}); location.reload(); true`);
      await app.nextEvent((e) => e.event === 'loaded');
    }
    for (const title of pages) {
      await check(`the ${title} page of ${workspace}, opened from the sidebar, can be read`, async () => {
        await until(() => inPage(openPage, title), `the ${title} page`);
        await readable('body');
      });
    }
  }

  await check('an open lesson can be read, and so can its result', async () => {
    await inPage(openPage, 'Overview');
    await app.evaluate("document.querySelector('.lessonrow').click();");
    await until(() => app.evaluate("return !!document.querySelector('.lessonlayout');"), 'the lesson');
    await readable('body');
    await inPage(submitFirstOptions);
    await until(() => app.evaluate("return !!document.querySelector('.lessonlayout .result');"), 'the result');
    await readable('body');
  });

  await check('the About dialog can be read', async () => {
    await app.evaluate("document.querySelector('.avatar').click();");
    await until(async () => (await inPage(textOf, '.pexo-about-ver')) === 'Version 1.0.0', 'the About dialog');
    await readable('.pexo-sheet');
    await app.evaluate("document.querySelector('.pexo-about .pexo-pill').click();");
  });

  await check('the Help dialog from the menu can be read', async () => {
    await until(async () => {
      await app.emit('main', 'pexo-menu', 'help');
      return (await inPage(textOf, '.pexo-help')) !== null;
    }, 'the Help dialog');
    await readable('.pexo-sheet');
    await app.evaluate("document.querySelector('.pexo-help .pexo-pill').click();");
  });

  await check('the status line tells that a team member was added, in a live region', async () => {
    await inPage(openPage, 'Team & progress');
    await inPage(addMember, 'Dale Orwin', 'Host');
    const message = await until(() => inPage(textOf, '.notice'), 'the status line');
    equal(message, 'Team member added.', 'status line');
    await until(() => announced(message), 'the message in the tree');
    await readable('body');
  });

  await check('a notice from the shell shows as a toast that can be read, in a live region', async () => {
    // The toast goes after 4.5 s; should the tree be read too late, the
    // next, different notice shows it again.
    for (let attempt = 1; ; attempt += 1) {
      const text = `Spread across ${attempt + 1} displays.`;
      const shows = async () => (await inPage(textOf, '.pexo-toast')) === text;
      await app.emit('main', 'pexo-notice', text);
      await until(shows, 'the toast');
      const seen = await until(async () => ((await announced(text)) ? 'seen' : !(await shows()) && 'gone'),
        'the toast in the tree');
      if (seen === 'seen') break;
      if (attempt === 3) throw new Error('the toast went each time before the tree was read');
    }
  });

  return summary();
}

runChecks(main, work);
