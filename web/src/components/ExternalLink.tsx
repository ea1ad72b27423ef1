import type { ComponentChildren } from 'preact';
import { openLink } from '../host/bridge';

export interface ExternalLinkProps {
  readonly href: string;
  readonly children: ComponentChildren;
  readonly class?: string;
}

/** A link to the outside world; the document itself never navigates away. */
export function ExternalLink({ href, children, class: className }: ExternalLinkProps) {
  const open = (event: MouseEvent) => {
    event.preventDefault();
    openLink(href);
  };
  return (
    <a class={className} href={href} target="_blank" rel="noopener noreferrer" onClick={open}>
      {children}
    </a>
  );
}
