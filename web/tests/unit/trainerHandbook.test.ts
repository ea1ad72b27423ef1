import { describe, expect, it } from 'vitest';
import { MODULES, type TrainingModule } from '../../src/catalogue/modules';
import { trainerHandbookText } from '../../src/export/trainerHandbook';

const lines = (text: string) => text.split('\n');

describe('the trainer handbook text', () => {
  it('lays out a small catalogue line by line, questions without gaps between them', () => {
    const module = (id: string, questions: TrainingModule['questions']): TrainingModule => ({
      id,
      title: `Title ${id}`,
      track: 'Foundations',
      mins: 5,
      objective: `Objective ${id}`,
      standards: ['S1', 'S2', 'S3', 'S4'],
      script: '“Hello.”',
      practice: `Practice ${id}`,
      questions,
    });
    const text = trainerHandbookText([
      module('a', [{ q: 'Q1?', options: ['x', 'y', 'z'], correct: 2, why: 'W1' }]),
      module('b', [
        { q: 'Q2?', options: ['one', 'two'], correct: 0, why: 'W2' },
        { q: 'Q3?', options: ['yes', 'no'], correct: 1, why: 'W3' },
      ]),
    ]);
    expect(text).toBe(
      [
        'PEXO HOSTCRAFT — TRAINER HANDBOOK',
        'Hostcraft by Quillmere Apps · https://www.quillmereapps.com',
        '',
        'Title a',
        'Objective: Objective a',
        'Standards:',
        '- S1',
        '- S2',
        '- S3',
        '- S4',
        'Suggested script: “Hello.”',
        'Practice: Practice a',
        'Quiz:',
        'Q1?',
        '1. x',
        '2. y',
        '3. z',
        'Answer: z',
        'Why: W1',
        '',
        '',
        'Title b',
        'Objective: Objective b',
        'Standards:',
        '- S1',
        '- S2',
        '- S3',
        '- S4',
        'Suggested script: “Hello.”',
        'Practice: Practice b',
        'Quiz:',
        'Q2?',
        '1. one',
        '2. two',
        'Answer: one',
        'Why: W2',
        'Q3?',
        '1. yes',
        '2. no',
        'Answer: no',
        'Why: W3',
        '',
      ].join('\n'),
    );
  });

  const text = trainerHandbookText();
  const all = lines(text);

  it('has 181 lines with LF only and a single final LF', () => {
    expect(text).not.toMatch(/\r/);
    expect(text.endsWith('\n')).toBe(true);
    expect(text.endsWith('\n\n')).toBe(false);
    expect(all).toHaveLength(182);
    expect(all.at(-1)).toBe('');
    expect(all.at(-2)).toBe(`Why: ${MODULES.at(-1)!.questions[0].why}`);
  });

  it('opens with the title, the maker line and an empty line; the first module title is line 4', () => {
    expect(all[0]).toBe('PEXO HOSTCRAFT — TRAINER HANDBOOK');
    expect(all[1].startsWith('Hostcraft by Quillmere Apps · https://')).toBe(true);
    expect(all[2]).toBe('');
    expect(all[3]).toBe('The first 30 seconds');
  });

  it.each(MODULES.map((module, index) => [module.id, module, index] as const))(
    'gives %s its block, two empty lines from the last',
    (_, module, index) => {
      const start = 3 + index * 18;
      expect(all[start]).toBe(module.title);
      if (index > 0) expect(all.slice(start - 3, start)).toEqual([expect.stringMatching(/^Why: /), '', '']);
      const question = module.questions[0];
      expect(all.slice(start + 9, start + 16)).toEqual([
        'Quiz:',
        question.q,
        `1. ${question.options[0]}`,
        `2. ${question.options[1]}`,
        `3. ${question.options[2]}`,
        `Answer: ${question.options[question.correct]}`,
        `Why: ${question.why}`,
      ]);
    },
  );

  it('repeats the third option as the answer where the right one is third', () => {
    const listen = MODULES.find((module) => module.id === 'listen')!;
    expect(all).toContain(`Answer: ${listen.questions[0].options[2]}`);
  });

  it('does not depend on the workspace', () => {
    localStorage.setItem('qm-hostcraft-business', '"Harbour Grill"');
    localStorage.setItem('qm-hostcraft-industry', '"Retail"');
    localStorage.setItem('qm-hostcraft-done', '{"p1:welcome":100}');
    expect(trainerHandbookText()).toBe(text);
    expect(text).not.toContain('Harbour Grill');
  });
});
