import { ChevronRight, CircleCheck, Download, GraduationCap, MessageSquareWarning, Star, Users } from 'lucide-preact';
import type { LucideIcon } from 'lucide-preact';
import { useMemo } from 'preact/hooks';
import { MODULES } from '../catalogue/modules';
import { metaLine, twoDigits } from '../shared/format';
import { countCasesWithStatus } from '../store/figures';
import { hasCompleted } from '../store/learner';
import { CASE_OPEN } from '../store/records';
import type { PageContext } from './pageContext';

export type DashboardPageProps = Pick<PageContext, 'store' | 'learner' | 'navigateTo' | 'openLesson'>;

/** The first steps of the training path, always the catalogue's first four. */
const FEATURED = MODULES.slice(0, 4);

const COMPLETED_COLOUR = '#269d7e';

interface Figure {
  readonly tint: 'coral' | 'gold' | 'teal' | 'lilac';
  readonly icon: LucideIcon;
  readonly value: string | number;
  readonly label: string;
}

export function DashboardPage({ store, learner, navigateTo, openLesson }: DashboardPageProps) {
  const person = learner.currentLearner;
  const completed = (moduleId: string) => hasCompleted(store.done, person, moduleId);
  const openCases = useMemo(() => countCasesWithStatus(store.cases, CASE_OPEN), [store.cases]);
  const figures: readonly Figure[] = [
    { tint: 'coral', icon: Users, value: store.people.length, label: 'Team members' },
    { tint: 'gold', icon: GraduationCap, value: MODULES.length, label: 'Training modules' },
    {
      tint: 'teal',
      icon: CircleCheck,
      value: `${learner.completedCount}/${MODULES.length}`,
      label: `${person ? person.name : 'Selected learner'} completed`,
    },
    { tint: 'lilac', icon: MessageSquareWarning, value: openCases, label: 'Open service cases' },
  ];

  return (
    <>
      <section class="hero">
        <span class="eyebrow">THE SERVICE EXCELLENCE PLATFORM</span>
        <h1>
          Great service isn’t luck.
          <br />
          <em>It’s something you build.</em>
        </h1>
        {/* Between two blocks: beside inline content, such as the button, WebKitGTK
            would read the hidden glyph into the text of that line. */}
        <span class="herodeco" aria-hidden="true">
          ✳
        </span>
        <p>Train your people, sharpen everyday habits and make every interaction worth coming back for.</p>
        <button type="button" class="lightbutton" onClick={() => navigateTo('academy')}>
          Explore training <ChevronRight size={17} />
        </button>
      </section>

      <section class="sectionhead">
        <div>
          <h2>Welcome back</h2>
          <p>A snapshot of your customer service program at {store.business}.</p>
        </div>
        <button type="button" class="outlinebutton" onClick={() => navigateTo('reports')}>
          <Download size={17} /> View report
        </button>
      </section>

      <div class="stats">
        {figures.map(({ tint, icon: Icon, value, label }) => (
          <div class="stat" key={tint}>
            <span class={`staticon ${tint}`}>
              <Icon size={18} />
            </span>
            <strong>{value}</strong>
            <span role="paragraph">{label}</span>
          </div>
        ))}
      </div>

      <div class="twocol">
        <div class="panel">
          <div class="panelhead">
            <div>
              <h3>Featured learning path</h3>
              <p>The essentials for stronger daily service</p>
            </div>
            <button type="button" class="textbutton" onClick={() => navigateTo('academy')}>
              View all →
            </button>
          </div>
          {FEATURED.map((module, index) => (
            <button type="button" class="lessonrow" key={module.id} onClick={() => openLesson(module.id)}>
              <span class="number">{twoDigits(index + 1)}</span>
              <span class="rowgrow">
                <b>{module.title}</b>
                <small>{metaLine(module.track, `${module.mins} min`)}</small>
              </span>
              {completed(module.id) ? <CircleCheck color={COMPLETED_COLOUR} /> : <ChevronRight />}
            </button>
          ))}
        </div>

        <div class="panel tips">
          <span class="eyebrow">MANAGER'S NOTEBOOK</span>
          <h3>
            The small details
            <br />
            are the ones that count.
          </h3>
          <p>
            Make it a habit to notice every guest, confirm what they expect and own the outcome, even when something
            goes wrong.
          </p>
          <div class="tipbox">
            <Star size={18} />
            <div>
              <b>Today's coaching prompt</b>
              <small>Ask your team: how did you make someone’s day easier today?</small>
            </div>
          </div>
          <button type="button" class="outlinebutton" onClick={() => navigateTo('playbook')}>
            Open playbook <ChevronRight size={17} />
          </button>
        </div>
      </div>
    </>
  );
}
