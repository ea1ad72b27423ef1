import { MODULES, type QuizQuestion, type TrainingModule } from '../catalogue/modules';
import { MAKER_NAME, MAKER_SITE } from '../site';
import { downloadText } from './download';

export const HANDBOOK_FILE_NAME = 'PEXO_Hostcraft_Trainer_Handbook.txt';
export const HANDBOOK_TYPE = 'text/plain';

// Catalogue texts go in exactly as stored: no wrapping, trimming or escaping.

function questionLines(question: QuizQuestion): string[] {
  return [
    question.q,
    ...question.options.map((option, index) => `${index + 1}. ${option}`),
    `Answer: ${question.options[question.correct]}`,
    `Why: ${question.why}`,
  ];
}

function moduleLines(module: TrainingModule): string[] {
  return [
    module.title,
    `Objective: ${module.objective}`,
    'Standards:',
    ...module.standards.map((standard) => `- ${standard}`),
    `Suggested script: ${module.script}`,
    `Practice: ${module.practice}`,
    'Quiz:',
    ...module.questions.flatMap(questionLines),
  ];
}

/**
 * The trainer handbook: a header, then one block per module with two empty
 * lines between blocks. LF line ends, and a single LF after the last line.
 */
export function trainerHandbookText(modules: readonly TrainingModule[] = MODULES): string {
  const lines = ['PEXO HOSTCRAFT — TRAINER HANDBOOK', `Hostcraft by ${MAKER_NAME} · ${MAKER_SITE}`, ''];
  modules.forEach((module, index) => {
    if (index > 0) lines.push('', '');
    lines.push(...moduleLines(module));
  });
  return lines.join('\n') + '\n';
}

export function downloadTrainerHandbook(): void {
  downloadText(trainerHandbookText(), HANDBOOK_FILE_NAME, HANDBOOK_TYPE);
}
