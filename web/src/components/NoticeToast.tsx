import { useEffect } from 'preact/hooks';
import type { HostBridgeState } from '../host/useHostBridge';

export const TOAST_MS = 4500;

/** The host's transient notice; the same text again does not extend it. */
export function NoticeToast({ bridge }: { readonly bridge: HostBridgeState }) {
  const { toast, setToast } = bridge;
  useEffect(() => {
    if (!toast) return;
    const timer = setTimeout(() => setToast(''), TOAST_MS);
    return () => clearTimeout(timer);
  }, [toast]);
  if (!toast) return null;
  return (
    <div class="pexo-toast" role="status">
      {toast}
    </div>
  );
}
