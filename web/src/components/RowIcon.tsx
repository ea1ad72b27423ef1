import { type ComponentType, render } from 'preact';

/** A lucide icon component. */
type Icon = ComponentType<{ readonly size?: number }>;

export interface RowIconProps {
  readonly icon: Icon;
  /** Width and height in pixels, as lucide's `size`. */
  readonly size?: number;
}

// A class per icon and size, each with its rule in a style sheet of its own.
const classes = new Map<Icon, Map<number, string>>();
let sheet: CSSStyleSheet | null = null;

// Drawn once into markup, the icon's picture becomes the mask of its class.
function classOf(Drawn: Icon, size: number): string {
  const sizes = classes.get(Drawn) ?? new Map<number, string>();
  classes.set(Drawn, sizes);
  const known = sizes.get(size);
  if (known) return known;
  const holder = document.createElement('div');
  render(<Drawn size={size} />, holder);
  const picture = `url("data:image/svg+xml,${encodeURIComponent(holder.innerHTML)}")`;
  render(null, holder);
  sheet ??= document.head.appendChild(document.createElement('style')).sheet as CSSStyleSheet;
  const name = `rowicon-${sheet.cssRules.length}`;
  sheet.insertRule(`.${name} { width: ${size}px; height: ${size}px; -webkit-mask-image: ${picture}; mask-image: ${picture}; }`);
  sizes.set(size, name);
  return name;
}

/**
 * A lucide icon drawn by one element: its own picture, made once, as a mask
 * over the text colour, where the icon itself is an SVG of half a dozen
 * elements. For the rows of long lists, where every element is made, styled
 * and laid out thousands of times.
 */
export function RowIcon({ icon, size = 24 }: RowIconProps) {
  return <span class={`rowicon ${classOf(icon, size)}`} aria-hidden="true" />;
}
