import { ChevronRight, Trash2 } from 'lucide-preact';
import { MODULES } from '../../catalogue/modules';
import { RowIcon } from '../../components/RowIcon';
import { metaLine } from '../../shared/format';
import { passedCount } from '../../store/learner';
import type { BestScores, Person } from '../../store/records';
import { initials } from '../../store/roster';

export interface RosterRowProps {
  readonly person: Person;
  readonly done: BestScores;
  readonly onSelect: (person: Person) => void;
  readonly onRemove: (person: Person) => void;
}

export function RosterRow({ person, done, onSelect, onRemove }: RosterRowProps) {
  const passed = `${passedCount(done, person.id)}/${MODULES.length} modules`;
  return (
    <div class="lessonrow staticrow">
      <span class="personavatar">{initials(person.name)}</span>
      <div class="rowgrow">
        <b>{person.name}</b>
        <small>{metaLine(person.role, person.department, passed)}</small>
      </div>
      <button type="button" class="iconbutton" aria-label={`Select ${person.name}`} onClick={() => onSelect(person)}>
        <RowIcon icon={ChevronRight} />
      </button>
      <button
        type="button"
        class="iconbutton danger"
        aria-label={`Remove ${person.name}`}
        onClick={() => onRemove(person)}
      >
        <RowIcon icon={Trash2} size={16} />
      </button>
    </div>
  );
}
