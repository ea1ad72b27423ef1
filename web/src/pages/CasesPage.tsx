import { MessageSquareWarning, Plus, Trash2 } from 'lucide-preact';
import { useCallback } from 'preact/hooks';
import { PageIntro } from '../components/PageIntro';
import { RowIcon } from '../components/RowIcon';
import { LongList } from '../shared/longList/LongList';
import { memoised } from '../shared/memoised';
import { useStableCallback } from '../shared/useStableCallback';
import { CASE_OPEN, INCIDENT_CATEGORIES, type ServiceCase } from '../store/records';
import { newIncident, withoutCase, withToggledStatus } from './CasesLog';
import type { PageContext } from './pageContext';

export type CasesPageProps = Pick<PageContext, 'store' | 'incidentForm' | 'notify'>;

export function CasesPage({ store, incidentForm: form, notify }: CasesPageProps) {
  const logIncident = () => {
    const incident = newIncident(form);
    if (!incident) {
      notify('Describe the concern and follow-up action.');
      return;
    }
    store.setCases([incident, ...store.cases]);
    form.setDescription('');
    form.setAction('');
    notify('Service incident saved locally.', 'Service incident logged.');
  };

  // The same functions in every drawing, so that the cards are not drawn again for a keystroke.
  const toggleIncidentStatus = useStableCallback((item: ServiceCase) =>
    store.setCases(withToggledStatus(store.cases, item.id)),
  );

  const deleteIncident = useStableCallback((item: ServiceCase) => {
    if (window.confirm('Delete this incident?')) store.setCases(withoutCase(store.cases, item.id));
  });

  return (
    <>
      <PageIntro
        eyebrow="RECOVER & IMPROVE"
        heading="Service recovery log"
        line="Document issues, assign next steps, and learn from recurring patterns."
      />
      <div class="twocol withlist">
        <div class="panel">
          <h3>Log an incident</h3>
          <div class="field">
            <label for="incident-category">Category</label>
            <select
              id="incident-category"
              value={form.category}
              onChange={(event) => form.setCategory(event.currentTarget.value)}
            >
              {INCIDENT_CATEGORIES.map((category) => (
                <option key={category} value={category}>
                  {category}
                </option>
              ))}
            </select>
          </div>
          <div class="field">
            <label for="incident-description">What happened? (no identifying customer details)</label>
            <textarea
              id="incident-description"
              rows={4}
              placeholder="Describe the service issue..."
              value={form.description}
              onInput={(event) => form.setDescription(event.currentTarget.value)}
            />
          </div>
          <div class="field">
            <label for="incident-action">Action / follow-up</label>
            <textarea
              id="incident-action"
              rows={3}
              placeholder="What will be done to resolve it?"
              value={form.action}
              onInput={(event) => form.setAction(event.currentTarget.value)}
            />
          </div>
          <button type="button" class="primarybutton" onClick={logIncident}>
            <Plus size={17} /> Log incident
          </button>
        </div>

        <div class="panel">
          <div class="panelhead">
            <h3>Incident register</h3>
            <span class="tag" role="paragraph">{store.cases.length} cases</span>
          </div>
          {store.cases.length === 0 ? (
            <div class="empty">
              <MessageSquareWarning size={32} />
              <b>No cases logged</b>
              <p>Use real incidents to identify coaching opportunities.</p>
            </div>
          ) : (
            <IncidentRegister cases={store.cases} onToggle={toggleIncidentStatus} onDelete={deleteIncident} />
          )}
        </div>
      </div>
    </>
  );
}

const LOG_NAMES = { list: 'the log', items: 'incidents' };

interface IncidentActions {
  readonly onToggle: (item: ServiceCase) => void;
  readonly onDelete: (item: ServiceCase) => void;
}

interface IncidentRegisterProps extends IncidentActions {
  readonly cases: readonly ServiceCase[];
}

// Drawn again only when the log changes; then only the cards of changed cases are.
const IncidentRegister = memoised(function IncidentRegister({ cases, onToggle, onDelete }: IncidentRegisterProps) {
  const drawCard = useCallback(
    (item: ServiceCase) => <IncidentCard key={item.id} item={item} onToggle={onToggle} onDelete={onDelete} />,
    [onToggle, onDelete],
  );
  return <LongList items={cases} grows="at the start" drawItem={drawCard} names={LOG_NAMES} />;
});

interface IncidentCardProps extends IncidentActions {
  readonly item: ServiceCase;
}

// Drawn again only when its case changes.
const IncidentCard = memoised(function IncidentCard({ item, onToggle, onDelete }: IncidentCardProps) {
  const open = item.status === CASE_OPEN;
  return (
    <div class="case">
      <div class="casehead">
        <span class="tag" role="paragraph">{item.category}</span>
        <small>{item.created}</small>
      </div>
      <p>
        <b>Issue:</b> {item.description}
      </p>
      <p>
        <b>Follow-up:</b> {item.action}
      </p>
      <div class="caseactions">
        <button type="button" class="smallbutton" onClick={() => onToggle(item)}>
          {open ? 'Mark resolved' : 'Reopen case'}
        </button>
        <span class={open ? 'openstatus' : 'resolvedstatus'} role="paragraph">{item.status}</span>
        <button type="button" class="iconbutton danger" onClick={() => onDelete(item)}>
          <RowIcon icon={Trash2} size={16} />
        </button>
      </div>
    </div>
  );
});
