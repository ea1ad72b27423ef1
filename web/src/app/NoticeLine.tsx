import { X } from 'lucide-preact';

export interface NoticeLineProps {
  readonly notice: string;
  readonly onClose: () => void;
}

/** The status line above the page; it stays until closed or replaced. */
export function NoticeLine({ notice, onClose }: NoticeLineProps) {
  if (!notice) return null;
  return (
    <div class="notice" role="status">
      <span role="paragraph">{notice}</span>
      <button type="button" aria-label="Dismiss" onClick={onClose}>
        <X size={15} />
      </button>
    </div>
  );
}
