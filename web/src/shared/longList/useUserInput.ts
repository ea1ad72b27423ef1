import { useLayoutEffect, useMemo, useRef } from 'preact/hooks';

/** What the user does that the next frame answers before a long list draws more. */
const INPUT_EVENTS = ['keydown', 'input', 'pointerdown'] as const;
/** For this long after a key or a press the user counts as typing. */
const TYPING_MS = 1000;

export interface UserInput {
  /** Whether the user typed or pressed since the last call: the frame that answers it is theirs. */
  readonly cameSinceAsked: () => boolean;
  /** Whether the user typed or pressed within the last second before `now`. */
  readonly isTyping: (now: number) => boolean;
}

/** The user's keys and presses anywhere in the window, as a long list's pace needs them. */
export function useUserInput(): UserInput {
  const seen = useRef({ since: false, at: -Infinity });
  useLayoutEffect(() => {
    const note = () => {
      seen.current.since = true;
      seen.current.at = performance.now();
    };
    for (const type of INPUT_EVENTS) window.addEventListener(type, note, { capture: true, passive: true });
    return () => {
      for (const type of INPUT_EVENTS) window.removeEventListener(type, note, { capture: true });
    };
  }, []);
  return useMemo(
    () => ({
      cameSinceAsked: () => {
        const came = seen.current.since;
        seen.current.since = false;
        return came;
      },
      isTyping: (now: number) => now - seen.current.at < TYPING_MS,
    }),
    [],
  );
}
