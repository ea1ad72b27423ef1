import { Printer } from 'lucide-preact';
import { PRODUCT_NAME } from '../../site';

export interface CertificateProps {
  readonly name: string;
  readonly moduleCount: number;
  readonly business: string;
  readonly onPrint: () => void;
}

export function Certificate({ name, moduleCount, business, onPrint }: CertificateProps) {
  return (
    <div class="certificate">
      <div class="eyebrow">CERTIFICATE OF COMPLETION</div>
      <h1>Service Excellence</h1>
      <p>This certifies that</p>
      <h2>{name}</h2>
      <p>
        has successfully completed all {moduleCount} training modules of the {PRODUCT_NAME}.
      </p>
      <p>
        <b>{business}</b>
      </p>
      <button type="button" class="outlinebutton" onClick={onPrint}>
        <Printer size={16} />
        Print certificate
      </button>
    </div>
  );
}
