import { ChevronRight, Menu } from 'lucide-preact';
import appIcon from '../assets/app-icon.png';
import { navTitle, type PageId } from '../shared/navigation';
import { PRODUCT_NAME } from '../site';

export interface TopbarProps {
  readonly currentPage: PageId;
  readonly industry: string;
  readonly onOpenMenu: () => void;
  readonly onAbout: () => void;
}

export function Topbar({ currentPage, industry, onOpenMenu, onAbout }: TopbarProps) {
  return (
    <header class="topbar">
      <button type="button" class="mobilemenu" aria-label="Open menu" onClick={onOpenMenu}>
        <Menu />
      </button>
      <div class="breadcrumbs">
        Workspace <ChevronRight size={14} /> <b>{navTitle(currentPage)}</b>
      </div>
      <div class="topright">
        <span class="pill" role="paragraph">{industry}</span>
        <button type="button" class="avatar" title={`About ${PRODUCT_NAME}`} onClick={onAbout}>
          <img src={appIcon} alt="" />
        </button>
      </div>
    </header>
  );
}
