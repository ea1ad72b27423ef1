import { Download, Printer } from 'lucide-preact';
import { PageIntro } from '../components/PageIntro';
import { downloadTrainerHandbook } from '../export/trainerHandbook';
import type { PageContext } from './pageContext';
import { PlaybookCheckLine } from './PlaybookCheckLine';
import { PLAYBOOK_CARDS, type PlaybookCard } from './PlaybookContent';

export type PlaybookPageProps = Pick<PageContext, never>;

function CardItems({ card }: { readonly card: PlaybookCard }) {
  if (card.kind === 'checklist') {
    return (
      <div>
        {card.items.map((item) => (
          <PlaybookCheckLine key={item} text={item} />
        ))}
      </div>
    );
  }
  return (
    <ol class="numbered">
      {card.items.map((item) => (
        <li key={item}>{item}</li>
      ))}
    </ol>
  );
}

export function PlaybookPage(_props: PlaybookPageProps) {
  return (
    <>
      <PageIntro
        eyebrow="YOUR DAILY STANDARD"
        heading="Operations playbook"
        line="Ready-to-use checklists, service scripts, and coaching routines."
      />
      <div class="twocol">
        {PLAYBOOK_CARDS.map((card) => (
          <div class="panel" key={card.heading}>
            <h3>{card.heading}</h3>
            <CardItems card={card} />
          </div>
        ))}
      </div>
      <div class="panel printpanel">
        <h3>Documentation &amp; team handbook</h3>
        <p>
          All training modules, scripts, quizzes and service checklists are part of this application. Use your
          browser’s print dialog to print the current page or save it as a PDF.
        </p>
        <button type="button" class="outlinebutton" onClick={() => window.print()}>
          <Printer size={17} /> Print this page / Save as PDF
        </button>
        <button type="button" class="outlinebutton" onClick={downloadTrainerHandbook}>
          <Download size={17} /> Download trainer handbook
        </button>
      </div>
    </>
  );
}
