export interface PageIntroProps {
  readonly eyebrow: string;
  readonly heading: string;
  readonly line: string;
}

/** The head of a page: a small-capitals line, the heading and a caption. */
export function PageIntro({ eyebrow, heading, line }: PageIntroProps) {
  return (
    <section class="pageintro">
      <span class="eyebrow">{eyebrow}</span>
      <h1>{heading}</h1>
      <p>{line}</p>
    </section>
  );
}
