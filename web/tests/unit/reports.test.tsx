import { fireEvent, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { renderPage, scoresFor, seed } from './workspace';

afterEach(() => vi.restoreAllMocks());

const figures = () => [...document.querySelectorAll('.stat strong')].map((figure) => figure.textContent);
const resultsHeading = () => document.querySelector('.panel h3')?.textContent;
const chooser = () => screen.getByRole('combobox', { name: 'Learner' }) as HTMLSelectElement;
const resolved = (id: string) => ({ id, category: 'Delay', description: 'd', action: 'a', status: 'Resolved', created: 'x' });

describe('the report figures', () => {
  it.each([
    ['three modules at 100', scoresFor('p1', 100, 100, 100), ['3/10', '30%', '30%', '0']],
    ['a sum of 845', scoresFor('p1', 100, 100, 100, 100, 100, 100, 100, 100, 45), ['8/10', '85%', '80%', '0']],
    ['a sum of 844', scoresFor('p1', 100, 100, 100, 100, 100, 100, 100, 100, 44), ['8/10', '84%', '80%', '0']],
    ['79 for the average only, 80 for both', scoresFor('p1', 79, 80), ['1/10', '16%', '10%', '0']],
    ['scores of another learner only', scoresFor('p2', 100), ['0/10', '0%', '0%', '0']],
  ])('with %s', (_, done, expected) => {
    seed({ done });
    renderPage('Reports & certificates');
    expect(figures()).toEqual(expected);
  });

  it('count every resolved case, whoever the learner is, and no open one', () => {
    const open = { ...resolved('c3'), status: 'Open' };
    seed({ cases: [resolved('c1'), open, resolved('c2')] });
    renderPage('Reports & certificates');
    expect(figures()[3]).toBe('2');
    fireEvent.change(chooser(), { target: { value: 'p3' } });
    expect(figures()[3]).toBe('2');
  });
});

describe('the results card', () => {
  it('shows every module with its score and a bar of that width', () => {
    seed({ done: scoresFor('p1', 79) });
    renderPage('Reports & certificates');
    const rows = document.querySelectorAll('.progressrow');
    expect(rows).toHaveLength(10);
    expect(rows[0].querySelector('b')?.textContent).toBe('79%');
    expect((rows[0].querySelector('.progressbar > div') as HTMLElement).style.width).toBe('79%');
    expect((rows[1].querySelector('.progressbar > div') as HTMLElement).style.width).toBe('0%');
    expect(resultsHeading()).toBe('Module results for Robin Ashby');
  });

  it('with an empty roster reads as for no learner', () => {
    seed({ people: [], done: scoresFor('p1', 100), cases: [resolved('c1')] });
    renderPage('Reports & certificates');
    expect(chooser().options).toHaveLength(0);
    expect(figures()).toEqual(['0/10', '0%', '0%', '1']);
    expect(resultsHeading()).toBe('Module results for learner');
    expect(document.querySelector('.certificate')).toBeNull();
    expect(document.querySelector('.callout')?.textContent).toBe(
      'Certificate unlocks after all 10 modules are passed. Each lesson requires a score of at least 80%.',
    );
  });

  it('names "learner" for a member whose name is empty', () => {
    seed({ people: [{ id: 'p1', name: '', role: 'Host', department: 'Retail' }] });
    renderPage('Reports & certificates');
    expect(resultsHeading()).toBe('Module results for learner');
  });
});

describe('printing', () => {
  it('both buttons print the whole document', () => {
    const print = vi.spyOn(window, 'print').mockImplementation(() => undefined);
    seed({ done: scoresFor('p1', ...Array(10).fill(100)) });
    renderPage('Reports & certificates');
    fireEvent.click(screen.getByRole('button', { name: 'Print report' }));
    fireEvent.click(screen.getByRole('button', { name: 'Print certificate' }));
    expect(print).toHaveBeenCalledTimes(2);
  });
});
