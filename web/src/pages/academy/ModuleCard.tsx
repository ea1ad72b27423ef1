import { ChevronRight, CircleCheck } from 'lucide-preact';
import type { TrainingModule } from '../../catalogue/modules';
import { twoDigits } from '../../shared/format';

export interface ModuleCardProps {
  readonly module: TrainingModule;
  /** Position in the grid as shown, from 1. */
  readonly position: number;
  readonly completed: boolean;
  readonly onOpen: (moduleId: string) => void;
}

export function ModuleCard({ module, position, completed, onOpen }: ModuleCardProps) {
  return (
    <button type="button" class="modulecard" onClick={() => onOpen(module.id)}>
      <div class="moduletop">
        <span class="moduleindex">{twoDigits(position)}</span>
        {completed ? (
          <span class="completed">
            <CircleCheck size={15} />
            Completed
          </span>
        ) : (
          <span class="tag">{module.mins} min</span>
        )}
      </div>
      <span class="eyebrow">{module.track}</span>
      <h3>{module.title}</h3>
      <p>{module.objective}</p>
      <span class="modulecta">
        Start lesson
        <ChevronRight size={15} />
      </span>
    </button>
  );
}
