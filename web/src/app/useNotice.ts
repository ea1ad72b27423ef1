import { useRef, useState } from 'preact/hooks';
import type { StoredName } from '../store/storage';
import type { WriteReport } from '../store/useWorkspaceStore';
import { CHANGE_NOT_KEPT, partNotKept, STORAGE_REFUSED_AT_START } from './texts';

/** The status line: the last action's message, and what of its change was not kept. */
export interface NoticeState {
  /** The text shown; empty when there is none. */
  readonly notice: string;
  /**
   * Shows an action's message, replacing any earlier text; `whenNotKept`
   * takes its place should the storage turn the action's change down.
   */
  readonly notify: (message: string, whenNotKept?: string) => void;
  readonly close: () => void;
  /** Hears what became of the writes of the drawing it was made in. */
  readonly afterWrites: (report: WriteReport) => void;
}

// A new object for every message, so that the same text given again is
// still told apart from the one shown before.
interface Shown {
  readonly message: string;
  /** The action's message should its change not be kept. */
  readonly whenNotKept: string;
  /** The values of the change that the storage did not keep; none when all was kept. */
  readonly notKept: readonly StoredName[];
  /** The storage holds the rest of the change. */
  readonly partly: boolean;
}

const KEPT: readonly StoredName[] = [];

// A message with nothing of a change left unkept.
const kept = (message: string, whenNotKept = message): Shown => ({
  message,
  whenNotKept,
  notKept: KEPT,
  partly: false,
});

function noticeText({ message, notKept, partly }: Shown): string {
  if (notKept.length === 0) return message;
  const told = partly ? partNotKept(notKept) : CHANGE_NOT_KEPT;
  return message ? `${message} ${told}` : told;
}

export function useNotice(): NoticeState {
  const [shown, setShown] = useState<Shown>(() => kept(''));
  const shownLastDrawing = useRef(shown);

  const afterWrites = ({ first, written, refused, lost }: WriteReport) => {
    // Set in this drawing, the message is the one of the change being written.
    const ownMessage = shown !== shownLastDrawing.current;
    shownLastDrawing.current = shown;
    // Any refusal at the start tells that this session's changes will not be
    // kept; after that only a refusal that lost something is told.
    if (first) {
      if (refused.length > 0) setShown(kept(STORAGE_REFUSED_AT_START));
    } else if (lost.length > 0) {
      setShown({
        message: ownMessage ? shown.whenNotKept : '',
        whenNotKept: '',
        notKept: lost,
        partly: lost.length < written.length,
      });
    }
  };

  return {
    notice: noticeText(shown),
    notify: (message, whenNotKept) => setShown(kept(message, whenNotKept)),
    close: () => setShown(kept('')),
    afterWrites,
  };
}
