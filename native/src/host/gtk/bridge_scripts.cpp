/*
 * Holds the JavaScript that links pages to the host. A page call goes through `invoke` in the page
 * bridge, which sends it as JSON text in a 'pexo:call' window event. The relay script in the
 * bridge world hears it, adds the frame's origin and whether it is the top frame, and posts it to
 * the host's message handler. The reply returns as a 'pexo:reply' event, which the page bridge
 * matches by call id to its pending promise. Events travel the other way through kDeliverFunction
 * and a 'pexo:deliver' event.
 */
#include "host/gtk/bridge_scripts.h"

namespace host::gtk {

// Only strings cross between script worlds, so every message is JSON text.
const char* const kRelayScript = R"js(
(() => {
  'use strict';
  const host = window.webkit.messageHandlers.pexo;
  const answer = (id, ok, value) =>
    window.dispatchEvent(new CustomEvent('pexo:reply', { detail: JSON.stringify({ id, ok, value }) }));
  window.addEventListener('pexo:call', (event) => {
    const call = event.detail;
    if (typeof call !== 'string') return;
    let id = null;
    try { id = JSON.parse(call).id; } catch (_) { /* the host answers an unreadable call */ }
    const message = JSON.stringify({ origin: location.origin, top: window === window.top, call });
    host.postMessage(message).then((reply) => {
      let parsed;
      try { parsed = JSON.parse(reply); } catch (_) { parsed = { ok: false, value: 'unreadable reply' }; }
      answer(id, parsed.ok === true, parsed.value);
    }, (error) => answer(id, false, String(error && error.message ? error.message : error)));
  });
})();
)js";

// Installs nothing outside the top frame or on an origin not in `origins`. Binary arguments are
// sent as base64 under "bytes" instead of "args". A subscription is recorded only once
// 'event:listen' answers its id. Deliveries for an event and id that were never recorded, or were
// removed by unregister, are dropped. A throwing callback is rethrown from a timer, so the
// remaining deliveries still run.
const char* const kPageBridgeScript = R"js(
(origins) => {
  'use strict';
  if (window !== window.top || !origins.includes(location.origin)) return;
  const pending = new Map();
  const callbacks = new Map();
  const subscriptions = new Set();
  let nextCall = 1;
  let nextCallback = 1;
  const subscription = (event, id) => JSON.stringify([event, id]);

  window.addEventListener('pexo:reply', (event) => {
    if (typeof event.detail !== 'string') return;
    const { id, ok, value } = JSON.parse(event.detail);
    const call = pending.get(id);
    if (!call) return;
    pending.delete(id);
    (ok ? call.resolve : call.reject)(value);
  });

  window.addEventListener('pexo:deliver', (event) => {
    if (typeof event.detail !== 'string') return;
    for (const { handler, record } of JSON.parse(event.detail)) {
      const callback = callbacks.get(handler);
      if (!callback || !subscriptions.has(subscription(record.event, record.id))) continue;
      try { callback(record); } catch (error) { setTimeout(() => { throw error; }); }
    }
  });

  const base64 = (view) => {
    const bytes = new Uint8Array(view.buffer || view, view.byteOffset || 0, view.byteLength);
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  };

  const invoke = (cmd, args = {}) => new Promise((resolve, reject) => {
    const id = nextCall++;
    const raw = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
    let detail;
    try {
      detail = JSON.stringify(raw ? { id, cmd: String(cmd), bytes: base64(args) } : { id, cmd: String(cmd), args });
    } catch (error) {
      reject(String(error));
      return;
    }
    const listened = cmd === 'event:listen' && args ? args.event : undefined;
    pending.set(id, {
      resolve: (value) => {
        if (listened !== undefined) subscriptions.add(subscription(listened, value));
        resolve(value);
      },
      reject,
    });
    window.dispatchEvent(new CustomEvent('pexo:call', { detail }));
  });

  const registerCallback = (fn) => {
    if (typeof fn !== 'function') throw new TypeError('a callback must be a function');
    const id = nextCallback++;
    callbacks.set(id, fn);
    return id;
  };

  const unregister = (event, eventId) => { subscriptions.delete(subscription(event, eventId)); };

  const fixed = (value) => ({ value: Object.freeze(value), writable: false, configurable: false, enumerable: false });
  Object.defineProperty(window, '__pexoHost', fixed({ invoke, registerCallback }));
  Object.defineProperty(window, '__pexoListeners', fixed({ unregister }));
}
)js";

// `detail` must be bound where this runs; the page bridge's 'pexo:deliver' listener receives it.
const char* const kDeliverFunction =
    "window.dispatchEvent(new CustomEvent('pexo:deliver', { detail }));";

}  // namespace host::gtk
