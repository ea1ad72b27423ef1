import { useState } from 'preact/hooks';
import { START_PAGE, type PageId } from './navigation';

/** The frame's own state: the page shown, the narrow-screen menu, the status line. */
export interface FrameState {
  readonly currentPage: PageId;
  readonly setCurrentPage: (page: PageId) => void;
  readonly menuOpen: boolean;
  readonly setMenuOpen: (open: boolean) => void;
  readonly notice: string;
  readonly setNotice: (text: string) => void;
}

export function useFrameState(): FrameState {
  const [currentPage, setCurrentPage] = useState<PageId>(START_PAGE);
  const [menuOpen, setMenuOpen] = useState(false);
  const [notice, setNotice] = useState('');
  return { currentPage, setCurrentPage, menuOpen, setMenuOpen, notice, setNotice };
}
