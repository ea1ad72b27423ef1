import { describe, expect, it } from 'vitest';
import { newIncident, toggledStatus, withoutCase, withToggledStatus } from '../../src/pages/CasesLog';
import type { ServiceCase } from '../../src/store/records';

const NOW = new Date(2025, 5, 14, 9, 30);

describe('newIncident', () => {
  it('makes an open case from the trimmed texts, keeping inner line breaks', () => {
    const incident = newIncident({ category: 'Billing', description: '  Charged twice\nat the bar ', action: '\tRefund ' }, NOW);
    expect(incident).toEqual({
      id: `c${NOW.getTime()}`,
      category: 'Billing',
      description: 'Charged twice\nat the bar',
      action: 'Refund',
      status: 'Open',
      created: NOW.toLocaleDateString(),
    });
    expect(incident?.created).not.toMatch(/:/);
  });

  it.each([
    ['a blank description', '   ', 'Refund'],
    ['a blank action', 'Late', ' \n '],
    ['two empty texts', '', ''],
  ])('refuses %s', (_, description, action) => {
    expect(newIncident({ category: 'Delay', description, action }, NOW)).toBeNull();
  });
});

describe('status changes and removal', () => {
  const log: ServiceCase[] = ['c3', 'c2', 'c1'].map((id) => ({
    id,
    category: 'Delay',
    description: `About ${id}`,
    action: 'Call',
    status: 'Open',
    created: '6/14/2025',
  }));

  it.each([
    ['Open', 'Resolved'],
    ['Resolved', 'Open'],
    ['Closed', 'Open'],
    ['', 'Open'],
  ])('toggles %j to %j', (from, to) => {
    expect(toggledStatus(from)).toBe(to);
  });

  it('flips only the matched case and keeps every case in its place', () => {
    const once = withToggledStatus(log, 'c2');
    expect(once.map((item) => [item.id, item.status])).toEqual([
      ['c3', 'Open'],
      ['c2', 'Resolved'],
      ['c1', 'Open'],
    ]);
    expect(withToggledStatus(once, 'c2')).toEqual(log);
  });

  it('removes exactly the matched case', () => {
    expect(withoutCase(log, 'c2').map((item) => item.id)).toEqual(['c3', 'c1']);
  });
});
