import { memoised } from '../shared/memoised';
import type { LearnerSelection } from '../shared/useLearnerSelection';
import type { Person } from '../store/records';

export interface LearnerChooserProps {
  readonly people: readonly Person[];
  readonly learner: LearnerSelection;
}

/**
 * The "Learner" chooser of the academy, the knowledge checks and the reports.
 * It shows the current learner, so a selection that names nobody shows the
 * first person rather than a blank.
 */
export function LearnerChooser({ people, learner }: LearnerChooserProps) {
  return (
    <label>
      Learner{' '}
      <select
        value={learner.currentLearner?.id ?? ''}
        onChange={(event) => learner.setSelectedLearnerId(event.currentTarget.value)}
      >
        <PeopleOptions people={people} />
      </select>
    </label>
  );
}

// Drawn again only when the roster changes, not when the selection does.
const PeopleOptions = memoised(function PeopleOptions({ people }: { readonly people: readonly Person[] }) {
  return (
    <>
      {people.map((person) => (
        <option key={person.id} value={person.id}>
          {person.name}
        </option>
      ))}
    </>
  );
});
