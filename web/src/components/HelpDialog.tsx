import type { HostBridgeState } from '../host/useHostBridge';
import { PRODUCT_NAME } from '../site';
import { DialogSheet } from './DialogSheet';

/** A paragraph, a sub-heading and a list of items, each led by its title. */
export interface UsageText {
  readonly intro: string;
  readonly heading: string;
  readonly items: readonly { readonly title: string; readonly text: string }[];
}

export interface HelpDialogProps {
  readonly bridge: HostBridgeState;
  readonly usage: UsageText;
}

export function HelpDialog({ bridge, usage }: HelpDialogProps) {
  if (!bridge.helpOpen) return null;
  const close = () => bridge.setHelpOpen(false);
  return (
    <DialogSheet onClose={close} wide>
      <div class="pexo-help">
        <h2>{PRODUCT_NAME} Help</h2>
        <p>{usage.intro}</p>
        <h3>{usage.heading}</h3>
        <ul>
          {usage.items.map((item) => (
            <li key={item.title}>
              <b>{item.title}:</b> {item.text}
            </li>
          ))}
        </ul>
        <div class="pexo-sheet-actions">
          <button type="button" class="pexo-pill pexo-pill-aqua" onClick={close}>
            Done
          </button>
        </div>
      </div>
    </DialogSheet>
  );
}
