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

// How long a session waits for a step's answer before it gives up on the
// page: a list being drawn may take long, anything else is a frame or two.
const STEP_BOUND_MS = 30000;
const LIST_BOUND_MS = 60000;
export const stepBoundMs = (step) => (step.until ? LIST_BOUND_MS : STEP_BOUND_MS);

// Steps and their answers. Every answer has `before`: the heartbeat's longest
// gap from the end of the previous step until this one began (null without a
// heartbeat), the part of the previous step's work left after its frame.
//   { kind: 'go', title }               presses the sidebar entry with that title
//   { kind: 'click', selector, text? }  presses the first match (with that text)
//   { kind: 'type', selector }          types one letter into the field
//     answer { ms, blockedMs, keystrokeMs }: `ms` from the action to the end of
//     the next frame, or with `until: { selector, count }` of the frame in
//     which the count-th item matching the selector is drawn (checked after
//     every frame, walking on from the last item seen, so that a check costs
//     only the new items). With `typing: { selector, paceMs }`, letters are
//     typed into that field at that pace from the action on for as long as
//     the items are being drawn: `keystrokeMs`, each from the moment it was
//     due to the end of the frame that shows it. `watch` starts the heartbeat
//     (a zero-delay timer that re-arms itself) if it is not running;
//     `blockedMs` is its longest gap from the action until `ms`, the longest
//     time the page could not answer.
//   { kind: 'typing', selector, paceMs, count }  types `count` letters at that
//     pace; answers { keystrokeMs }
//   { kind: 'settle' }                  waits until nothing in the document has
//     changed for five frames and 250 ms (long lists are built a part a frame)
//   { kind: 'fill', fields }            sets the fields' texts, not timed
//   { kind: 'scroll', at, by, frames }  jumps to `at` (0 to 1) of the scroll
//     range, then scrolls `by` pixels a frame, turning back at either end;
//     answers { frameMs: [...] }
//   { kind: 'stopBeat' }                stops the heartbeat
async function pageStep(step) {
  const afterFrame = () =>
    new Promise((resolve) =>
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now());
        channel.port2.postMessage(null);
      }),
    );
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
  const pressKey = (selector) => {
    const field = find(selector);
    typeInto(field, `${field.value}x`);
  };

  // The heartbeat's longest gap since the last call, the one still open included.
  const takeBlocked = () => {
    const beat = window.pexoBenchBeat;
    if (!beat) return null;
    const now = performance.now();
    const longest = Math.max(beat.longest, now - beat.last);
    beat.longest = 0;
    beat.last = now;
    return longest;
  };
  const startBeat = () => {
    const beat = { longest: 0, last: performance.now() };
    const tick = () => {
      const now = performance.now();
      beat.longest = Math.max(beat.longest, now - beat.last);
      beat.last = now;
      if (window.pexoBenchBeat === beat) setTimeout(tick, 0);
    };
    window.pexoBenchBeat = beat;
    setTimeout(tick, 0);
  };

  // Letter k is due at start + k x pace and typed when the page takes its
  // timer, as a key pressed then waits for the page; typing ends at the first
  // letter that `goOn(k, due)` refuses. Resolves to the latencies.
  const typeAtPace = ({ selector, paceMs }, start, goOn) =>
    new Promise((resolve, reject) => {
      const latencies = [];
      const shown = [];
      const next = (k) => {
        const due = start + k * paceMs;
        setTimeout(() => {
          if (!goOn(k, due)) {
            Promise.all(shown).then(() => resolve(latencies));
            return;
          }
          try {
            pressKey(selector);
          } catch (error) {
            reject(error);
            return;
          }
          shown.push(afterFrame().then((end) => latencies.push(end - due)));
          next(k + 1);
        }, due - performance.now());
      };
      next(1);
    });

  // Items come in document order, but not always as siblings (a long list
  // may be drawn in blocks): the walk goes on from the last item counted.
  const itemCounter = (selector) => {
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT);
    let last = null;
    let count = 0;
    return () => {
      if (!last?.isConnected) {
        last = document.querySelector(selector);
        count = last ? 1 : 0;
      }
      if (!last) return 0;
      walker.currentNode = last;
      for (let next = walker.nextNode(); next; next = walker.nextNode()) {
        if (next.matches(selector)) {
          count += 1;
          last = next;
        }
      }
      return count;
    };
  };
  const drawn = async ({ selector, count }) => {
    const counted = itemCounter(selector);
    for (;;) {
      const end = await afterFrame();
      if (counted() >= count) return end;
    }
  };

  const before = takeBlocked();

  if (step.kind === 'stopBeat') {
    window.pexoBenchBeat = null;
    return { before };
  }

  if (step.kind === 'fill') {
    for (const [selector, text] of Object.entries(step.fields)) typeInto(find(selector), text);
    await afterFrame();
    return { before };
  }

  if (step.kind === 'typing') {
    const keystrokeMs = await typeAtPace(step, performance.now(), (k) => k <= step.count);
    return { before, keystrokeMs };
  }

  if (step.kind === 'settle') {
    let changed = performance.now();
    let quietFrames = 0;
    const observer = new MutationObserver(() => {
      changed = performance.now();
      quietFrames = 0;
    });
    observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    while (quietFrames < 5 || performance.now() - changed < 250) {
      await afterFrame();
      quietFrames += 1;
    }
    observer.disconnect();
    return { before };
  }

  if (step.kind === 'scroll') {
    const range = document.documentElement.scrollHeight - window.innerHeight;
    window.scrollTo(0, Math.round(range * step.at));
    await afterFrame();
    const frameMs = [];
    let last = await new Promise(requestAnimationFrame);
    let by = step.by;
    while (frameMs.length < step.frames) {
      const scrolledFrom = window.scrollY;
      window.scrollBy(0, by);
      if (window.scrollY === scrolledFrom) {
        by = -by;
        window.scrollBy(0, by);
      }
      const now = await new Promise(requestAnimationFrame);
      frameMs.push(now - last);
      last = now;
    }
    return { before, frameMs };
  }

  const act = {
    go: () => find('.navitem', step.title).click(),
    click: () => find(step.selector, step.text).click(),
    type: () => pressKey(step.selector),
  }[step.kind];
  if (!act) throw new Error(`no step ${step.kind}`);

  if (step.watch && !window.pexoBenchBeat) startBeat();
  const start = performance.now();
  act();
  let doneAt = null;
  const typed =
    step.typing && typeAtPace(step.typing, start, (k, due) => doneAt === null || due < doneAt);
  doneAt = step.until ? await drawn(step.until) : await afterFrame();
  const blockedMs = takeBlocked();
  return { before, ms: doneAt - start, blockedMs, keystrokeMs: typed ? await typed : null };
}
