import { Component, type ComponentChildren, type ComponentType, type FunctionComponent } from 'preact';

function changed(before: object, after: object): boolean {
  const a = before as Record<string, unknown>;
  const b = after as Record<string, unknown>;
  for (const key in a) if (!(key in b)) return true;
  for (const key in b) if (a[key] !== b[key]) return true;
  return false;
}

/**
 * The component, drawn again only when one of its props is no longer the
 * same value (===). For the rows of long lists and the parts of a page that
 * a keystroke in a form does not touch.
 */
export function memoised<P extends object>(draw: FunctionComponent<P>): ComponentType<P> {
  class Memoised extends Component<P> {
    shouldComponentUpdate(next: P): boolean {
      return changed(this.props, next);
    }

    render(props: P): ComponentChildren {
      return draw(props);
    }
  }
  return Memoised;
}
