import type { HostBridgeState } from '../host/useHostBridge';
import { MAKER_HOST, MAKER_NAME, MAKER_SITE, PRODUCT_NAME } from '../site';
import { DialogSheet } from './DialogSheet';
import { ExternalLink } from './ExternalLink';

export interface AboutDialogProps {
  readonly bridge: HostBridgeState;
  readonly icon: string;
  readonly tagline: string;
}

export function AboutDialog({ bridge, icon, tagline }: AboutDialogProps) {
  if (!bridge.aboutOpen) return null;
  const close = () => bridge.setAboutOpen(false);
  return (
    <DialogSheet onClose={close}>
      <div class="pexo-about">
        <div class="pexo-about-icon">
          <img src={icon} alt="" />
        </div>
        <h2>{PRODUCT_NAME}</h2>
        {/* Left out while the host has not told the version yet. */}
        {bridge.version && <p class="pexo-about-ver">Version {bridge.version}</p>}
        <p class="pexo-about-tag">{tagline}</p>
        <p class="pexo-about-credit">
          Hostcraft by {MAKER_NAME} · <ExternalLink href={MAKER_SITE}>{MAKER_HOST}</ExternalLink>
        </p>
        <div class="pexo-sheet-actions center">
          <button type="button" class="pexo-pill" onClick={close}>
            OK
          </button>
        </div>
      </div>
    </DialogSheet>
  );
}
