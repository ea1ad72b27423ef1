import { MODULES } from '../../catalogue/modules';
import { learnerScore } from '../../store/learner';
import type { BestScores, Person } from '../../store/records';

export interface ModuleResultsProps {
  readonly done: BestScores;
  readonly learner: Person | null;
}

export function ModuleResults({ done, learner }: ModuleResultsProps) {
  return (
    <section class="panel">
      <h3>Module results for {learner?.name || 'learner'}</h3>
      {MODULES.map((module) => {
        const score = learnerScore(done, learner, module.id);
        return (
          <div class="progressrow" key={module.id}>
            <span role="paragraph">{module.title}</span>
            <div class="progressbar">
              <div style={{ width: `${score}%` }} />
            </div>
            <b>{score}%</b>
          </div>
        );
      })}
    </section>
  );
}
