import { MODULES, TRACKS } from '../../catalogue/modules';
import { PageIntro } from '../../components/PageIntro';
import { ALL_TRACKS } from '../../shared/useAcademyState';
import { hasCompleted } from '../../store/learner';
import { LearnerChooser } from '../LearnerChooser';
import type { PageContext } from '../pageContext';
import { ModuleCard } from './ModuleCard';

export type ModuleListProps = Pick<PageContext, 'store' | 'learner' | 'academy' | 'openLesson'>;

export function ModuleList({ store, learner, academy, openLesson }: ModuleListProps) {
  const filter = academy.categoryFilter;
  const shown = MODULES.filter((module) => filter === ALL_TRACKS || module.track === filter);
  return (
    <>
      <PageIntro
        eyebrow="LEARNING CENTER"
        heading="Training academy"
        line="Practical skills, coachable behaviors, and real-world situations for service teams."
      />
      <div class="toolbar">
        <LearnerChooser people={store.people} learner={learner} />
        <label>
          Category{' '}
          <select value={filter} onChange={(event) => academy.setCategoryFilter(event.currentTarget.value)}>
            {[ALL_TRACKS, ...TRACKS].map((track) => (
              <option key={track} value={track}>
                {track}
              </option>
            ))}
          </select>
        </label>
      </div>
      <div class="modulegrid">
        {shown.map((module, index) => (
          <ModuleCard
            key={module.id}
            module={module}
            position={index + 1}
            completed={hasCompleted(store.done, learner.currentLearner, module.id)}
            onOpen={openLesson}
          />
        ))}
      </div>
    </>
  );
}
