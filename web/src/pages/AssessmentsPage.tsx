import { ChevronRight, ClipboardList } from 'lucide-preact';
import { MODULES } from '../catalogue/modules';
import { PageIntro } from '../components/PageIntro';
import { metaLine } from '../shared/format';
import { learnerScore, PASS_MARK } from '../store/learner';
import { LearnerChooser } from './LearnerChooser';
import type { PageContext } from './pageContext';

export type AssessmentsPageProps = Pick<PageContext, 'store' | 'learner' | 'openLesson'>;

export function AssessmentsPage({ store, learner, openLesson }: AssessmentsPageProps) {
  return (
    <>
      <PageIntro
        eyebrow="CHECK FOR UNDERSTANDING"
        heading="Knowledge checks"
        line="Assess critical skills and track results for each learner."
      />
      <div class="toolbar">
        <LearnerChooser people={store.people} learner={learner} />
        <span class="tag" role="paragraph">
          {learner.completedCount} passed / {MODULES.length} total
        </span>
      </div>
      <section class="panel">
        {MODULES.map((module) => (
          <div class="lessonrow staticrow" key={module.id}>
            <span class="number">
              <ClipboardList size={18} />
            </span>
            <div class="rowgrow">
              <b>{module.title}</b>
              <small>
                {metaLine(`Passing score: ${PASS_MARK}%`, 'Best score:')}{' '}
                {learnerScore(store.done, learner.currentLearner, module.id)}%
              </small>
            </div>
            <button type="button" class="smallbutton" onClick={() => openLesson(module.id)}>
              Take quiz
              <ChevronRight size={15} />
            </button>
          </div>
        ))}
      </section>
    </>
  );
}
