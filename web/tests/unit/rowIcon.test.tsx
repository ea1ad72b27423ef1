import { render } from '@testing-library/preact';
import { ChevronRight, Trash2 } from 'lucide-preact';
import { describe, expect, it } from 'vitest';
import { RowIcon } from '../../src/components/RowIcon';

// The rule that gives an element of that class its picture.
function ruleOf(element: Element): string {
  const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]);
  const found = rules.find((rule) => element.classList.contains((rule as CSSStyleRule).selectorText.slice(1)));
  return found ? decodeURIComponent(found.cssText) : '';
}

describe('RowIcon', () => {
  it('is one hidden element whose class masks it with the lucide icon at its size, one rule per icon and size', () => {
    render(
      <>
        <RowIcon icon={Trash2} size={16} />
        <RowIcon icon={Trash2} size={16} />
        <RowIcon icon={ChevronRight} />
      </>,
    );
    const [trash, again, chevron] = [...document.querySelectorAll('.rowicon')];
    expect(trash.childElementCount).toBe(0);
    expect(trash.getAttribute('aria-hidden')).toBe('true');
    expect(again.className).toBe(trash.className);
    expect(chevron.className).not.toBe(trash.className);
    expect(ruleOf(trash)).toMatch(/width: 16px; height: 16px;.*<svg.*M3 6h18/);
    expect(ruleOf(chevron)).toMatch(/width: 24px; height: 24px;.*<svg.*m9 18 6-6-6-6/);
  });
});
