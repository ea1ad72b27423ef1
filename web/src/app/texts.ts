import type { UsageText } from '../components/HelpDialog';
import { PRODUCT_NAME } from '../site';
import { navTitle } from './navigation';

export const ABOUT_TAGLINE =
  'Customer-service training for your team — lessons, knowledge checks, a service recovery log, playbook and certificates.';

// The storage of the web view may turn writes down (full, or disabled); a
// change is then held in memory only, until the application closes.

/** On the status line when the writes right after the first drawing are turned down. */
export const STORAGE_REFUSED_AT_START =
  'The storage on this computer is full or unavailable, so changes in this session will not be kept. ' +
  'To keep them, export a workspace backup in Settings.';

/** After the action's own message when the storage turned its change down. */
export const CHANGE_NOT_KEPT =
  'This change was not kept: the storage on this computer is full or unavailable. ' +
  'Export a workspace backup in Settings to keep your work.';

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
