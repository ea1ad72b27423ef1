import type { ComponentChildren } from 'preact';
import { useLayoutEffect, useRef } from 'preact/hooks';

export interface DialogSheetProps {
  readonly children: ComponentChildren;
  readonly onClose: () => void;
  readonly wide?: boolean;
}

/** The modal frame of the dialogs: Escape or a press on the scrim closes it. */
export function DialogSheet({ children, onClose, wide = false }: DialogSheetProps) {
  const close = useRef(onClose);
  close.current = onClose;
  // One listener for the dialog's whole life, added in the layout pass: an
  // Escape pressed as soon as the dialog shows is not lost, and a redraw
  // while one Escape is being handled (another dialog closing first) does
  // not swap the listener out before it has run.
  useLayoutEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') close.current();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);

  // Only a press that starts on the scrim itself closes: a drag that starts
  // inside the sheet and ends outside it must not.
  const onScrimPress = (event: MouseEvent) => {
    if (event.target === event.currentTarget) onClose();
  };

  return (
    <div class="pexo-scrim" onMouseDown={onScrimPress}>
      <div class={wide ? 'pexo-sheet pexo-sheet-wide' : 'pexo-sheet'} role="dialog" aria-modal="true">
        {children}
      </div>
    </div>
  );
}
