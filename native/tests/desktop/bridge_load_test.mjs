// The bridge under load and under bad calls, in the real web view: the
// application's shell and host (pexo-bridge-driver) on a private X server.
// A burst of calls gets one reply each, in order; huge, deeply nested,
// ill-formed and unreadable calls end in an error reply or a refusal, and
// the page and the host go on answering.
//
//   node bridge_load_test.mjs DRIVER
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  appEnvironment, check, equal, runChecks, startDisplay, startDriver, summary,
} from './driver_session.mjs';

const [driverPath] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'pexo-bridge-load-'));
const BURST = 10000;
// The burst is checked for its replies, not timed: under the sanitizers on a
// slow machine it can take longer than a single call's guard.
const BURST_GUARD_MS = 180000;

// The outcome of a call as text: the value, or "error: " and the reason.
const OUTCOME = `const outcome = (promise) => promise.then((v) => v, (e) => 'error: ' + e);`;

// Sends a message through the page's relay exactly as given, as a page
// script could, and waits for the reply to the call id it names.
const RAW_CALL = `
  const raw = (detail, id) => new Promise((resolve) => {
    const listener = (event) => {
      const reply = JSON.parse(event.detail);
      if (reply.id !== id) return;
      removeEventListener('pexo:reply', listener);
      resolve(reply);
    };
    addEventListener('pexo:reply', listener);
    dispatchEvent(new CustomEvent('pexo:call', { detail }));
  });`;

async function main() {
  process.env.DISPLAY = await startDisplay();
  const tool = path.join(work, 'open-tool');
  fs.writeFileSync(tool, '#!/bin/sh\n');
  fs.chmodSync(tool, 0o755);
  const app = startDriver(driverPath, [tool], appEnvironment(work, process.env.DISPLAY));
  await app.nextEvent((e) => e.event === 'loaded');
  const page = app.evaluate;
  const stillAnswers = async () =>
    equal(await page("return await window.__pexoHost.invoke('app:version', {});"), '1.0.0', 'a call afterwards');

  await check(`${BURST} calls in one burst get exactly one reply each, in order`, async () => {
    const report = await page(`
      // The bridge's own ids of the burst's calls, seen as they leave;
      // replies to the page's own calls are not counted.
      const sent = new Set();
      const onCall = (event) => sent.add(JSON.parse(event.detail).id);
      const replies = [];
      const onReply = (event) => {
        const { id } = JSON.parse(event.detail);
        if (sent.has(id)) replies.push(id);
      };
      addEventListener('pexo:reply', onReply);
      const expected = (i) => [\`1.0.0\`, 'error: Only web links can be opened.', \`error: command no_such_\${i} not found\`][i % 3];
      const call = (i) => [
        () => window.__pexoHost.invoke('app:version', {}),
        () => window.__pexoHost.invoke('open_url', { url: 'ftp://host/' + i }),
        () => window.__pexoHost.invoke('no_such_' + i, {}),
      ][i % 3]();
      const settled = [];
      const calls = [];
      addEventListener('pexo:call', onCall);
      for (let i = 0; i < ${BURST}; i += 1) {
        calls.push(call(i).then((v) => v, (e) => 'error: ' + e).then((outcome) => settled.push([i, outcome])));
      }
      removeEventListener('pexo:call', onCall);
      await Promise.all(calls);
      removeEventListener('pexo:reply', onReply);
      const ids = new Set(replies);
      return {
        sent: sent.size,
        replies: replies.length,
        distinct: ids.size,
        increasing: replies.every((id, k) => k === 0 || id > replies[k - 1]),
        inOrder: settled.every(([i], k) => i === k),
        wrong: settled.filter(([i, outcome]) => outcome !== expected(i)).slice(0, 3),
      };`, 'main', BURST_GUARD_MS);
    equal(report, { sent: BURST, replies: BURST, distinct: BURST, increasing: true, inOrder: true, wrong: [] }, 'burst');
    await stillAnswers();
  });

  await check('a megabyte argument is answered with an error', async () => {
    const errors = await page(`${OUTCOME}
      const huge = 'a'.repeat(1 << 20);
      return [await outcome(window.__pexoHost.invoke('open_url', { url: huge })),
              await outcome(window.__pexoHost.invoke('open_url', { url: 'https://' + huge }))];`);
    equal(errors, ['error: Only web links can be opened.', 'error: Argument list too long'], 'errors');
    await stillAnswers();
  });

  await check('10,000 and 1,000,000 levels of nested arrays are refused by the host', async () => {
    const outcomes = await page(`${OUTCOME}${RAW_CALL}
      let nested = [];
      for (let i = 0; i < 10000; i += 1) nested = [nested];
      const deep = (levels) => '['.repeat(levels) + ']'.repeat(levels);
      return [await outcome(window.__pexoHost.invoke('open_url', { url: nested })),
              (await raw('{"id":-1,"cmd":"app:version","args":' + deep(1000000) + '}', -1)).value];`);
    const refusal = 'the host cannot read this call: the call nests deeper than 128 levels';
    equal(outcomes, [`error: ${refusal}`, refusal], 'outcomes');
    await stillAnswers();
  });

  await check('text that cannot be UTF-8 and bytes that are not text are refused', async () => {
    const errors = await page(`${OUTCOME}
      return [await outcome(window.__pexoHost.invoke('open_url', { url: 'https://x/\\uD800' })),
              await outcome(window.__pexoHost.invoke('open_url', new Uint8Array([0xff, 0xfe, 0xc3])))];`);
    equal(errors, ['error: the host cannot read this call: the call is not JSON',
      'error: command open_url: argument "url" cannot be read: the call carried raw bytes, not JSON'], 'errors');
    await stillAnswers();
  });

  await check('messages that are not JSON calls end in an error reply, or the relay drops them', async () => {
    const replies = await page(`${RAW_CALL}
      dispatchEvent(new CustomEvent('pexo:call', { detail: { cmd: 'app:version' } }));  // not text: dropped
      return [await raw('not json', null), await raw('{"id":-2}', -2), await raw('{"id":-3,"cmd":7}', -3),
              await raw('{"id":-4,"cmd":"open_url","args":{"url":"https://x"', null)];`);
    const unreadable = (id, why) => ({ id, ok: false, value: `the host cannot read this call: ${why}` });
    equal(replies, [unreadable(null, 'the call is not JSON'), unreadable(-2, 'the call names no command'),
      unreadable(-3, 'the call names no command'), unreadable(null, 'the call is not JSON')], 'replies');
    await stillAnswers();
  });

  return summary();
}

runChecks(main, work);
