// A stand-in for the bridge the application injects, recording every call.
export function installFakeHost() {
  const callbacks = new Map();
  const listeners = new Map();
  let next = 1;
  window.__hostCalls = [];
  window.__pexoHost = {
    registerCallback(fn) {
      callbacks.set(next, fn);
      return next++;
    },
    invoke(cmd, args) {
      window.__hostCalls.push([cmd, args]);
      if (cmd === 'event:listen') {
        const eventId = next++;
        listeners.set(eventId, { event: args.event, handler: args.handler });
        return Promise.resolve(eventId);
      }
      if (cmd === 'app:version') return Promise.resolve('1.0.0');
      if (cmd === 'open_url') return Promise.reject('refused');
      return Promise.resolve(null);
    },
  };
  window.__pexoListeners = { unregister: (event, eventId) => listeners.delete(eventId) };
  window.__emit = (event, payload) => {
    for (const [id, entry] of listeners) {
      if (entry.event === event) callbacks.get(entry.handler)({ event, id, payload });
    }
  };
}

/** A page with the fake bridge installed, once both subscriptions are made. */
export async function openInsideApp(app, options = {}) {
  const page = await app.open({ ...options, init: installFakeHost });
  await page.waitForFunction(() => window.__hostCalls.filter(([cmd]) => cmd === 'event:listen').length === 2);
  return page;
}
