import { useLayoutEffect } from 'preact/hooks';
import { useStableCallback } from '../useStableCallback';

/**
 * Runs `action` when printing begins. Registered as the component is first
 * drawn, so that a print asked for at once finds it.
 */
export function useWhenPrinting(action: () => void): void {
  const run = useStableCallback(action);
  useLayoutEffect(() => {
    window.addEventListener('beforeprint', run);
    return () => window.removeEventListener('beforeprint', run);
  }, [run]);
}
