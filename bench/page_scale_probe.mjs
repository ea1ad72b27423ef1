// The page's side of the growth benchmark: one step run inside the page, in
// Chromium and in the application's web view alike. `pageStep` is sent as
// source text, so it uses nothing from outside itself.

/**
 * The script text (a promise) that empties the page's storage and stores
 * `stored` (key names to JSON texts). It first lets the page's writes that
 * are due run (the page writes a change, and what it read at its first
 * drawing, after the next frame), so that none of them lands on top.
 */
export const storeScript = (stored) => `(async () => {
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
  localStorage.clear();
  for (const [name, text] of ${JSON.stringify(Object.entries(stored))}) localStorage.setItem('qm-hostcraft-' + name, text);
})()`;

/** The script text that runs `step` in the page and resolves to its answer. */
export const stepScript = (step) => `(${pageStep.toString()})(${JSON.stringify(step)})`;

/** How long a session waits for a step's answer before it gives up on the page. */
export const stepBoundMs = () => 30000;

// Steps and their answers:
//   { kind: 'go', title }               presses the sidebar entry with that title
//   { kind: 'click', selector, text? }  presses the first match (with that text)
//   { kind: 'type', selector }          types one letter into the field
//     answer { nextFrameMs }: from the action to the end of the next frame
//     drawn. With `watch`, a heartbeat starts with the action and runs until
//     the page has settled.
//   { kind: 'settle' }                  waits (up to 10 s) until nothing in the
//     document has changed for five frames and 250 ms (the page builds long
//     lists a part a frame); answers { settled, blockedMs }, the
//     heartbeat's longest stretch in which the page ran nothing else, from the
//     action until now (null without a heartbeat).
//   { kind: 'fill', fields }            sets the fields' texts, not timed
//   { kind: 'scroll', at, by, frames }  jumps to `at` (0 to 1) of the scroll
//     range, then scrolls `by` pixels a frame, turning back at either end;
//     answers { frameMs: [...] }
async function pageStep(step) {
  const afterFrame = () =>
    new Promise((resolve) =>
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now());
        channel.port2.postMessage(null);
      }),
    );
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  const find = (selector, text) => {
    const found = [...document.querySelectorAll(selector)].find(
      (el) => text === undefined || el.textContent.trim() === text,
    );
    if (!found) throw new Error(`nothing matches ${selector} ${text ?? ''}`);
    return found;
  };
  const typeInto = (field, text) => {
    field.value = text;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  };

  if (step.kind === 'fill') {
    for (const [selector, text] of Object.entries(step.fields)) typeInto(find(selector), text);
    await afterFrame();
    return {};
  }

  if (step.kind === 'settle') {
    const start = performance.now();
    let changed = start;
    let quietFrames = 0;
    const observer = new MutationObserver(() => {
      changed = performance.now();
      quietFrames = 0;
    });
    observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    // A list built a part a frame changes the document in every frame: five
    // frames in a row without a change, and 250 ms, mean it is done.
    while ((quietFrames < 5 || performance.now() - changed < 250) && performance.now() - start < 10000) {
      await afterFrame();
      quietFrames += 1;
    }
    observer.disconnect();
    if (quietFrames < 5 || performance.now() - changed < 250) return { settled: false };
    const beat = window.pexoBenchBeat;
    window.pexoBenchBeat = null;
    if (beat) beat.running = false;
    return { settled: true, blockedMs: beat ? beat.longest : null };
  }

  if (step.kind === 'scroll') {
    const range = document.documentElement.scrollHeight - window.innerHeight;
    window.scrollTo(0, Math.round(range * step.at));
    await afterFrame();
    const frameMs = [];
    let last = await new Promise(requestAnimationFrame);
    let by = step.by;
    while (frameMs.length < step.frames) {
      const before = window.scrollY;
      window.scrollBy(0, by);
      if (window.scrollY === before) {
        by = -by;
        window.scrollBy(0, by);
      }
      const now = await new Promise(requestAnimationFrame);
      frameMs.push(now - last);
      last = now;
    }
    return { frameMs };
  }

  const act = {
    go: () => find('.navitem', step.title).click(),
    click: () => find(step.selector, step.text).click(),
    type: () => {
      const field = find(step.selector);
      typeInto(field, `${field.value}x`);
    },
  }[step.kind];
  if (!act) throw new Error(`no step ${step.kind}`);

  const start = performance.now();
  if (step.watch) {
    const beat = { longest: 0, last: start, running: true };
    const tick = () => {
      const now = performance.now();
      beat.longest = Math.max(beat.longest, now - beat.last);
      beat.last = now;
      if (beat.running) setTimeout(tick, 0);
    };
    window.pexoBenchBeat = beat;
    setTimeout(tick, 0);
  }
  act();
  return { nextFrameMs: (await afterFrame()) - start };
}
