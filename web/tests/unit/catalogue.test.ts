import { describe, expect, it } from 'vitest';
import { MODULES, TRACKS, findModule } from '../../src/catalogue/modules';

describe('the module catalogue', () => {
  it('holds the ten modules in order with their fixed facts', () => {
    expect(MODULES.map(({ id, title, track, mins, questions }) => [id, title, track, mins, questions[0].correct])).toEqual([
      ['welcome', 'The first 30 seconds', 'Foundations', 12, 1],
      ['listen', 'Active listening & empathy', 'Foundations', 15, 2],
      ['accuracy', 'Orders, promises & accuracy', 'Restaurant service', 18, 1],
      ['recovery', 'Service recovery: L.A.S.T.', 'Service recovery', 20, 1],
      ['deescalate', 'Handling difficult situations', 'Service recovery', 16, 1],
      ['access', 'Inclusive & accessible service', 'Foundations', 14, 1],
      ['team', 'Handoffs & teamwork', 'Operations', 13, 1],
      ['phone', 'Phone, chat & digital etiquette', 'Omnichannel', 15, 1],
      ['upsell', 'Ethical recommendations', 'Sales & hospitality', 11, 1],
      ['manager', 'Manager coaching & quality reviews', 'Leadership', 22, 1],
    ]);
  });

  it.each(MODULES.map((module) => [module.id, module] as const))('%s has complete content', (_, module) => {
    expect(module.standards).toHaveLength(4);
    expect(module.questions).toHaveLength(1);
    for (const question of module.questions) {
      expect(question.options).toHaveLength(3);
      expect(question.options[question.correct]).toBeDefined();
      expect(question.why).not.toBe('');
    }
    expect(module.script).toMatch(/^“[^“”"]+”$/);
    for (const text of [module.objective, module.practice, ...module.standards]) expect(text).not.toMatch(/^\s|\s$|^$/);
  });

  it('offers the tracks in order of first appearance', () => {
    expect(TRACKS).toEqual([
      'Foundations',
      'Restaurant service',
      'Service recovery',
      'Operations',
      'Omnichannel',
      'Sales & hospitality',
      'Leadership',
    ]);
  });

  it('finds a module by id and nothing for an unknown id', () => {
    expect(findModule('team')?.title).toBe('Handoffs & teamwork');
    expect(findModule('dashboard')).toBeUndefined();
    expect(findModule(null)).toBeUndefined();
  });
});
