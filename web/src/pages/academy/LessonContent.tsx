import { CircleCheck } from 'lucide-preact';
import type { TrainingModule } from '../../catalogue/modules';

const TRAINER_TIP =
  'Trainer tip: demonstrate the behavior once, let the learner practice it twice, then give feedback on the exact behavior you observed.';

/** The teaching half of a lesson: standards, script, practice and the tip. */
export function LessonContent({ module }: { readonly module: TrainingModule }) {
  return (
    <section class="panel">
      <h3>Service standards</h3>
      <ul class="standardlist">
        {module.standards.map((standard) => (
          <li key={standard}>
            <CircleCheck size={18} />
            {standard}
          </li>
        ))}
      </ul>
      <h3>Words that work</h3>
      <blockquote>{module.script}</blockquote>
      <h3>Practice exercise</h3>
      <p>{module.practice}</p>
      <div class="callout">{TRAINER_TIP}</div>
    </section>
  );
}
