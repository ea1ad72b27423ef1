import type { ComponentChildren } from 'preact';
import { openLink } from '../host/bridge';

export interface ExternalLinkProps {
  readonly href: string;
  readonly children: ComponentChildren;
  readonly class?: string;
}

const MIDDLE_BUTTON = 1;

/**
 * A link to the outside world; the document itself never navigates away. A
 * middle click (which fires auxclick, not click) opens it the same way:
 * inside the application nothing else would open it at all.
 */
export function ExternalLink({ href, children, class: className }: ExternalLinkProps) {
  const open = (event: MouseEvent) => {
    event.preventDefault();
    openLink(href);
  };
  const openOnMiddle = (event: MouseEvent) => {
    if (event.button === MIDDLE_BUTTON) open(event);
  };
  return (
    <a
      class={className}
      href={href}
      target="_blank"
      rel="noopener noreferrer"
      onClick={open}
      onAuxClick={openOnMiddle}
    >
      {children}
    </a>
  );
}
