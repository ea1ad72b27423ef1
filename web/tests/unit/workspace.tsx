import { fireEvent, render, screen } from '@testing-library/preact';
import { vi } from 'vitest';
import { WorkspaceApp } from '../../src/app/WorkspaceApp';
import { MODULES } from '../../src/catalogue/modules';

/** Stores values under their keys, JSON-encoded, before the page is drawn. */
export function seed(values: Partial<Record<'people' | 'done' | 'cases' | 'business' | 'industry', unknown>>) {
  for (const [name, value] of Object.entries(values)) {
    localStorage.setItem(`qm-hostcraft-${name}`, JSON.stringify(value));
  }
}

/** Draws the workspace and shows the page with this sidebar title. */
export function renderPage(title: string) {
  // The page switch scrolls to the top, which the test document cannot do.
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  render(<WorkspaceApp />);
  fireEvent.click(screen.getByRole('button', { name: title }));
}

/** Best scores of one person in the first modules of the catalogue, in order. */
export function scoresFor(personId: string, ...values: number[]): Record<string, number> {
  return Object.fromEntries(values.map((value, index) => [`${personId}:${MODULES[index].id}`, value]));
}

export const stored = (name: string) => JSON.parse(localStorage.getItem(`qm-hostcraft-${name}`) ?? 'null');
export const notice = () => screen.queryByRole('status')?.textContent ?? null;
