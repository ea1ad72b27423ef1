import { fireEvent, screen, waitFor } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { notice, renderPage, seed, stored } from './workspace';

afterEach(() => vi.restoreAllMocks());

const nameInput = () => screen.getByLabelText('Full name') as HTMLInputElement;
const roleInput = () => screen.getByLabelText('Job title') as HTMLInputElement;
const typeMember = (name: string, role: string) => {
  fireEvent.input(nameInput(), { target: { value: name } });
  fireEvent.input(roleInput(), { target: { value: role } });
};
const add = () => fireEvent.click(screen.getByRole('button', { name: 'Add team member' }));
const rows = () => [...document.querySelectorAll('.lessonrow')].map((row) => row.textContent);

describe('addTeamMember', () => {
  it('stores the trimmed texts with the business type of the moment and selects the member', () => {
    vi.spyOn(Date, 'now').mockReturnValue(1718000000123);
    seed({ industry: 'Hotel & hospitality' });
    renderPage('Team & progress');
    typeMember('  Ann Lee  ', ' Host');
    add();
    expect(stored('people').at(-1)).toEqual({
      id: 'p1718000000123',
      name: 'Ann Lee',
      role: 'Host',
      department: 'Hotel & hospitality',
    });
    expect(stored('people')[0].department).toBe('Restaurant');
    expect(rows().at(-1)).toBe('ALAnn LeeHost · Hotel & hospitality · 0/10 modules');
    expect([nameInput().value, roleInput().value]).toEqual(['', '']);
    expect(notice()).toBe('Team member added.');
    fireEvent.click(screen.getByRole('button', { name: 'Reports & certificates' }));
    expect(document.querySelector('.panel h3')?.textContent).toBe('Module results for Ann Lee');
  });

  it.each([
    ['a name of spaces only', '   ', 'Host'],
    ['an empty job title', 'Ann Lee', ''],
  ])('refuses %s and keeps what was typed', (_, name, role) => {
    renderPage('Team & progress');
    typeMember(name, role);
    add();
    expect(notice()).toBe('Enter a name and role.');
    expect(stored('people')).toHaveLength(3);
    expect([nameInput().value, roleInput().value]).toEqual([name, role]);
  });

  it('keeps typed text across a page switch', () => {
    renderPage('Team & progress');
    typeMember('Dale', '');
    fireEvent.click(screen.getByRole('button', { name: 'Settings' }));
    fireEvent.click(screen.getByRole('button', { name: 'Team & progress' }));
    expect(nameInput().value).toBe('Dale');
  });
});

describe('the roster rows', () => {
  it('count passed modules at 80 and above only', () => {
    seed({ done: { 'p1:welcome': 80, 'p1:listen': 79, 'p1:gone': 100 } });
    renderPage('Team & progress');
    expect(rows()[0]).toBe('RARobin AshbyServer · Restaurant · 1/10 modules');
  });

  it('of a roster too long for one frame all show, in roster order, and each removal takes just its row', async () => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    const people = Array.from({ length: 150 }, (_, i) => ({
      id: `p${i + 1}`,
      name: `Member ${i + 1}`,
      role: 'Host',
      department: 'Retail',
    }));
    const names = () => [...document.querySelectorAll('.rowgrow b')].map((name) => name.textContent);
    seed({ people });
    renderPage('Team & progress');
    // Built a part a frame: a busy machine may take a while.
    await waitFor(() => expect(names()).toHaveLength(150), { timeout: 50000 });
    expect(names()).toEqual(people.map((person) => person.name));

    // The rows are not drawn again for the first removal; the second must still see it.
    fireEvent.click(screen.getByRole('button', { name: 'Remove Member 149' }));
    fireEvent.click(screen.getByRole('button', { name: 'Remove Member 2' }));
    const left = people.filter((person) => person.id !== 'p149' && person.id !== 'p2');
    expect(stored('people')).toEqual(left);
    await waitFor(() => expect(names()).toEqual(left.map((person) => person.name)));
  }, 60000);

  it('show only the heading for an empty roster', () => {
    seed({ people: [] });
    renderPage('Team & progress');
    expect(rows()).toEqual([]);
    expect(document.querySelector('.panel')?.textContent).toBe('Team roster');
  });
});

describe('removeTeamMember', () => {
  it.each([
    ['a member who is not selected keeps the selection', 'Remove Kai Mendel', 'Robin Ashby'],
    ['the selected member moves it to the first remaining', 'Remove Robin Ashby', 'Kai Mendel'],
  ])('removing %s', (_, button, learner) => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    renderPage('Team & progress');
    fireEvent.click(screen.getByRole('button', { name: button }));
    expect(stored('people')).toHaveLength(2);
    expect(notice()).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Reports & certificates' }));
    expect(document.querySelector('.panel h3')?.textContent).toBe(`Module results for ${learner}`);
  });

  it('removing the last member leaves no learner', () => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    seed({ people: [{ id: 'p7', name: 'Solo Act', role: 'Host', department: 'Retail' }] });
    renderPage('Team & progress');
    fireEvent.click(screen.getByRole('button', { name: 'Remove Solo Act' }));
    expect(stored('people')).toEqual([]);
    fireEvent.click(screen.getByRole('button', { name: 'Reports & certificates' }));
    expect(document.querySelector('.panel h3')?.textContent).toBe('Module results for learner');
  });
});
