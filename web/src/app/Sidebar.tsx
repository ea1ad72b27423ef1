import { X } from 'lucide-preact';
import appIcon from '../assets/app-icon.png';
import { ExternalLink } from '../components/ExternalLink';
import { NAV_ENTRIES, type PageId } from '../shared/navigation';
import { MAKER_NAME, MAKER_SITE } from '../site';

export interface SidebarProps {
  readonly currentPage: PageId;
  readonly menuOpen: boolean;
  readonly onNavigate: (page: PageId) => void;
  readonly onCloseMenu: () => void;
}

export function Sidebar({ currentPage, menuOpen, onNavigate, onCloseMenu }: SidebarProps) {
  return (
    <aside class={menuOpen ? 'sidebar open' : 'sidebar'}>
      <div class="brand">
        <div class="brandmark">
          <img src={appIcon} alt="" />
        </div>
        <div>
          <strong>PEXO</strong>
          <small>HOSTCRAFT</small>
        </div>
        <button type="button" class="closemenu" aria-label="Close menu" onClick={onCloseMenu}>
          <X size={20} />
        </button>
      </div>
      <div class="navlabel">WORKSPACE</div>
      <nav>
        {NAV_ENTRIES.map(({ id, title, icon: Icon }) => {
          const active = id === currentPage;
          return (
            <button type="button" key={id} class={active ? 'navitem active' : 'navitem'} onClick={() => onNavigate(id)}>
              <Icon size={19} />
              {title}
              {active && <span class="navdot" />}
            </button>
          );
        })}
      </nav>
      <div class="sidebarfoot">
        <span class="statusdot" />
        Local training workspace
        <small>
          Hostcraft by <ExternalLink href={MAKER_SITE}>{MAKER_NAME}</ExternalLink>
        </small>
      </div>
    </aside>
  );
}
