// The playbook's fixed working material, the same for every business.

export interface PlaybookCard {
  readonly heading: string;
  /** Checklists are ticked off during a shift; routines are followed in order. */
  readonly kind: 'checklist' | 'routine';
  readonly items: readonly string[];
}

export const PLAYBOOK_CARDS: readonly PlaybookCard[] = [
  {
    heading: 'Daily opening huddle',
    kind: 'checklist',
    items: [
      'Review staffing and expected guest volume',
      'Flag allergies, accessibility needs and safety escalations',
      'Set one clear service goal for the shift',
      'Follow up on concerns left open yesterday',
      'Praise one example of excellent service',
    ],
  },
  {
    heading: 'Customer recovery checklist',
    kind: 'checklist',
    items: [
      'Listen without interrupting',
      'Acknowledge the impact and apologise where fitting',
      'Clarify the outcome the customer wants and the options',
      'Resolve it, or escalate to a manager with the authority',
      'Confirm the customer is satisfied and record the lessons',
    ],
  },
  {
    heading: 'Restaurant service sequence',
    kind: 'routine',
    items: [
      'Greet warmly and give an honest wait estimate',
      'Seat or guide the guest and introduce who will serve them',
      'Confirm order details, changes and safety needs',
      'Check back during service at a fitting moment',
      'Correct problems quickly and discreetly',
      'Close with correct payment and sincere thanks',
    ],
  },
  {
    heading: 'Weekly coaching routine',
    kind: 'routine',
    items: [
      'Choose one measurable customer behaviour',
      'Observe real service moments',
      'Give considerate feedback in private',
      'Rehearse a short role-play',
      'Review the improvement the following week',
    ],
  },
];
