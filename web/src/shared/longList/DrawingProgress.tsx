/** What a long list and its items are called where it says how far it is drawn. */
export interface ListNames {
  /** "the log" */
  readonly list: string;
  /** "incidents" */
  readonly items: string;
}

export interface DrawingProgressProps {
  readonly names: ListNames;
  readonly drawn: number;
  readonly total: number;
}

const counted = new Intl.NumberFormat('en-US');

/**
 * The line below the part of a long list drawn so far: "Drawing the log:
 * 3,200 of 10,000 incidents". It stays in sight wherever the user looks into
 * the part still to come, which is otherwise an empty card.
 */
export function DrawingProgress({ names, drawn, total }: DrawingProgressProps) {
  return (
    <p class="listdrawing">{`Drawing ${names.list}: ${counted.format(drawn)} of ${counted.format(total)} ${names.items}`}</p>
  );
}
