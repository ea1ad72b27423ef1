import { useState } from 'preact/hooks';

/** A tickable line; the tick lives only as long as the line is shown. */
export function PlaybookCheckLine({ text }: { readonly text: string }) {
  const [checked, setChecked] = useState(false);
  return (
    <label class={checked ? 'checkline checked' : 'checkline'}>
      <input type="checkbox" checked={checked} onChange={(event) => setChecked(event.currentTarget.checked)} />
      {text}
    </label>
  );
}
