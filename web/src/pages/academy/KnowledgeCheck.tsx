import { ChevronRight } from 'lucide-preact';
import type { TrainingModule } from '../../catalogue/modules';
import type { QuizAnswers, QuizResult } from '../../shared/useAcademyState';
import { PASS_MARK } from '../../store/learner';
import { PASSED_RESULT, RETRY_RESULT } from './messages';

export interface KnowledgeCheckProps {
  readonly module: TrainingModule;
  readonly answers: QuizAnswers;
  readonly result: QuizResult;
  readonly onChoose: (questionIndex: number, optionIndex: number) => void;
  readonly onSubmit: () => void;
}

/** The quiz half of a lesson. Options are never marked right or wrong. */
export function KnowledgeCheck({ module, answers, result, onChoose, onSubmit }: KnowledgeCheckProps) {
  return (
    <section class="panel">
      <div class="panelhead">
        <h3>Knowledge check</h3>
        <span class="tag" role="paragraph">{module.questions.length} question</span>
      </div>
      <p>Pass at {PASS_MARK}% or above to complete this module.</p>
      {module.questions.map((question, questionIndex) => (
        <div class="question" key={questionIndex}>
          <p>
            <b>
              {questionIndex + 1}. {question.q}
            </b>
          </p>
          {question.options.map((option, optionIndex) => {
            const chosen = answers[questionIndex] === optionIndex;
            return (
              <label class={chosen ? 'option chosen' : 'option'} key={optionIndex}>
                <input
                  type="radio"
                  name={`q${questionIndex}`}
                  checked={chosen}
                  onChange={() => onChoose(questionIndex, optionIndex)}
                />
                {option}
              </label>
            );
          })}
          {result && <p class="explanation">{question.why}</p>}
        </div>
      ))}
      {result && <div class={`result ${result}`}>{result === 'pass' ? PASSED_RESULT : RETRY_RESULT}</div>}
      <button type="button" class="primarybutton" onClick={onSubmit}>
        {result === 'pass' ? 'Retake assessment' : 'Submit answers'}
        <ChevronRight size={17} />
      </button>
    </section>
  );
}
