import { useState } from 'preact/hooks';

export type QuizResult = 'pass' | 'retry' | null;

/** Chosen option per question index of the open lesson. */
export type QuizAnswers = Readonly<Record<number, number>>;

export const ALL_TRACKS = 'All';

/** The academy's passing state: the open lesson, its answers and result, the filter. */
export interface AcademyState {
  readonly openModuleId: string | null;
  readonly setOpenModuleId: (id: string | null) => void;
  readonly quizAnswers: QuizAnswers;
  readonly setQuizAnswers: (answers: QuizAnswers) => void;
  readonly quizResult: QuizResult;
  readonly setQuizResult: (result: QuizResult) => void;
  /** ALL_TRACKS or one track of the catalogue. */
  readonly categoryFilter: string;
  readonly setCategoryFilter: (track: string) => void;
}

export function useAcademyState(): AcademyState {
  const [openModuleId, setOpenModuleId] = useState<string | null>(null);
  const [quizAnswers, setQuizAnswers] = useState<QuizAnswers>({});
  const [quizResult, setQuizResult] = useState<QuizResult>(null);
  const [categoryFilter, setCategoryFilter] = useState(ALL_TRACKS);
  return {
    openModuleId,
    setOpenModuleId,
    quizAnswers,
    setQuizAnswers,
    quizResult,
    setQuizResult,
    categoryFilter,
    setCategoryFilter,
  };
}
