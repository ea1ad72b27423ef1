// The page-to-shell bridge in the real web view: the shell and host of the
// application (pexo-bridge-driver) on a private X server, with a fake open
// tool, a foreign web server and a home folder of the test's own.
//
//   node bridge_test.mjs DRIVER SCREENSHOT_DIR
import { execFileSync } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {
  appEnvironment, check, equal, runChecks, startDisplay, startDriver, summary, until, xdotool,
} from './driver_session.mjs';

const [driverPath, shots] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bridge-'));
const downloads = path.join(work, 'home', 'Downloads');
fs.mkdirSync(shots, { recursive: true });
// Records the arguments of every start, one file per start.
function writeFakeOpenTool() {
  const tool = path.join(work, 'fake-open');
  fs.writeFileSync(tool, '#!/bin/sh\nout="$0.$$"\nprintf \'%s\\0\' "$@" > "$out.tmp" && mv "$out.tmp" "$out.args"\n');
  fs.chmodSync(tool, 0o755);
  return {
    path: tool,
    starts: () =>
      fs
        .readdirSync(work)
        .filter((name) => name.endsWith('.args'))
        .map((name) => fs.readFileSync(path.join(work, name), 'utf8').split('\0').slice(0, -1)),
    forget: () => {
      for (const name of fs.readdirSync(work)) if (name.endsWith('.args')) fs.rmSync(path.join(work, name));
    },
  };
}

async function startForeignServer() {
  const requests = [];
  const server = http.createServer((request, response) => {
    requests.push(request.url);
    response.setHeader('content-type', 'text/html');
    response.end('<p>a page from elsewhere</p>');
  });
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  return { url: `http://127.0.0.1:${server.address().port}/`, requests, close: () => server.close() };
}

// Keeps a screenshot of the window once it shows more than a plain background.
async function waitUntilDrawn(window, name) {
  const file = path.join(shots, name);
  await until(() => {
    execFileSync('import', ['-window', window, file], { stdio: 'ignore' });
    return Number(execFileSync('convert', [file, '-format', '%k', 'info:']).toString()) > 8;
  }, `a drawn ${name}`);
}

// In a frame of the page: calls through the relay as the page's bridge would,
// and reports the replies.
const FRAME_CALLS = `
  const calls = [
    { id: 1, cmd: 'app:version', args: {} },
    { id: 2, cmd: 'event:listen', args: { event: 'pexo-menu', target: { kind: 'Any' }, handler: 1 } },
    { id: 3, cmd: 'open_url', args: { url: 'https://example.com/from-a-frame' } },
  ];
  const replies = [];
  addEventListener('pexo:reply', (e) => {
    replies.push(JSON.parse(e.detail));
    if (replies.length === calls.length) parent.postMessage({ bridge: typeof window.__pexoHost, replies }, '*');
  });
  for (const call of calls) dispatchEvent(new CustomEvent('pexo:call', { detail: JSON.stringify(call) }));
`;

async function main() {
  process.env.DISPLAY = await startDisplay();
  const env = appEnvironment(work, process.env.DISPLAY);
  const openTool = writeFakeOpenTool();
  const foreign = await startForeignServer();
  const app = startDriver(driverPath, [openTool.path], env);
  const page = app.evaluate;

  await check('the embedded page loads in "main" with the bridge object', async () => {
    const loaded = await app.nextEvent((e) => e.event === 'loaded');
    equal(loaded.uri, 'pexo://app/index.html', 'page address');
    equal(await page("return [typeof window.__pexoHost, typeof window.__pexoListeners];"), ['object', 'object'],
      'bridge objects');
    equal(await page('return typeof window.webkit?.messageHandlers?.pexo;'), 'undefined',
      'the host\'s message handler seen from the page');
  });
  const mainWindow = xdotool('search', '--sync', '--onlyvisible', '--name', '^PEXO Hostcraft$').split('\n')[0];

  await check('app:version answers the application version', async () => {
    equal(await page("return await window.__pexoHost.invoke('app:version', {});"), '1.0.0', 'version');
  });

  await check('built-in queries answer from the real window; others say they are not implemented', async () => {
    const answers = await page(`
      const ask = (cmd, args = {}) => window.__pexoHost.invoke(cmd, args).then((v) => v, (e) => 'error: ' + e);
      return [await ask('window:title'), await ask('window:is-visible'), await ask('window:is-maximized'),
              await ask('window:inner-size'), await ask('webview:webview-size'),
              typeof (await ask('window:inner-position')).x, await ask('path:join', { paths: ['a', 'b'] }),
              await ask('menu:new'), await ask('window:close')];`);
    equal(answers.slice(0, 7), ['PEXO Hostcraft', true, false, { width: 1450, height: 900 },
      { width: 1450, height: 900 }, 'number', 'a/b'], 'answers');
    equal(answers[7], 'error: command menu:new is not implemented by this host', 'not implemented');
    equal(answers[8], 'error: command window:close not allowed in window "main"', 'refused');
  });

  await check('the inner position and size are the page\'s area, below the menu bar in the window', async () => {
    const [area, inner, innerSize, outer, outerSize] = await page(`
      const ask = (cmd) => window.__pexoHost.invoke(cmd, {});
      return [{ width: innerWidth, height: innerHeight }, await ask('window:inner-position'),
              await ask('window:inner-size'), await ask('window:outer-position'), await ask('window:outer-size')];`);
    equal(innerSize, area, 'inner size against the page\'s own');
    equal(inner.x, outer.x, 'left edges');
    equal(inner.y + innerSize.height, outer.y + outerSize.height, 'bottom edges');
    if (!(inner.y > outer.y)) throw new Error(`the page starts at ${inner.y}, the window at ${outer.y}`);
  });

  await check('a script that throws is answered with its error, and the next one runs', async () => {
    const thrown = await page("throw new TypeError('no such thing');").then(() => 'answered', (e) => e.message);
    if (!thrown.includes('no such thing')) throw new Error(thrown);
    equal(await page('return 2;'), 2, 'next answer');
  });

  await check('the page subscribes to pexo-menu and an emitted event reaches it as a string', async () => {
    const id = await page(`
      window.__heard = [];
      const handler = window.__pexoHost.registerCallback((record) => window.__heard.push(record));
      window.__menuId = await window.__pexoHost.invoke('event:listen',
        { event: 'pexo-menu', target: { kind: 'Any' }, handler });
      return window.__menuId;`);
    if (typeof id !== 'number') throw new Error(`event id ${id}`);
    await app.emit('main', 'pexo-menu', 'help');
    const heard = await until(() => page('return window.__heard.length ? window.__heard : null;'), 'the event');
    equal(heard, [{ event: 'pexo-menu', id, payload: 'help' }], 'event record');
    await until(() => page("return !!document.querySelector('.pexo-help');"), 'the Help dialog');
    await waitUntilDrawn(mainWindow, 'bridge-help-from-event.png');
    await page("document.querySelector('.pexo-help .pexo-pill').click();");
  });

  await check('after unsubscribing, the handler hears nothing while the page still gets events', async () => {
    await page(`
      window.__pexoListeners.unregister('pexo-menu', window.__menuId);
      await window.__pexoHost.invoke('event:unlisten', { event: 'pexo-menu', eventId: window.__menuId });
      window.__heard = [];`);
    await app.emit('main', 'pexo-menu', 'about');
    const version = await until(() => page("return document.querySelector('.pexo-about-ver')?.textContent;"),
      'the About dialog');
    equal(version, 'Version 1.0.0', 'About version');
    equal(await page('return window.__heard;'), [], 'events heard after unlisten');
  });

  await check('a panel opened from the page is announced and its page may call the host', async () => {
    await page(`
      window.__opened = [];
      const handler = window.__pexoHost.registerCallback((record) => window.__opened.push(record.payload));
      await window.__pexoHost.invoke('event:listen',
        { event: 'pexo-panel-opened', target: { kind: 'Any' }, handler });
      return await window.__pexoHost.invoke('open_panel', { which: 'looks' });`);
    equal(await until(() => page('return window.__opened.length ? window.__opened : null;'), 'the announcement'),
      ['looks'], 'announced panels');
    const inPanel = (body) => app.evaluate(body, 'panel-looks');
    await until(() => inPanel('return typeof window.__pexoHost === "object";'), 'the bridge in the panel');
    equal(await inPanel(`
      const host = window.__pexoHost;
      return [await host.invoke('app:version', {}),
              typeof await host.invoke('event:listen', { event: 'pexo-menu', target: { kind: 'Any' }, handler: 1 })];`),
      ['1.0.0', 'number'], 'calls from the panel');
    equal(await page("return await window.__pexoHost.invoke('close_panel', { which: 'looks' });"), null, 'close');
    await until(() => inPanel('return 1;').then(() => false, () => true), 'the panel to close');
  });

  await check('emitting refuses a bad event name and ignores a label without a window', async () => {
    const refused = await app.emit('main', 'pexo menu', 'about').then(() => 'sent', (e) => e.message);
    if (!refused.includes('invalid event name')) throw new Error(refused);
    equal(await app.emit('panel-none', 'pexo-menu', 'about'), true, 'emit to a missing label');
  });

  await check('the About link opens the maker site through open_url', async () => {
    openTool.forget();
    await page("document.querySelector('.pexo-about a').click();");
    const starts = await until(() => (openTool.starts().length ? openTool.starts() : null), 'the open tool');
    equal(starts, [['https://www.quillmereapps.com']], 'open tool arguments');
    await page("document.querySelector('.pexo-about .pexo-pill').click();");
  });

  await check('open_url hands the exact text to the open tool as one argument', async () => {
    openTool.forget();
    const link = 'https://example.com/find?q=a b&x="1"';
    equal(await page(`return await window.__pexoHost.invoke('open_url', { url: ${JSON.stringify(link)} });`),
      null, 'reply');
    const starts = await until(() => (openTool.starts().length ? openTool.starts() : null), 'the open tool');
    equal(starts, [[link]], 'open tool arguments');
  });

  await check('open_url refuses what is not a web link and an unknown command is not found', async () => {
    openTool.forget();
    const errors = await page(`
      const error = (promise) => promise.then(() => 'resolved', (e) => e);
      return [await error(window.__pexoHost.invoke('open_url', { url: 'file:///etc/passwd' })),
              await error(window.__pexoHost.invoke('Open_url', { url: 'https://x' })),
              await error(window.__pexoHost.invoke('open_url', { url: 5 }))];`);
    equal(errors.slice(0, 2), ['Only web links can be opened.', 'command Open_url not found'], 'errors');
    if (!/open_url.*"url".*expected a string, found number/.test(errors[2])) throw new Error(errors[2]);
    equal(openTool.starts(), [], 'open tool starts');
  });

  await check('calls from frames that are not the top page are all refused', async () => {
    openTool.forget();
    const reports = await page(`
      const frame = (attributes) => new Promise((resolve) => {
        const iframe = document.createElement('iframe');
        const listener = (e) => {
          if (e.source !== iframe.contentWindow) return;
          removeEventListener('message', listener);
          iframe.remove();
          resolve(e.data);
        };
        addEventListener('message', listener);
        Object.assign(iframe, attributes);
        iframe.srcdoc = '<script>' + ${JSON.stringify(FRAME_CALLS)} + '<' + '/script>';
        document.body.append(iframe);
      });
      return [await frame({}), await frame({ sandbox: 'allow-scripts' })];`);
    for (const report of reports) {
      equal(report.bridge, 'undefined', 'bridge object in a frame');
      equal(report.replies.map((r) => r.ok), [false, false, false], 'replies');
      for (const reply of report.replies) if (!reply.value.includes('not allowed')) throw new Error(reply.value);
    }
    equal(openTool.starts(), [], 'open tool starts');
  });

  await check('the page cannot leave the application or open windows', async () => {
    await page(`
      window.open(${JSON.stringify(foreign.url + 'popup')});
      const iframe = document.createElement('iframe');
      iframe.src = ${JSON.stringify(foreign.url + 'frame')};
      document.body.append(iframe);
      location.href = ${JSON.stringify(foreign.url + 'away')};`);
    // Anything that got through would be asked of the server before this answers.
    await page("return await fetch('pexo://app/index.html').then(() => true, () => true);");
    equal(await page('return location.href;'), 'pexo://app/index.html', 'page address');
    equal(foreign.requests, [], 'requests that reached the foreign server');
    const windows = xdotool('search', '--onlyvisible', '--name', '.').split('\n').filter(Boolean);
    equal(windows.length, 1, 'visible windows');
  });

  await check('a download from the page lands in the download folder under its name, never overwriting', async () => {
    const download = (name, text) => page(`
      const url = URL.createObjectURL(new Blob([${JSON.stringify(text)}], { type: 'application/json' }));
      const link = document.createElement('a');
      link.href = url;
      link.download = ${JSON.stringify(name)};
      link.click();
      setTimeout(() => URL.revokeObjectURL(url), 1000);`);
    await download('pexo-hostcraft-backup.json', '{"first":1}');
    const first = await app.nextEvent((e) => e.event.startsWith('download'));
    equal(first, { event: 'downloaded', path: path.join(downloads, 'pexo-hostcraft-backup.json') }, 'first');
    await download('pexo-hostcraft-backup.json', '{"second":2}');
    const second = await app.nextEvent((e) => e.event.startsWith('download'));
    equal(second.path, path.join(downloads, 'pexo-hostcraft-backup (1).json'), 'second');
    equal(fs.readFileSync(first.path, 'utf8'), '{"first":1}', 'first file');
    equal(fs.readFileSync(second.path, 'utf8'), '{"second":2}', 'second file');
  });

  for (const [key, answer] of [['Return', true], ['Escape', false]]) {
    await check(`a confirmation answered with ${key} reaches the page as ${answer}`, async () => {
      await app.run("setTimeout(() => { window.__answer = confirm('Remove this member?'); }); true");
      const dialog = await app.nextEvent((e) => e.event === 'dialog');
      equal(dialog.message, 'Remove this member?', 'question');
      xdotool('windowfocus', mainWindow);
      await waitUntilDrawn(mainWindow, `bridge-confirm-${key}.png`);
      xdotool('key', key);
      equal(await page('return window.__answer;'), answer, 'answer');
    });
  }

  await check('print() reaches the host, which prints the document', async () => {
    const pdf = path.join(work, 'printed.pdf');
    await app.printTo(pdf);
    await app.run('setTimeout(() => print()); true');
    await app.nextEvent((e) => e.event === 'printed');
    const head = fs.readFileSync(pdf).subarray(0, 5).toString();
    equal(head, '%PDF-', 'printed file');
  });

  await check('print() shows the system print dialog', async () => {
    // The answer may only arrive once the dialog is closed: WebKit holds the
    // messages that come in behind the page's print request while it runs.
    const started = app.run('setTimeout(() => print()); true').catch((error) => error.message);
    const dialog = await until(() => {
      try {
        return xdotool('search', '--onlyvisible', '--name', '^Print$');
      } catch {
        return null;
      }
    }, 'the print dialog');
    const printDialog = dialog.split('\n')[0];
    await waitUntilDrawn(printDialog, 'bridge-print-dialog.png');
    xdotool('windowfocus', printDialog);
    xdotool('key', 'Escape');
    equal(await started, true, 'print started');
    equal(await page("return 'the page runs again';"), 'the page runs again', 'page after the dialog');
  });

  foreign.close();
  console.log(`screenshots: ${shots}`);
  return summary();
}

runChecks(main, work);
