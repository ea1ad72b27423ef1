import { useEffect, useState } from 'preact/hooks';
import { invokeHost, isNativeHost, listenHost, type HostEvent, type Unlisten } from './bridge';

/** The page state driven by the host: the two dialogs and the toast. */
export interface HostBridgeState {
  readonly aboutOpen: boolean;
  readonly setAboutOpen: (open: boolean) => void;
  readonly helpOpen: boolean;
  readonly setHelpOpen: (open: boolean) => void;
  readonly toast: string;
  readonly setToast: (text: string) => void;
  /** The application's version; "preview" in a plain browser, "" until the host replies. */
  readonly version: string;
}

export const BROWSER_VERSION = 'preview';
const UNKNOWN_VERSION = 'unknown';

export function useHostBridge(): HostBridgeState {
  const [aboutOpen, setAboutOpen] = useState(false);
  const [helpOpen, setHelpOpen] = useState(false);
  const [toast, setToast] = useState('');
  const [version, setVersion] = useState(() => (isNativeHost() ? '' : BROWSER_VERSION));

  useEffect(() => {
    if (!isNativeHost()) return;
    let gone = false;
    const unlistens: Unlisten[] = [];
    const keep = (unlisten: Unlisten) => {
      if (gone) void unlisten().catch(() => undefined);
      else unlistens.push(unlisten);
    };
    const onMenu = ({ payload }: HostEvent) => {
      if (payload === 'about') setAboutOpen(true);
      else if (payload === 'help') setHelpOpen(true);
    };
    const onNotice = ({ payload }: HostEvent) => {
      if (typeof payload === 'string') setToast(payload);
    };
    const showVersion = (reply: unknown) => {
      if (!gone) setVersion(typeof reply === 'string' && reply !== '' ? reply : UNKNOWN_VERSION);
    };
    // Asked first, so that About opened early waits as little as it can.
    invokeHost('app:version').then(showVersion, () => showVersion(null));
    // A subscription the host refuses leaves its event unheard.
    listenHost('pexo-menu', onMenu).then(keep, () => undefined);
    listenHost('pexo-notice', onNotice).then(keep, () => undefined);
    return () => {
      gone = true;
      for (const unlisten of unlistens) void unlisten().catch(() => undefined);
    };
  }, []);

  return { aboutOpen, setAboutOpen, helpOpen, setHelpOpen, toast, setToast, version };
}
