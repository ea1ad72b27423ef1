import { newId, selectionAfterRemoval, withoutScoresOf } from '../../store/learner';
import type { Person } from '../../store/records';
import type { PageContext } from '../pageContext';

export const MISSING_FIELDS_MESSAGE = 'Enter a name and role.';
export const MEMBER_ADDED_MESSAGE = 'Team member added.';
export const REMOVE_QUESTION = 'Remove this team member and their progress?';

export type TeamContext = Pick<PageContext, 'store' | 'learner' | 'memberForm' | 'notify'>;

/** Adds the typed member to the end of the roster and makes them the learner. */
export function addTeamMember({ store, learner, memberForm, notify }: TeamContext): void {
  const name = memberForm.name.trim();
  const role = memberForm.role.trim();
  if (!name || !role) {
    notify(MISSING_FIELDS_MESSAGE);
    return;
  }
  // The department is the business type now; later changes leave it alone.
  const person: Person = { id: newId('p'), name, role, department: store.industry };
  store.setPeople([...store.people, person]);
  learner.setSelectedLearnerId(person.id);
  memberForm.setName('');
  memberForm.setRole('');
  notify(MEMBER_ADDED_MESSAGE);
}

/** After the user agrees, removes the member and every score of theirs. */
export function removeTeamMember({ store, learner }: TeamContext, person: Person): void {
  if (!window.confirm(REMOVE_QUESTION)) return;
  store.setPeople(store.people.filter((member) => member.id !== person.id));
  store.setDone(withoutScoresOf(store.done, person.id));
  learner.setSelectedLearnerId(selectionAfterRemoval(store.people, learner.selectedLearnerId, person.id));
}
