import { act, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { WorkspaceApp } from '../../src/app/WorkspaceApp';
import type { PageContext } from '../../src/pages/pageContext';

// Two pages stand in for their real content so that the frame's handlers
// can be driven the way pages drive them.
const seen = vi.hoisted(() => ({ context: null as PageContext | null }));
vi.mock('../../src/pages/TeamPage', () => ({
  TeamPage: (props: PageContext) => {
    seen.context = props;
    return <h1>Team stand-in</h1>;
  },
}));
vi.mock('../../src/pages/AcademyPage', () => ({
  AcademyPage: (props: PageContext) => {
    seen.context = props;
    return <h1>Academy stand-in</h1>;
  },
}));

let scrollTo: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  scrollTo = vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
});
afterEach(() => vi.restoreAllMocks());

const entry = (title: string) => screen.getByRole('button', { name: title });
const crumb = () => document.querySelector('.breadcrumbs b')?.textContent;
const sidebarOpen = () => document.querySelector('aside.sidebar')!.classList.contains('open');
const notice = () => screen.queryByRole('status')?.textContent ?? null;
const page = () => seen.context!;

function renderAt(title: string) {
  render(<WorkspaceApp />);
  fireEvent.click(entry(title));
}

describe('the frame', () => {
  it('names the page of each entry in the breadcrumb and marks it active', () => {
    render(<WorkspaceApp />);
    expect(crumb()).toBe('Overview');
    fireEvent.click(entry('Reports & certificates'));
    expect(crumb()).toBe('Reports & certificates');
    expect(document.querySelector('.navitem.active')?.textContent).toBe('Reports & certificates');
    expect(document.querySelectorAll('.navdot')).toHaveLength(1);
  });

  it('shows the business type in the pill as soon as it changes', () => {
    renderAt('Team & progress');
    act(() => page().store.setIndustry('Hotel & hospitality'));
    expect(document.querySelector('.pill')?.textContent).toBe('Hotel & hospitality');
  });

  it('closes the menu and scrolls to the top on every page switch, the current page too', () => {
    render(<WorkspaceApp />);
    fireEvent.click(screen.getByRole('button', { name: 'Open menu' }));
    expect(sidebarOpen()).toBe(true);
    fireEvent.click(entry('Overview'));
    expect(sidebarOpen()).toBe(false);
    expect(scrollTo).toHaveBeenCalledWith(0, 0);

    fireEvent.click(screen.getByRole('button', { name: 'Open menu' }));
    fireEvent.click(screen.getByRole('button', { name: 'Close menu' }));
    expect(sidebarOpen()).toBe(false);
  });

  it('keeps a notice across page switches until it is closed or replaced', () => {
    renderAt('Team & progress');
    act(() => page().notify('Team member added.'));
    fireEvent.click(entry('Settings'));
    expect(notice()).toBe('Team member added.');
    fireEvent.click(entry('Team & progress'));
    act(() => page().notify('Enter a name and role.'));
    expect(notice()).toBe('Enter a name and role.');
    fireEvent.click(screen.getByRole('button', { name: 'Dismiss' }));
    expect(notice()).toBeNull();
  });
});

describe('lessons and the learner', () => {
  it('openLesson shows the academy with no answers and no result, without scrolling', () => {
    renderAt('Team & progress');
    scrollTo.mockClear();
    act(() => {
      page().academy.setQuizAnswers({ 0: 2 });
      page().academy.setQuizResult('retry');
    });
    act(() => page().openLesson('listen'));
    expect(crumb()).toBe('Training academy');
    const { academy } = page();
    expect([academy.openModuleId, academy.quizAnswers, academy.quizResult]).toEqual(['listen', {}, null]);
    expect(scrollTo).not.toHaveBeenCalled();
  });

  it('navigateTo closes the lesson and clears the result but keeps answers and filter', () => {
    renderAt('Training academy');
    act(() => page().openLesson('team'));
    act(() => {
      page().academy.setQuizAnswers({ 0: 1 });
      page().academy.setQuizResult('pass');
      page().academy.setCategoryFilter('Operations');
    });
    fireEvent.click(entry('Training academy'));
    const { academy } = page();
    expect([academy.openModuleId, academy.quizResult]).toEqual([null, null]);
    expect([academy.quizAnswers, academy.categoryFilter]).toEqual([{ 0: 1 }, 'Operations']);
  });

  it('selectLearner shows that learner’s report without closing the menu or scrolling', () => {
    renderAt('Team & progress');
    fireEvent.click(screen.getByRole('button', { name: 'Open menu' }));
    scrollTo.mockClear();
    const { selectLearner } = page();
    act(() => selectLearner('p3'));
    expect(crumb()).toBe('Reports & certificates');
    expect(sidebarOpen()).toBe(true);
    expect(scrollTo).not.toHaveBeenCalled();
    fireEvent.click(entry('Team & progress'));
    expect(page().learner.currentLearner?.name).toBe('Noor Castell');
  });

  it('the learner figures follow the selection and the scores', () => {
    renderAt('Team & progress');
    act(() => page().store.setDone({ 'p2:welcome': 100, 'p1:welcome': 50 }));
    expect([page().learner.completedCount, page().learner.averageBestScore]).toEqual([0, 5]);
    act(() => page().learner.setSelectedLearnerId('p2'));
    expect([page().learner.completedCount, page().learner.averageBestScore]).toEqual([1, 10]);
  });
});
