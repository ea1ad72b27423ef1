import { act, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { WorkspaceApp } from '../../src/app/WorkspaceApp';
import type { PageContext } from '../../src/pages/pageContext';

// The team page stands in for any page that moves the learner selection.
const seen = vi.hoisted(() => ({ context: null as PageContext | null }));
vi.mock('../../src/pages/TeamPage', () => ({
  TeamPage: (props: PageContext) => {
    seen.context = props;
    return null;
  },
}));

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
});
afterEach(() => vi.restoreAllMocks());

const goTo = (title: string) => fireEvent.click(screen.getByRole('button', { name: title }));
const learnerFigure = () => {
  const card = [...document.querySelectorAll('.stat')][2];
  return [card.querySelector('strong')?.textContent, card.querySelector('span:last-child')?.textContent];
};
const completedMarks = () =>
  [...document.querySelectorAll('.lessonrow')].map((row) => row.lastElementChild?.getAttribute('stroke') === '#269d7e');

describe('the overview’s learner figure', () => {
  it('follows the selected learner, and the featured marks with it', () => {
    render(<WorkspaceApp />);
    goTo('Team & progress');
    act(() => seen.context!.store.setDone({ 'p2:welcome': 100, 'p2:recovery': 80, 'p2:listen': 79, 'p1:listen': 100 }));
    goTo('Overview');
    expect(learnerFigure()).toEqual(['1/10', 'Robin Ashby completed']);
    expect(completedMarks()).toEqual([false, true, false, false]);

    goTo('Team & progress');
    act(() => seen.context!.learner.setSelectedLearnerId('p2'));
    goTo('Overview');
    expect(learnerFigure()).toEqual(['2/10', 'Kai Mendel completed']);
    expect(completedMarks()).toEqual([true, false, false, true]);
  });
});
