import { Plus } from 'lucide-preact';
import type { MemberForm } from '../../shared/useMemberForm';

export interface AddMemberCardProps {
  readonly form: MemberForm;
  readonly onAdd: () => void;
}

// Not a form element: Enter in the inputs adds nothing, only the button does.
export function AddMemberCard({ form, onAdd }: AddMemberCardProps) {
  return (
    <section class="panel">
      <h3>Add a team member</h3>
      <div class="field">
        <label for="member-name">Full name</label>
        <input
          id="member-name"
          type="text"
          placeholder="e.g. Dale Orwin"
          value={form.name}
          onInput={(event) => form.setName(event.currentTarget.value)}
        />
      </div>
      <div class="field">
        <label for="member-role">Job title</label>
        <input
          id="member-role"
          type="text"
          placeholder="e.g. Shift supervisor"
          value={form.role}
          onInput={(event) => form.setRole(event.currentTarget.value)}
        />
      </div>
      <button type="button" class="primarybutton" onClick={onAdd}>
        <Plus size={17} /> Add team member
      </button>
      <p class="fineprint">Team data stays in this browser. Avoid entering confidential customer information.</p>
    </section>
  );
}
