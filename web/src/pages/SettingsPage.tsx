import { Download, RotateCcw } from 'lucide-preact';
import { PageIntro } from '../components/PageIntro';
import { exportWorkspaceBackup } from '../export/workspaceBackup';
import { NO_CASES, NO_SCORES } from '../store/defaults';
import { BUSINESS_TYPES } from '../store/records';
import type { PageContext } from './pageContext';

export type SettingsPageProps = Pick<PageContext, 'store' | 'notify'>;

export function SettingsPage({ store, notify }: SettingsPageProps) {
  const resetTrainingActivity = () => {
    if (!window.confirm('Clear saved quiz scores and incidents? This cannot be undone.')) return;
    store.setDone(NO_SCORES);
    store.setCases(NO_CASES);
    notify('Progress and incidents cleared.');
  };

  return (
    <>
      <PageIntro eyebrow="CONFIGURATION" heading="Workspace settings" line="Customize the academy to your business." />
      <div class="panel settingspanel">
        <div class="field">
          <label for="settings-business">Business name</label>
          {/* Kept exactly as typed, blanks included; it may be left empty. */}
          <input
            id="settings-business"
            type="text"
            value={store.business}
            onInput={(event) => store.setBusiness(event.currentTarget.value)}
          />
        </div>
        <div class="field">
          <label for="settings-industry">Business type</label>
          <select
            id="settings-industry"
            value={store.industry}
            onChange={(event) => store.setIndustry(event.currentTarget.value)}
          >
            {BUSINESS_TYPES.map((type) => (
              <option key={type} value={type}>
                {type}
              </option>
            ))}
          </select>
        </div>
        <div class="callout">
          This edition keeps team names, quiz scores, settings and incident notes in the local storage of this
          device’s web view. It offers no secure employee logins, no shared database for several locations and no
          central personnel records.
        </div>
        <button type="button" class="outlinebutton" onClick={() => exportWorkspaceBackup(store)}>
          <Download size={17} /> Export workspace backup
        </button>
        <button type="button" class="outlinebutton" onClick={resetTrainingActivity}>
          <RotateCcw size={17} /> Reset training activity
        </button>
      </div>
    </>
  );
}
