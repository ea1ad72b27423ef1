import { act, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { CHANGE_NOT_KEPT, partNotKept, STORAGE_REFUSED_AT_START } from '../../src/app/texts';
import { SEED_PEOPLE } from '../../src/store/defaults';
import { readCases, readPeople, readScores, readText } from '../../src/store/normalise';
import { loadStored, saveStored } from '../../src/store/storage';
import { useWorkspaceStore, type WorkspaceStore, type WriteReport } from '../../src/store/useWorkspaceStore';
import { recordWrites } from './recordWrites';
import { notice, renderPage, seed, stored } from './workspace';

const KEYS = ['people', 'done', 'cases', 'business', 'industry'].map((name) => `qm-hostcraft-${name}`);

afterEach(() => vi.restoreAllMocks());

/** From now on the storage turns down each write that `refuses` picks, as a full one does. */
const refuseWrites = (refuses: (key: string, value: string) => boolean) => {
  const setItem = Storage.prototype.setItem;
  vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key, value) {
    if (refuses(key, value)) throw new DOMException('full', 'QuotaExceededError');
    setItem.call(this, key, value);
  });
};

describe('loadStored', () => {
  it.each([
    ['an absent key', null, 'fallback'],
    ['an empty text', '', 'fallback'],
    ['text that is not JSON', '{oops', 'fallback'],
    ['an empty business name', '""', ''],
    ['JSON null', 'null', null],
    ['a JSON array', '[1,2]', [1, 2]],
  ])('gives %s as expected', (_, stored, expected) => {
    if (stored !== null) localStorage.setItem('qm-hostcraft-business', stored);
    expect(loadStored('business', 'fallback')).toEqual(expected);
  });

  it('gives the fallback when the storage cannot be read', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    expect(loadStored('people', 'fallback')).toBe('fallback');
  });
});

describe('saveStored', () => {
  it('writes compact JSON', () => {
    saveStored('done', { 'p1:welcome': 100 });
    expect(localStorage.getItem('qm-hostcraft-done')).toBe('{"p1:welcome":100}');
  });

  it('tells whether the storage took the value, without throwing', () => {
    expect(saveStored('done', {})).toBe(true);
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    expect(saveStored('done', {})).toBe(false);
  });
});

describe('a storage that turns writes down', () => {
  const denyStorage = () =>
    vi.spyOn(window, 'localStorage', 'get').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
  const addMember = (name: string) => {
    fireEvent.input(screen.getByLabelText('Full name'), { target: { value: name } });
    fireEvent.input(screen.getByLabelText('Job title'), { target: { value: 'Host' } });
    fireEvent.click(screen.getByRole('button', { name: /Add team member/ }));
  };

  it.each([
    ['every write', () => refuseWrites(() => true), `Team member added. ${CHANGE_NOT_KEPT}`],
    ['access to it', denyStorage, `Team member added. ${CHANGE_NOT_KEPT}`],
    ['the write of one value', () => refuseWrites((key) => key === 'qm-hostcraft-industry'), 'Team member added.'],
  ])('refusing %s from the start is told on the first drawing, then each change as it fares', (_, refuse, added) => {
    refuse();
    renderPage('Team & progress');
    expect(notice()).toBe(STORAGE_REFUSED_AT_START);
    addMember('Ann Lee');
    expect(notice()).toBe(added);
    expect(screen.getByText('Ann Lee')).toBeTruthy();
  });

  it('filling up mid-session: a refused change is told beside its message, a later kept one alone', () => {
    renderPage('Team & progress');
    expect(notice()).toBeNull();
    // Full: only a write that makes nothing longer is taken.
    refuseWrites((key, value) => value.length > (localStorage.getItem(key)?.length ?? 0));
    addMember('Ann Lee');
    expect(notice()).toBe(`Team member added. ${CHANGE_NOT_KEPT}`);
    expect(stored('people')).toEqual(SEED_PEOPLE);

    vi.spyOn(window, 'confirm').mockReturnValue(true);
    fireEvent.click(screen.getByRole('button', { name: 'Settings' }));
    fireEvent.click(screen.getByRole('button', { name: /Reset training activity/ }));
    expect(notice()).toBe('Progress and incidents cleared.');
  });

  it('a refused change without a message of its own is told alone, not beside an earlier message', () => {
    seed({ cases: [{ id: 'c1', category: 'Delay', description: 'Late', action: 'Call', status: 'Open', created: '6/14/2025' }] });
    renderPage('Service recovery log');
    refuseWrites((key) => key === 'qm-hostcraft-cases');
    fireEvent.click(screen.getByRole('button', { name: /Log incident/ }));
    expect(notice()).toBe('Describe the concern and follow-up action.');
    fireEvent.click(screen.getByRole('button', { name: 'Mark resolved' }));
    expect(notice()).toBe(CHANGE_NOT_KEPT);
    expect(stored('cases')[0].status).toBe('Open');
  });
});

const refuseKeys = (...names: string[]) =>
  refuseWrites((key) => names.some((name) => key === `qm-hostcraft-${name}`));

describe('a change of two values, one of them refused', () => {
  const dale = { id: 'p7', name: 'Dale Orwin', role: 'Host', department: 'Retail' };
  const robin = SEED_PEOPLE[0];
  const open = { id: 'c1', category: 'Delay', description: 'Late', action: 'Call', status: 'Open', created: '6/14/2025' };
  const reset = () => fireEvent.click(screen.getByRole('button', { name: /Reset training activity/ }));

  it('removing a member whose scores are refused tells that the scores were not kept, and only that', () => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    seed({ people: [robin, dale], done: { 'p1:welcome': 100, 'p7:listen': 60 } });
    renderPage('Team & progress');
    refuseKeys('done');
    fireEvent.click(screen.getByRole('button', { name: 'Remove Dale Orwin' }));
    expect(notice()).toBe(
      'Part of this change, to the quiz scores, was not kept: the storage on this computer is full or unavailable. ' +
        'Export a workspace backup in Settings to keep your work.',
    );
    expect(stored('people')).toEqual([robin]);
    expect(stored('done')).toEqual({ 'p1:welcome': 100, 'p7:listen': 60 });
  });

  it.each([
    ['the incidents refused', ['cases'], `Progress and incidents cleared. ${partNotKept(['cases'])}`],
    ['the scores refused', ['done'], `Progress and incidents cleared. ${partNotKept(['done'])}`],
    ['both refused', ['done', 'cases'], `Progress and incidents cleared. ${CHANGE_NOT_KEPT}`],
    ['neither refused', [], 'Progress and incidents cleared.'],
  ])('a reset with %s is told beside its message', (_, refused, told) => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    seed({ done: { 'p1:welcome': 100 }, cases: [open] });
    renderPage('Settings');
    refuseKeys(...refused);
    reset();
    expect(notice()).toBe(told);
    expect(stored('done')).toEqual(refused.includes('done') ? { 'p1:welcome': 100 } : {});
    expect(stored('cases')).toEqual(refused.includes('cases') ? [open] : []);
  });

  it('names every part that was not kept, in the page\'s words', () => {
    expect(partNotKept(['people'])).toMatch(/^Part of this change, to the team roster, was not kept: /);
    expect(partNotKept(['done', 'cases'])).toMatch(
      /^Part of this change, to the quiz scores and the service recovery log, was not kept: /,
    );
    expect(partNotKept(['cases', 'business', 'industry'])).toMatch(
      /^Part of this change, to the service recovery log, the business name and the business type, was not kept: /,
    );
  });
});

describe('a change the storage turns down', () => {
  const open = { id: 'c1', category: 'Delay', description: 'Late', action: 'Call', status: 'Open', created: '6/14/2025' };
  const dale = { id: 'p7', name: 'Dale Orwin', role: 'Host', department: 'Retail' };
  const press = (name: string | RegExp) => fireEvent.click(screen.getByRole('button', { name }));
  const removeDale = () => press('Remove Dale Orwin');
  const type = (label: string, value: string) => fireEvent.input(screen.getByLabelText(label), { target: { value } });
  const answer = (label: string) => {
    fireEvent.click(document.querySelector('.modulecard')!);
    fireEvent.click(screen.getByLabelText(label));
    press('Submit answers');
  };
  const RIGHT = 'Greet them warmly and set a realistic expectation.';
  const WRONG = 'Ask them to come back later.';

  it.each([
    {
      what: 'adding a member',
      page: 'Team & progress',
      act: () => {
        type('Full name', 'Ann Lee');
        type('Job title', 'Host');
        press(/Add team member/);
      },
      told: `Team member added. ${CHANGE_NOT_KEPT}`,
    },
    { what: 'removing a member', page: 'Team & progress', act: removeDale, told: CHANGE_NOT_KEPT },
    {
      what: 'logging an incident',
      page: 'Service recovery log',
      act: () => {
        type('What happened? (no identifying customer details)', 'Cold soup');
        type('Action / follow-up', 'Replaced it');
        press(/Log incident/);
      },
      told: `Service incident logged. ${CHANGE_NOT_KEPT}`,
    },
    { what: 'resolving an incident', page: 'Service recovery log', act: () => press('Mark resolved'), told: CHANGE_NOT_KEPT },
    {
      what: 'deleting an incident',
      page: 'Service recovery log',
      act: () => fireEvent.click(document.querySelector('.case .danger')!),
      told: CHANGE_NOT_KEPT,
    },
    { what: 'passing a check', page: 'Training academy', act: () => answer(RIGHT), told: `Assessment passed. ${CHANGE_NOT_KEPT}` },
    {
      what: 'failing a first check',
      page: 'Training academy',
      act: () => answer(WRONG),
      told: `Review the explanation and try again. ${CHANGE_NOT_KEPT}`,
    },
    {
      what: 'resetting training activity',
      page: 'Settings',
      act: () => press(/Reset training activity/),
      told: `Progress and incidents cleared. ${CHANGE_NOT_KEPT}`,
    },
    { what: 'renaming the business', page: 'Settings', act: () => type('Business name', 'Grill'), told: CHANGE_NOT_KEPT },
    {
      what: 'changing the business type',
      page: 'Settings',
      act: () => fireEvent.change(screen.getByLabelText('Business type'), { target: { value: 'Retail' } }),
      told: CHANGE_NOT_KEPT,
    },
  ])('$what: tells what it did and that it was not kept, never that it was saved', ({ page, act, told }) => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    seed({ people: [SEED_PEOPLE[0], dale], done: { 'p7:listen': 60 }, cases: [open] });
    renderPage(page);
    refuseWrites(() => true);
    act();
    expect(notice()).toBe(told);
    expect(notice()).not.toMatch(/\b(saved|stored)\b/i);
  });

  it.each([
    {
      what: 'removing a member without scores, the scores refused',
      page: 'Team & progress',
      refused: ['done'],
      act: removeDale,
      told: null,
    },
    {
      what: 'a check retaken below the best score, the scores refused',
      page: 'Training academy',
      refused: ['done'],
      act: () => answer(WRONG),
      told: 'Review the explanation and try again.',
    },
    {
      what: 'a reset with nothing to clear, both refused',
      page: 'Settings',
      refused: ['done', 'cases'],
      seeded: { done: {}, cases: [] },
      act: () => press(/Reset training activity/),
      told: 'Progress and incidents cleared.',
    },
    {
      what: 'a reset of the scores beside an empty log, both refused',
      page: 'Settings',
      refused: ['done', 'cases'],
      seeded: { cases: [] },
      act: () => press(/Reset training activity/),
      told: `Progress and incidents cleared. ${partNotKept(['done'])}`,
    },
  ])('$what: a refused write of what is stored already lost nothing and is not told', (row) => {
    const { page, refused, seeded, act, told } = row;
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    seed({ people: [SEED_PEOPLE[0], dale], done: { 'p1:welcome': 100 }, ...seeded });
    renderPage(page);
    const tried: string[] = [];
    refuseWrites((key) => {
      tried.push(key);
      return refused.some((name) => key === `qm-hostcraft-${name}`);
    });
    act();
    expect(notice()).toBe(told);
    // Each refused key was written all the same.
    expect(tried).toEqual(expect.arrayContaining(refused.map((name) => `qm-hostcraft-${name}`)));
  });
});

describe('a change that leaves a value as it was', () => {
  const reset = () => fireEvent.click(screen.getByRole('button', { name: /Reset training activity/ }));

  it('a reset done twice writes the scores and then the incidents both times', () => {
    const writes = recordWrites();
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    seed({ done: { 'p1:welcome': 100 } });
    renderPage('Settings');
    writes.splice(0);
    reset();
    reset();
    expect(writes).toEqual(['qm-hostcraft-done', 'qm-hostcraft-cases', 'qm-hostcraft-done', 'qm-hostcraft-cases']);
    expect(notice()).toBe('Progress and incidents cleared.');
  });

  it('a second reset stores what the first could not', () => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    seed({ done: { 'p1:welcome': 100 } });
    renderPage('Settings');
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem')
      .mockImplementation(function (this: Storage, key, value) {
        setItem.call(this, key, value);
      })
      .mockImplementationOnce(() => {
        throw new DOMException('full', 'QuotaExceededError');
      });
    reset();
    expect(stored('done')).toEqual({ 'p1:welcome': 100 });
    reset();
    expect(stored('done')).toEqual({});
  });

  it('a business name typed again as it was is written again', () => {
    renderPage('Settings');
    const writes = recordWrites();
    const field = screen.getByLabelText('Business name');
    fireEvent.input(field, { target: { value: 'Your Business' } });
    expect(writes).toEqual(['qm-hostcraft-business']);
  });
});

describe('reading values of the wrong shape', () => {
  const robin = { id: 'p1', name: 'Robin', role: 'Server', department: 'Restaurant' };

  it.each([
    ['an object where the roster belongs', { p1: robin }, SEED_PEOPLE],
    ['null', null, SEED_PEOPLE],
    ['a text', 'Robin', SEED_PEOPLE],
    ['an empty roster', [], []],
    ['a person without a name', [{ id: 'p1', role: 'Server' }], [{ id: 'p1', name: '', role: 'Server', department: '' }]],
    ['members that are not people', [robin, null, 3, ['p2'], { name: 'No id' }], [robin]],
    ['a numeric id and extra members', [{ ...robin, id: 7, extra: true }], [{ ...robin, id: '7' }]],
    ['people sharing an id: the first is kept', [robin, { ...robin, name: 'Kai' }, { ...robin, id: 'p2' }], [robin, { ...robin, id: 'p2' }]],
    ['ids that only read alike', [{ ...robin, id: 7 }, { ...robin, id: '7', name: 'Kai' }], [{ ...robin, id: '7' }]],
  ])('people: %s', (_, raw, expected) => {
    expect(readPeople(raw, SEED_PEOPLE)).toEqual(expected);
  });

  it.each([
    ['an array', [100], {}],
    ['null', null, {}],
    ['scores that are strings', { 'p1:welcome': '90', 'p1:listen': 'ninety', 'p1:team': '' }, { 'p1:welcome': 90 }],
    ['scores that are not numbers', { 'p1:welcome': null, 'p1:listen': true, 'p1:team': { v: 1 } }, {}],
    ['good scores', { 'p1:welcome': 100, 'p2:welcome': 0 }, { 'p1:welcome': 100, 'p2:welcome': 0 }],
  ])('scores: %s', (_, raw, expected) => {
    expect(readScores(raw)).toEqual(expected);
  });

  const open = { id: 'c1', category: 'Delay', description: 'Late', action: 'Call', status: 'Open', created: '6/14/2025' };
  it.each([
    ['an object', { c1: open }, []],
    ['cases that are not objects', [1, 'two', null, open], [open]],
    ['a case with missing texts', [{ id: 'c2', status: 'Open' }], [{ ...open, id: 'c2', category: '', description: '', action: '', created: '' }]],
    ['cases sharing an id: the first is kept', [open, { ...open, status: 'Resolved' }], [open]],
  ])('cases: %s', (_, raw, expected) => {
    expect(readCases(raw, [])).toEqual(expected);
  });

  it.each([
    ['a text', 'Harbour Grill', 'Harbour Grill'],
    ['an empty text', '', ''],
    ['null', null, 'Your Business'],
    ['a number', 42, 'Your Business'],
  ])('business name: %s', (_, raw, expected) => {
    expect(readText(raw, 'Your Business')).toBe(expected);
  });
});

describe('stored records sharing an id', () => {
  const person = (name: string) => ({ id: 'p1', name, role: 'Server', department: 'Retail' });
  const incident = (description: string) =>
    ({ id: 'c1', category: 'Delay', description, action: 'Call', status: 'Open', created: '6/14/2025' });

  it('show the first of them only, so that removing one takes one row', () => {
    vi.spyOn(window, 'confirm').mockReturnValue(true);
    seed({ people: [person('Ann'), person('Bea'), { ...person('Cy'), id: 'p2' }] });
    renderPage('Team & progress');
    expect(screen.queryByRole('button', { name: 'Remove Bea' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Remove Ann' }));
    expect(stored('people').map(({ name }: { name: string }) => name)).toEqual(['Cy']);
  });

  it('show the first of them only, so that a case changes alone', () => {
    seed({ cases: [incident('Late'), incident('Cold')] });
    renderPage('Service recovery log');
    expect(document.querySelectorAll('.case')).toHaveLength(1);
    fireEvent.click(screen.getByRole('button', { name: 'Mark resolved' }));
    expect(stored('cases')).toEqual([{ ...incident('Late'), status: 'Resolved' }]);
  });
});

describe('the workspace store', () => {
  let store: WorkspaceStore;
  function Probe() {
    store = useWorkspaceStore();
    return null;
  }

  it('starts with the defaults and writes all five keys after the first drawing, in order', () => {
    const writes = recordWrites();
    render(<Probe />);
    expect(writes).toEqual(KEYS);
    expect(store.people).toEqual(SEED_PEOPLE);
    expect([store.done, store.cases, store.business, store.industry]).toEqual([{}, [], 'Your Business', 'Restaurant']);
  });

  it('replaces unreadable values with their defaults', () => {
    localStorage.setItem('qm-hostcraft-people', 'not json');
    localStorage.setItem('qm-hostcraft-done', '');
    render(<Probe />);
    expect(JSON.parse(localStorage.getItem('qm-hostcraft-people')!)).toEqual(SEED_PEOPLE);
    expect(localStorage.getItem('qm-hostcraft-done')).toBe('{}');
  });

  it('keeps an empty business name', () => {
    localStorage.setItem('qm-hostcraft-business', '""');
    render(<Probe />);
    expect(store.business).toBe('');
    expect(localStorage.getItem('qm-hostcraft-business')).toBe('""');
  });

  it('writes only the changed values, in key order', () => {
    render(<Probe />);
    const writes = recordWrites();
    act(() => {
      store.setCases([]);
      store.setDone({ 'p2:welcome': 100 });
    });
    expect(writes).toEqual(['qm-hostcraft-done', 'qm-hostcraft-cases']);
    expect(localStorage.getItem('qm-hostcraft-done')).toBe('{"p2:welcome":100}');
  });

  it('leaves a value of the wrong shape stored until the user changes it', () => {
    const stored = { people: '{"p1":"Robin"}', done: '{"p1:welcome":"ninety","p1:team":100}', industry: '42' };
    for (const [name, text] of Object.entries(stored)) localStorage.setItem(`qm-hostcraft-${name}`, text);
    render(<Probe />);
    expect(store.people).toEqual(SEED_PEOPLE);
    expect(store.done).toEqual({ 'p1:team': 100 });
    expect(store.industry).toBe('Restaurant');
    for (const [name, text] of Object.entries(stored)) expect(localStorage.getItem(`qm-hostcraft-${name}`)).toBe(text);

    act(() => store.setDone({ ...store.done, 'p1:welcome': 0 }));
    expect(localStorage.getItem('qm-hostcraft-done')).toBe('{"p1:team":100,"p1:welcome":0}');
    expect(localStorage.getItem('qm-hostcraft-people')).toBe(stored.people);
  });

  it('reports after each drawing the values it wrote, those the storage turned down and those of them lost', () => {
    const reports: WriteReport[] = [];
    function Reporting() {
      store = useWorkspaceStore((report) => reports.push(report));
      return null;
    }
    render(<Reporting />);
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key, value) {
      if (key === 'qm-hostcraft-cases' || key === 'qm-hostcraft-industry') {
        throw new DOMException('full', 'QuotaExceededError');
      }
      setItem.call(this, key, value);
    });
    // The log is stored empty already, so its refused write loses nothing.
    act(() => {
      store.setIndustry('Retail');
      store.setDone({});
      store.setCases([]);
    });
    act(() => store.setBusiness('Grill'));
    expect(reports).toEqual([
      { first: true, written: ['people', 'done', 'cases', 'business', 'industry'], refused: [], lost: [] },
      { first: false, written: ['done', 'cases', 'industry'], refused: ['cases', 'industry'], lost: ['industry'] },
      { first: false, written: ['business'], refused: [], lost: [] },
    ]);
  });

  it('keeps working and keeps the other keys when one write is refused', () => {
    render(<Probe />);
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key, value) {
      if (key === 'qm-hostcraft-done') throw new DOMException('full', 'QuotaExceededError');
      setItem.call(this, key, value);
    });
    act(() => {
      store.setDone({ 'p1:welcome': 100 });
      store.setBusiness('Harbour Grill');
    });
    expect(store.done).toEqual({ 'p1:welcome': 100 });
    expect(localStorage.getItem('qm-hostcraft-done')).toBe('{}');
    expect(localStorage.getItem('qm-hostcraft-business')).toBe('"Harbour Grill"');
  });
});
