import { Printer } from 'lucide-preact';
import { useMemo } from 'preact/hooks';
import { MODULES } from '../catalogue/modules';
import { PageIntro } from '../components/PageIntro';
import { completionRate, countCasesWithStatus } from '../store/figures';
import { PASS_MARK } from '../store/learner';
import { CASE_RESOLVED } from '../store/records';
import { LearnerChooser } from './LearnerChooser';
import type { PageContext } from './pageContext';
import { Certificate } from './reports/Certificate';
import { ModuleResults } from './reports/ModuleResults';
import { printDocument } from './reports/printDocument';
import { ReportFigures } from './reports/ReportFigures';

export type ReportsPageProps = Pick<PageContext, 'store' | 'learner'>;

export function ReportsPage({ store, learner }: ReportsPageProps) {
  const moduleCount = MODULES.length;
  const person = learner.currentLearner;
  const certified = person !== null && learner.completedCount === moduleCount;
  const resolved = useMemo(() => countCasesWithStatus(store.cases, CASE_RESOLVED), [store.cases]);
  const figures = [
    { value: `${learner.completedCount}/${moduleCount}`, caption: 'Lessons completed' },
    { value: `${learner.averageBestScore}%`, caption: 'Average of best scores' },
    { value: `${completionRate(learner.completedCount, moduleCount)}%`, caption: 'Completion rate' },
    { value: String(resolved), caption: 'Service cases resolved' },
  ];
  return (
    <>
      <PageIntro
        eyebrow="MEASURE WHAT MATTERS"
        heading="Progress & certificates"
        line="Recognize learning milestones and identify the next skill to strengthen."
      />
      <div class="toolbar">
        <LearnerChooser people={store.people} learner={learner} />
        <button type="button" class="outlinebutton" onClick={printDocument}>
          <Printer size={17} />
          Print report
        </button>
      </div>
      <ReportFigures figures={figures} />
      <ModuleResults done={store.done} learner={person} />
      {certified ? (
        <Certificate name={person.name} moduleCount={moduleCount} business={store.business} onPrint={printDocument} />
      ) : (
        <div class="callout">
          Certificate unlocks after all {moduleCount} modules are passed. Each lesson requires a score of at least{' '}
          {PASS_MARK}%.
        </div>
      )}
    </>
  );
}
