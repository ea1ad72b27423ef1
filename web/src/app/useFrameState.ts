import { useState } from 'preact/hooks';
import { START_PAGE, type PageId } from '../shared/navigation';

/** The frame's own state: the page shown and the narrow-screen menu. */
export interface FrameState {
  readonly currentPage: PageId;
  readonly setCurrentPage: (page: PageId) => void;
  readonly menuOpen: boolean;
  readonly setMenuOpen: (open: boolean) => void;
}

export function useFrameState(): FrameState {
  const [currentPage, setCurrentPage] = useState<PageId>(START_PAGE);
  const [menuOpen, setMenuOpen] = useState(false);
  return { currentPage, setCurrentPage, menuOpen, setMenuOpen };
}
