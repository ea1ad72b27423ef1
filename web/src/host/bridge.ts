// The page's only way to reach the application around it. Inside the
// application the host injects `__pexoHost` (and `__pexoListeners`) before
// the page runs; in a plain browser neither exists.

/** What the host hands a subscribed handler for each event. */
export interface HostEvent {
  readonly event: string;
  readonly id: number;
  readonly payload: string;
}

export interface HostBridge {
  /** Resolves with the reply, rejects with the error text. */
  invoke(cmd: string, args: object): Promise<unknown>;
  /** Registers a callback the host may call any number of times. */
  registerCallback(fn: (value: unknown) => void): number;
}

export interface HostListeners {
  unregister(event: string, eventId: number): void;
}

declare global {
  interface Window {
    __pexoHost?: HostBridge;
    __pexoListeners?: HostListeners;
  }
}

export type Unlisten = () => Promise<void>;

const OUTSIDE_APP = 'Not running inside the application';

export function isNativeHost(): boolean {
  return typeof window.__pexoHost === 'object' && window.__pexoHost !== null;
}

/** Calls a host command; `args` must be plain JSON. */
export function invokeHost(cmd: string, args: object = {}): Promise<unknown> {
  const host = window.__pexoHost;
  if (!host) return Promise.reject(OUTSIDE_APP);
  return host.invoke(cmd, args);
}

export async function unlistenHost(event: string, eventId: number): Promise<void> {
  window.__pexoListeners?.unregister(event, eventId);
  await invokeHost('event:unlisten', { event, eventId });
}

/** Subscribes to a host event; resolves to the matching unsubscribe. */
export async function listenHost(event: string, handler: (record: HostEvent) => void): Promise<Unlisten> {
  const host = window.__pexoHost;
  if (!host) throw OUTSIDE_APP;
  const callbackId = host.registerCallback((value) => {
    if (typeof value === 'object' && value !== null) handler(value as HostEvent);
  });
  const eventId = (await invokeHost('event:listen', {
    event,
    target: { kind: 'Any' },
    handler: callbackId,
  })) as number;
  return () => unlistenHost(event, eventId);
}

/**
 * Opens a web address: inside the application in the user's browser, by the
 * host (whose reply and error are of no use to the page), else in a new tab.
 */
export function openLink(url: string): void {
  if (isNativeHost()) {
    invokeHost('open_url', { url }).catch(() => undefined);
  } else {
    window.open(url, '_blank', 'noopener');
  }
}
