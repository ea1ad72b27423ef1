import type { UsageText } from '../components/HelpDialog';
import { navTitle } from '../shared/navigation';
import { PRODUCT_NAME } from '../site';
import type { StoredName } from '../store/storage';

export const ABOUT_TAGLINE =
  'Customer-service training for your team — lessons, knowledge checks, a service recovery log, playbook and certificates.';

// The storage of the web view may turn writes down (full, or disabled); a
// change is then held in memory only, until the application closes.

/** On the status line when the writes right after the first drawing are turned down. */
export const STORAGE_REFUSED_AT_START =
  'The storage on this computer is full or unavailable, so changes in this session will not be kept. ' +
  'To keep them, export a workspace backup in Settings.';

const NOT_KEPT_BECAUSE =
  'the storage on this computer is full or unavailable. Export a workspace backup in Settings to keep your work.';

/** After the action's own message when the storage turned its change down. */
export const CHANGE_NOT_KEPT = `This change was not kept: ${NOT_KEPT_BECAUSE}`;

/**
 * Each stored value as the page names it: the roster's heading, the
 * scores as Settings speaks of them, the log's page, the two settings'
 * labels.
 */
export const STORED_PART: Readonly<Record<StoredName, string>> = {
  people: 'the team roster',
  done: 'the quiz scores',
  cases: 'the service recovery log',
  business: 'the business name',
  industry: 'the business type',
};

/** "a", "a and b", "a, b and c". */
function listed(parts: readonly string[]): string {
  return parts.length > 1 ? `${parts.slice(0, -1).join(', ')} and ${parts.at(-1)}` : (parts[0] ?? '');
}

/**
 * After the action's own message when the storage turned down part of its
 * change (the named values) and took the rest.
 */
export function partNotKept(refused: readonly StoredName[]): string {
  const parts = listed(refused.map((name) => STORED_PART[name]));
  return `Part of this change, to ${parts}, was not kept: ${NOT_KEPT_BECAUSE}`;
}

export const HELP_USAGE: UsageText = {
  intro:
    `${PRODUCT_NAME} trains your staff in customer service. Everything you enter is kept on this computer, ` +
    'in the application’s own storage, and you can export a backup from Settings at any time.',
  heading: 'Using the academy',
  items: [
    {
      title: navTitle('academy'),
      text: 'open a module, study its standards and script, then pass its knowledge check at 80%.',
    },
    { title: navTitle('team'), text: 'add or remove team members and see who has completed which modules.' },
    { title: navTitle('cases'), text: 'record service incidents and their follow-up, and mark them resolved.' },
    {
      title: navTitle('playbook'),
      text: 'daily checklists and routines; print the page or download the trainer handbook.',
    },
    { title: navTitle('reports'), text: 'results for each learner, and the certificate once every module is passed.' },
    {
      title: navTitle('settings'),
      text: 'business name and type, the backup export, and resetting training activity.',
    },
  ],
};
