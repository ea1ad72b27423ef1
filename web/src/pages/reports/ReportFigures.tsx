export interface Figure {
  readonly value: string;
  readonly caption: string;
}

export function ReportFigures({ figures }: { readonly figures: readonly Figure[] }) {
  return (
    <div class="stats">
      {figures.map(({ value, caption }) => (
        <div class="stat" key={caption}>
          <strong>{value}</strong>
          <span role="paragraph">{caption}</span>
        </div>
      ))}
    </div>
  );
}
