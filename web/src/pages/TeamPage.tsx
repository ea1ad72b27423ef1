import { PageIntro } from '../components/PageIntro';
import type { PageContext } from './pageContext';
import { AddMemberCard } from './team/AddMemberCard';
import { RosterRow } from './team/RosterRow';
import { addTeamMember, removeTeamMember } from './team/teamActions';

export type TeamPageProps = Pick<PageContext, 'store' | 'learner' | 'memberForm' | 'notify' | 'selectLearner'>;

export function TeamPage(props: TeamPageProps) {
  const { store, memberForm, selectLearner } = props;
  return (
    <>
      <PageIntro
        eyebrow="PEOPLE & PROGRESS"
        heading="Your team"
        line="Add team members and monitor learning across your workspace."
      />
      <div class="twocol">
        <section class="panel">
          <h3>Team roster</h3>
          {store.people.map((person) => (
            <RosterRow
              key={person.id}
              person={person}
              done={store.done}
              onSelect={(member) => selectLearner(member.id)}
              onRemove={(member) => removeTeamMember(props, member)}
            />
          ))}
        </section>
        <AddMemberCard form={memberForm} onAdd={() => addTeamMember(props)} />
      </div>
    </>
  );
}
