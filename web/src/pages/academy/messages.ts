// The status-line and result texts of a knowledge check.
export const UNANSWERED_MESSAGE = 'Answer every question before submitting.';
export const PASSED_MESSAGE = 'Assessment passed — progress saved.';
/** In place of the one above when the storage turned the score down. */
export const PASSED_NOT_KEPT_MESSAGE = 'Assessment passed.';
export const RETRY_MESSAGE = 'Review the explanation and try again.';
export const PASSED_RESULT = '✓ Passed! Your result has been saved.';
export const RETRY_RESULT = 'Review the lesson, then try again.';
