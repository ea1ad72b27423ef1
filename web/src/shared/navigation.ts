import type { LucideIcon } from 'lucide-preact';
import {
  Award,
  BookOpen,
  ClipboardList,
  Clapperboard,
  GraduationCap,
  LayoutDashboard,
  MessageSquareWarning,
  Settings,
  Users,
} from 'lucide-preact';

export type PageId =
  | 'dashboard'
  | 'academy'
  | 'videos'
  | 'assessments'
  | 'team'
  | 'cases'
  | 'playbook'
  | 'reports'
  | 'settings';

export interface NavEntry {
  readonly id: PageId;
  readonly title: string;
  readonly icon: LucideIcon;
}

/** The pages in sidebar order. */
export const NAV_ENTRIES: readonly NavEntry[] = [
  { id: 'dashboard', title: 'Overview', icon: LayoutDashboard },
  { id: 'academy', title: 'Training academy', icon: GraduationCap },
  { id: 'videos', title: 'Video library', icon: Clapperboard },
  { id: 'assessments', title: 'Knowledge checks', icon: ClipboardList },
  { id: 'team', title: 'Team & progress', icon: Users },
  { id: 'cases', title: 'Service recovery log', icon: MessageSquareWarning },
  { id: 'playbook', title: 'Operations playbook', icon: BookOpen },
  { id: 'reports', title: 'Reports & certificates', icon: Award },
  { id: 'settings', title: 'Settings', icon: Settings },
];

export const START_PAGE: PageId = 'dashboard';

/** The sidebar title of a page; "Overview" for an id that names none. */
export function navTitle(page: string): string {
  return NAV_ENTRIES.find((entry) => entry.id === page)?.title ?? 'Overview';
}
