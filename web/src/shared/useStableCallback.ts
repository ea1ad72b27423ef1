import { useCallback, useRef } from 'preact/hooks';

/**
 * A function that stays the same from drawing to drawing and always runs the
 * `action` of the latest one, so that memoised parts handed it are not drawn
 * again for a new closure.
 */
export function useStableCallback<A extends unknown[], R>(action: (...args: A) => R): (...args: A) => R {
  const latest = useRef(action);
  latest.current = action;
  return useCallback((...args: A) => latest.current(...args), []);
}
