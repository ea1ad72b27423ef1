// The records kept in local storage. Each lives under its own key.

/** One team member, who is also a learner. */
export interface Person {
  /** "p" followed by the millisecond time of adding. */
  readonly id: string;
  readonly name: string;
  readonly role: string;
  /** The business type at the moment the member was added. */
  readonly department: string;
}

/**
 * Best knowledge-check score per person and module, keyed by the person's
 * id, a colon and the module id. A missing key means no score.
 */
export type BestScores = Readonly<Record<string, number>>;

export const INCIDENT_CATEGORIES = [
  'Delay',
  'Incorrect order',
  'Communication',
  'Billing',
  'Accessibility',
  'Staff conduct',
  'Other',
] as const;

export const CASE_OPEN = 'Open';
export const CASE_RESOLVED = 'Resolved';

/** One logged service incident. */
export interface ServiceCase {
  /** "c" followed by the millisecond time of logging. */
  readonly id: string;
  readonly category: string;
  readonly description: string;
  readonly action: string;
  /** CASE_OPEN or CASE_RESOLVED. */
  readonly status: string;
  /** The logging date as the browser formats a date for display. */
  readonly created: string;
}

export const BUSINESS_TYPES = [
  'Restaurant',
  'Retail',
  'Hotel & hospitality',
  'Salon & wellness',
  'Automotive',
  'Professional services',
  'Other business',
] as const;

export interface WorkspaceSettings {
  /** Free text, kept exactly as typed; may be empty. */
  readonly business: string;
  readonly industry: string;
}
