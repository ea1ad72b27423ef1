import { useCallback } from 'preact/hooks';
import { PageIntro } from '../components/PageIntro';
import { LongList } from '../shared/longList/LongList';
import { memoised } from '../shared/memoised';
import { useStableCallback } from '../shared/useStableCallback';
import type { Person } from '../store/records';
import type { PageContext } from './pageContext';
import { AddMemberCard } from './team/AddMemberCard';
import { RosterRow, type RosterRowProps } from './team/RosterRow';
import { addTeamMember, removeTeamMember } from './team/teamActions';

export type TeamPageProps = Pick<PageContext, 'store' | 'learner' | 'memberForm' | 'notify' | 'selectLearner'>;

export function TeamPage(props: TeamPageProps) {
  const { store, memberForm, selectLearner } = props;
  // The same functions in every drawing, so that the roster is not drawn again for a keystroke.
  const onSelect = useStableCallback((member: Person) => selectLearner(member.id));
  const onRemove = useStableCallback((member: Person) => removeTeamMember(props, member));
  return (
    <>
      <PageIntro
        eyebrow="PEOPLE & PROGRESS"
        heading="Your team"
        line="Add team members and monitor learning across your workspace."
      />
      <div class="twocol withlist">
        <section class="panel">
          <h3>Team roster</h3>
          <RosterRows people={store.people} done={store.done} onSelect={onSelect} onRemove={onRemove} />
        </section>
        <AddMemberCard form={memberForm} onAdd={() => addTeamMember(props)} />
      </div>
    </>
  );
}

const ROSTER_NAMES = { list: 'the roster', items: 'team members' };

interface RosterRowsProps extends Omit<RosterRowProps, 'person'> {
  readonly people: readonly Person[];
}

// Drawn again only when the roster or the scores change.
const RosterRows = memoised(function RosterRows({ people, done, onSelect, onRemove }: RosterRowsProps) {
  const drawRow = useCallback(
    (person: Person) => <MemberRow key={person.id} person={person} done={done} onSelect={onSelect} onRemove={onRemove} />,
    [done, onSelect, onRemove],
  );
  return <LongList items={people} grows="at the end" drawItem={drawRow} names={ROSTER_NAMES} />;
});

const MemberRow = memoised(RosterRow);
