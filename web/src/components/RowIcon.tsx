import { Component, type ComponentType, render } from 'preact';

/** A lucide icon component. */
type Icon = ComponentType<{ readonly size?: number }>;

export interface RowIconProps {
  readonly icon: Icon;
  /** Width and height in pixels, as lucide's `size`. */
  readonly size?: number;
}

interface Mask {
  readonly icon: Icon;
  readonly size: number;
  readonly name: string;
}

// A class per icon and size, each with its rule in a style sheet of its own.
const classes = new Map<Icon, Map<number, string>>();
// Classes handed out in the drawing going on, whose rules are still to be made.
const unmade: Mask[] = [];
let handedOut = 0;
let sheet: CSSStyleSheet | null = null;

// Drawn once into markup, the icon's picture becomes the mask of its class.
function makeRule({ icon: Drawn, size, name }: Mask): void {
  const holder = document.createElement('div');
  render(<Drawn size={size} />, holder);
  const picture = `url("data:image/svg+xml,${encodeURIComponent(holder.innerHTML)}")`;
  render(null, holder);
  sheet ??= document.head.appendChild(document.createElement('style')).sheet as CSSStyleSheet;
  sheet.insertRule(`.${name} { width: ${size}px; height: ${size}px; -webkit-mask-image: ${picture}; mask-image: ${picture}; }`);
}

// Mounted with the first element of a new class: once the drawing it is part
// of is done, and before it is painted, it makes the rules handed out in it.
// The icon is a component with hooks, and drawn inside another component's
// drawing it would run them in the middle of that one.
class MakeUnmadeRules extends Component {
  componentDidMount(): void {
    for (const mask of unmade.splice(0)) makeRule(mask);
  }

  render(): null {
    return null;
  }
}

function newClass(icon: Icon, size: number): string {
  const sizes = classes.get(icon) ?? new Map<number, string>();
  classes.set(icon, sizes);
  const name = `rowicon-${handedOut++}`;
  sizes.set(size, name);
  unmade.push({ icon, size, name });
  return name;
}

/**
 * A lucide icon drawn by one element: its own picture, made once, as a mask
 * over the text colour, where the icon itself is an SVG of half a dozen
 * elements. For the rows of long lists, where every element is made, styled
 * and laid out thousands of times.
 */
export function RowIcon({ icon, size = 24 }: RowIconProps) {
  const known = classes.get(icon)?.get(size);
  if (known) return <span class={`rowicon ${known}`} aria-hidden="true" />;
  return (
    <span class={`rowicon ${newClass(icon, size)}`} aria-hidden="true">
      <MakeUnmadeRules />
    </span>
  );
}
