import { newId } from '../store/learner';
import { CASE_OPEN, CASE_RESOLVED, type ServiceCase } from '../store/records';

export interface IncidentDraft {
  readonly category: string;
  readonly description: string;
  readonly action: string;
}

/**
 * A new open case from the form, or null when the description or the action
 * is blank. `created` is today's date as the browser shows a date alone.
 */
export function newIncident(draft: IncidentDraft, now: Date = new Date()): ServiceCase | null {
  const description = draft.description.trim();
  const action = draft.action.trim();
  if (!description || !action) return null;
  return {
    id: newId('c', now.getTime()),
    category: draft.category,
    description,
    action,
    status: CASE_OPEN,
    created: now.toLocaleDateString(),
  };
}

/** Open becomes resolved; anything else counts as resolved and reopens. */
export function toggledStatus(status: string): string {
  return status === CASE_OPEN ? CASE_RESOLVED : CASE_OPEN;
}

/** The log with one case's status flipped, every case in its place. */
export function withToggledStatus(cases: readonly ServiceCase[], id: string): ServiceCase[] {
  return cases.map((item) => (item.id === id ? { ...item, status: toggledStatus(item.status) } : item));
}

export function withoutCase(cases: readonly ServiceCase[], id: string): ServiceCase[] {
  return cases.filter((item) => item.id !== id);
}
