import { fireEvent, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { notice, renderPage, seed, stored } from './workspace';

afterEach(() => vi.restoreAllMocks());

const openFirstLesson = () => {
  renderPage('Training academy');
  fireEvent.click(document.querySelector('.modulecard')!);
};
const submit = () => fireEvent.click(screen.getByRole('button', { name: 'Submit answers' }));

describe('submitAnswers', () => {
  it('asks for every answer first and scores nothing', () => {
    openFirstLesson();
    submit();
    expect(notice()).toBe('Answer every question before submitting.');
    expect(stored('done')).toEqual({});
    expect(document.querySelector('.result, .explanation')).toBeNull();
  });

  it('does nothing without a team member', () => {
    seed({ people: [] });
    openFirstLesson();
    fireEvent.click(screen.getByLabelText('Greet them warmly and set a realistic expectation.'));
    submit();
    expect(notice()).toBeNull();
    expect(stored('done')).toEqual({});
    expect(document.querySelector('.result')).toBeNull();
  });

  it('scores the answers as they stand on a retake and keeps the result until then', () => {
    openFirstLesson();
    const right = screen.getByLabelText('Greet them warmly and set a realistic expectation.');
    fireEvent.click(right);
    submit();
    expect(right.closest('.option')?.classList.contains('chosen')).toBe(true);
    fireEvent.click(screen.getByLabelText('Ask them to come back later.'));
    expect(document.querySelector('.result')?.textContent).toBe('✓ Passed! Your result has been saved.');
    expect(document.querySelector('.explanation')).not.toBeNull();
    fireEvent.click(right);
    fireEvent.click(screen.getByRole('button', { name: 'Retake assessment' }));
    expect(stored('done')).toEqual({ 'p1:welcome': 100 });
    expect(notice()).toBe('Assessment passed — progress saved.');
  });

  it('opening the same lesson again starts over', () => {
    openFirstLesson();
    fireEvent.click(screen.getByLabelText('Ask them to come back later.'));
    submit();
    fireEvent.click(screen.getByRole('button', { name: 'All modules' }));
    fireEvent.click(document.querySelector('.modulecard')!);
    expect(document.querySelector('.option.chosen, .result')).toBeNull();
  });
});

describe('the learner choosers', () => {
  it('show the first member when the selection names nobody and share one selection', () => {
    seed({
      people: [
        { id: 'p2', name: 'Kai Mendel', role: 'Host', department: 'Retail' },
        { id: 'p3', name: 'Noor Castell', role: 'Host', department: 'Retail' },
      ],
      done: { 'p3:welcome': 100 },
    });
    renderPage('Training academy');
    const chooser = () => screen.getByRole('combobox', { name: 'Learner' }) as HTMLSelectElement;
    expect(chooser().value).toBe('p2');
    expect(document.querySelector('.completed')).toBeNull();
    fireEvent.change(chooser(), { target: { value: 'p3' } });
    expect(document.querySelector('.modulecard .completed')?.textContent).toBe('Completed');
    fireEvent.click(screen.getByRole('button', { name: 'Knowledge checks' }));
    expect(chooser().value).toBe('p3');
    expect(document.querySelector('.toolbar .tag')?.textContent).toBe('1 passed / 10 total');
    expect(document.querySelector('.lessonrow small')?.textContent).toBe('Passing score: 80% · Best score: 100%');
  });
});
