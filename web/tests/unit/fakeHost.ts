import type { HostEvent } from '../../src/host/bridge';

type Reply = (args: Record<string, unknown>) => Promise<unknown>;

/**
 * Installs a stand-in for the bridge the application injects. It records
 * every command, answers the event commands like the host, and can deliver
 * events to the page's subscriptions.
 */
export function installFakeHost(replies: Record<string, Reply> = {}) {
  const calls: [string, Record<string, unknown>][] = [];
  const callbacks = new Map<number, (value: unknown) => void>();
  const subscriptions = new Map<number, { event: string; handler: number }>();
  const unregistered: [string, number][] = [];
  let nextId = 1;

  window.__pexoHost = {
    registerCallback(fn) {
      callbacks.set(nextId, fn);
      return nextId++;
    },
    invoke(cmd, args) {
      const named = args as Record<string, unknown>;
      calls.push([cmd, named]);
      if (replies[cmd]) return replies[cmd](named);
      if (cmd === 'event:listen') {
        const eventId = nextId++;
        subscriptions.set(eventId, { event: String(named.event), handler: Number(named.handler) });
        return Promise.resolve(eventId);
      }
      if (cmd === 'app:version') return Promise.resolve('1.0.0');
      return Promise.resolve(null);
    },
  };
  window.__pexoListeners = {
    unregister(event, eventId) {
      unregistered.push([event, eventId]);
      subscriptions.delete(eventId);
    },
  };

  return {
    calls,
    unregistered,
    /** The event names the page is subscribed to. */
    subscribed: () => [...subscriptions.values()].map((entry) => entry.event),
    emit(event: string, payload: string) {
      for (const [id, entry] of subscriptions) {
        if (entry.event !== event) continue;
        const record: HostEvent = { event, id, payload };
        callbacks.get(entry.handler)?.(record);
      }
    },
  };
}
