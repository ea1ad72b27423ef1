import { ArrowLeft } from 'lucide-preact';
import type { TrainingModule } from '../../catalogue/modules';
import { metaLine } from '../../shared/format';
import type { PageContext } from '../pageContext';
import { KnowledgeCheck } from './KnowledgeCheck';
import { LessonContent } from './LessonContent';
import { submitAnswers } from './submitAnswers';

export type LessonProps = Pick<PageContext, 'store' | 'learner' | 'academy' | 'notify'> & {
  readonly module: TrainingModule;
};

export function Lesson({ module, ...context }: LessonProps) {
  const { academy } = context;
  const choose = (questionIndex: number, optionIndex: number) =>
    academy.setQuizAnswers({ ...academy.quizAnswers, [questionIndex]: optionIndex });
  return (
    <>
      <button type="button" class="backbutton" onClick={() => academy.setOpenModuleId(null)}>
        <ArrowLeft size={17} />
        All modules
      </button>
      <header class="detailheader">
        <span class="tag">{metaLine(module.track, `${module.mins} minutes`)}</span>
        <h1>{module.title}</h1>
        <p>{module.objective}</p>
      </header>
      <div class="twocol lessonlayout">
        <LessonContent module={module} />
        <KnowledgeCheck
          module={module}
          answers={academy.quizAnswers}
          result={academy.quizResult}
          onChoose={choose}
          onSubmit={() => submitAnswers(context)}
        />
      </div>
    </>
  );
}
