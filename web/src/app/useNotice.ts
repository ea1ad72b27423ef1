import { useRef, useState } from 'preact/hooks';
import type { WriteReport } from '../store/useWorkspaceStore';
import { CHANGE_NOT_KEPT, STORAGE_REFUSED_AT_START } from './texts';

/** The status line: the last action's message, and whether its change was kept. */
export interface NoticeState {
  /** The text shown; empty when there is none. */
  readonly notice: string;
  /** Shows an action's message, replacing any earlier text. */
  readonly notify: (message: string) => void;
  readonly close: () => void;
  /** Hears what became of the writes of the drawing it was made in. */
  readonly afterWrites: (report: WriteReport) => void;
}

// A new object for every message, so that the same text given again is
// still told apart from the one shown before.
interface Shown {
  readonly message: string;
  readonly notKept: boolean;
}

function noticeText({ message, notKept }: Shown): string {
  if (!notKept) return message;
  return message ? `${message} ${CHANGE_NOT_KEPT}` : CHANGE_NOT_KEPT;
}

export function useNotice(): NoticeState {
  const [shown, setShown] = useState<Shown>({ message: '', notKept: false });
  const shownLastDrawing = useRef(shown);

  const afterWrites = ({ first, refused }: WriteReport) => {
    // Set in this drawing, the message is the one of the change being written.
    const ownMessage = shown !== shownLastDrawing.current;
    shownLastDrawing.current = shown;
    if (!refused) return;
    if (first) setShown({ message: STORAGE_REFUSED_AT_START, notKept: false });
    else setShown({ message: ownMessage ? shown.message : '', notKept: true });
  };

  return {
    notice: noticeText(shown),
    notify: (message) => setShown({ message, notKept: false }),
    close: () => setShown({ message: '', notKept: false }),
    afterWrites,
  };
}
