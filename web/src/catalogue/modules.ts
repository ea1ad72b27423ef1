// The fixed course: ten lesson modules, the same for every business type and
// every learner. Its order is the display order everywhere and its length is
// the denominator of every learner figure.

export interface QuizQuestion {
  readonly q: string;
  readonly options: readonly string[];
  /** 0-based index of the right option. */
  readonly correct: number;
  readonly why: string;
}

export interface TrainingModule {
  readonly id: string;
  readonly title: string;
  readonly track: string;
  readonly mins: number;
  readonly objective: string;
  readonly standards: readonly [string, string, string, string];
  /** Model speech; the text carries its own typographic quotation marks. */
  readonly script: string;
  readonly practice: string;
  readonly questions: readonly QuizQuestion[];
}

export const MODULES: readonly TrainingModule[] = [
  {
    id: 'welcome',
    title: 'The first 30 seconds',
    track: 'Foundations',
    mins: 12,
    objective: 'Make every arriving guest feel noticed, welcome and confident that help is on the way.',
    standards: [
      'Notice every arrival right away and make eye contact.',
      'Greet sincerely, in a tone that suits your venue.',
      'Give an honest wait estimate, never an invented one.',
      'Offer an accessible alternative to any guest who needs one.',
    ],
    script: '“Good evening, and welcome in! Are you joining us for dinner tonight? Let me help you get started.”',
    practice:
      'A guest walks in while the host is busy with another party. Acknowledge the newcomer warmly without breaking off the conversation you are in.',
    questions: [
      {
        q: 'A guest comes in while you are busy with someone else. What should you do?',
        options: [
          'Ignore them until you have finished.',
          'Greet them warmly and set a realistic expectation.',
          'Ask them to come back later.',
        ],
        correct: 1,
        why: 'Acknowledging a guest at once shows courtesy, even when service has to wait.',
      },
    ],
  },
  {
    id: 'listen',
    title: 'Active listening & empathy',
    track: 'Foundations',
    mins: 15,
    objective: 'Understand what the customer needs before offering a fix.',
    standards: [
      'Let the customer finish without interrupting.',
      'Restate the concern in your own words.',
      'Ask one focused clarifying question.',
      'Never blame the guest or a colleague.',
    ],
    script: '“I can see the delay has been frustrating. Let me confirm a couple of details so I can help.”',
    practice:
      'In pairs, one person describes a frustrating experience; the other listens, restates it and asks one clarifying question.',
    questions: [
      {
        q: 'Which reply is best when a customer says their order is late?',
        options: [
          '“That is the kitchen’s department, not mine.”',
          '“You must have misunderstood the pickup time.”',
          '“I’m sorry it has taken this long. Let me see what I can do right now.”',
        ],
        correct: 2,
        why: 'The right reply recognises the impact on the customer and moves towards a solution.',
      },
    ],
  },
  {
    id: 'accuracy',
    title: 'Orders, promises & accuracy',
    track: 'Restaurant service',
    mins: 18,
    objective: 'Prevent service errors through confirmation and clean handoffs.',
    standards: [
      'Read back the important order details and every change.',
      'Route allergies and dietary concerns through the approved safety process instead of guessing.',
      'Promise only realistic preparation and delivery times.',
      'Check at the handoff that the order is complete.',
    ],
    script:
      '“So that’s one grilled salmon with no butter, dressing on the side, and a small green salad. I’ll have the kitchen verify the nut allergy before we start.”',
    practice:
      'Take a mock order with three changes and one allergy, and escalate the allergy to the kitchen lead.',
    questions: [
      {
        q: 'A guest tells you about a serious food allergy. What should you do?',
        options: [
          'Promise the dish is safe without checking.',
          'Follow the allergy escalation procedure and check with the responsible team.',
          'Simply leave off the ingredient you can see.',
        ],
        correct: 1,
        why: 'Allergen safety depends on a verified team process, not on assumptions.',
      },
    ],
  },
  {
    id: 'recovery',
    title: 'Service recovery: L.A.S.T.',
    track: 'Service recovery',
    mins: 20,
    objective: 'Resolve problems calmly and accountably, with clear next steps.',
    standards: [
      'Listen to the whole concern.',
      'Acknowledge the impact and apologise.',
      'Solve it within your authority, or escalate without delay.',
      'Thank the guest and confirm the outcome.',
    ],
    script:
      '“I’m sorry we got your order wrong. I can have it remade right away and keep you updated on the timing, or bring the manager over to talk about another option.”',
    practice:
      'Role-play a wrong order, a long wait and a billing error, and sort out which remedies need a manager’s approval.',
    questions: [
      {
        q: 'What is the best first response to a complaint?',
        options: [
          'Defend the business.',
          'Listen and acknowledge the concern.',
          'Offer a discount before hearing the guest out.',
        ],
        correct: 1,
        why: 'Understanding the problem first avoids hasty or unsuitable remedies.',
      },
    ],
  },
  {
    id: 'deescalate',
    title: 'Handling difficult situations',
    track: 'Service recovery',
    mins: 16,
    objective: 'Calm tense situations with courtesy while keeping staff and guests safe.',
    standards: [
      'Keep a calm voice and a non-threatening posture.',
      'Offer clear choices and state realistic limits.',
      'Never get drawn into a personal argument.',
      'Call a manager or security when safety is at risk.',
    ],
    script: '“Here are two things I can do for you right now, or I can get the manager for you.”',
    practice: 'Handle an angry customer while a colleague plays the escalation point.',
    questions: [
      {
        q: 'A customer threatens an employee. What should you do?',
        options: [
          'Keep arguing until they back down.',
          'Follow the safety protocol and call for suitable help.',
          'Threaten them back.',
        ],
        correct: 1,
        why: 'Safety comes before ordinary service recovery.',
      },
    ],
  },
  {
    id: 'access',
    title: 'Inclusive & accessible service',
    track: 'Foundations',
    mins: 14,
    objective: 'Serve guests with differing needs courteously and without assumptions.',
    standards: [
      'Ask how you can help instead of assuming.',
      'Speak to the customer, not only to a companion.',
      'Honour privacy and personal space.',
      'Know the accessible routes, menus and assistance you can offer.',
    ],
    script: '“Is there anything that would make your visit more comfortable today?”',
    practice:
      'Walk through the premises as a guest would, noting barriers to access and a safe route for escalation.',
    questions: [
      {
        q: 'What is the best way to respond to a request for an accommodation?',
        options: [
          'Assume what the guest needs.',
          'Ask politely what would help, within policy.',
          'Ask the guest to explain their disability.',
        ],
        correct: 1,
        why: 'Support aimed at the stated need avoids intrusive assumptions.',
      },
    ],
  },
  {
    id: 'team',
    title: 'Handoffs & teamwork',
    track: 'Operations',
    mins: 13,
    objective: 'Leave no request dropped and send no mixed messages between teams.',
    standards: [
      'Give every open request a named owner.',
      'Hand on the essentials without needless private detail.',
      'Agree the next action and when it will happen.',
      'Let the customer know when the matter is finished.',
    ],
    script: '“My colleague Noor is taking over from here. She already has the details and will update you shortly.”',
    practice: 'Run a simulated shift change with a pending refund, a dietary request and a late pickup.',
    questions: [
      {
        q: 'Who follows up after an issue is handed to another employee?',
        options: [
          'Nobody; the handoff is enough.',
          'The agreed owner, with the next step confirmed.',
          'Only the customer.',
        ],
        correct: 1,
        why: 'Clear ownership makes handoffs reliable.',
      },
    ],
  },
  {
    id: 'phone',
    title: 'Phone, chat & digital etiquette',
    track: 'Omnichannel',
    mins: 15,
    objective: 'Give helpful, accurate and privacy-minded service on every channel.',
    standards: [
      'Introduce yourself or the business straight away.',
      'Confirm the key details before acting.',
      'Never reveal private account or payment data.',
      'State the next steps, response times and ways to get in touch.',
    ],
    script:
      '“Thanks for getting in touch. Just to check I’ve understood: you’d like to move your booking to Friday. I’ll confirm by email within the hour.”',
    practice: 'Answer a mock negative online review without revealing any personal guest information.',
    questions: [
      {
        q: 'What belongs in a reply to an angry public review?',
        options: [
          'The guest’s private transaction details.',
          'A calm acknowledgment that invites a private follow-up.',
          'An argument about who is right.',
        ],
        correct: 1,
        why: 'A public reply protects privacy while opening a way to a resolution.',
      },
    ],
  },
  {
    id: 'upsell',
    title: 'Ethical recommendations',
    track: 'Sales & hospitality',
    mins: 11,
    objective: 'Recommend worthwhile options without pushing.',
    standards: [
      'Ask about preferences and budget.',
      'Suggest only what fits the stated need.',
      'Be open about price and availability.',
      'Accept no for an answer.',
    ],
    script: '“We also have a lighter, smaller portion of that dish. Would you like to hear about it?”',
    practice: 'Suggest an add-on to three different guests, one of them on a tight budget.',
    questions: [
      {
        q: 'What makes an upsell ethical?',
        options: [
          'Pressing until the guest agrees.',
          'It fits a real need and the price is stated openly.',
          'Keeping the extra fees out of sight.',
        ],
        correct: 1,
        why: 'Suggestions that fit build trust; pressure wears it away.',
      },
    ],
  },
  {
    id: 'manager',
    title: 'Manager coaching & quality reviews',
    track: 'Leadership',
    mins: 22,
    objective: 'Improve service through observation and feedback without shaming staff.',
    standards: [
      'Observe concrete behaviour, not personality.',
      'Give feedback privately, promptly and in a form that can be acted on.',
      'Agree one small improvement goal.',
      'Follow up and recognise progress.',
    ],
    script:
      '“I noticed a guest was left waiting at the door without a greeting earlier. On your next shift, let’s practise a quick hello, even when you’re busy.”',
    practice:
      'Coach an employee who skipped an order confirmation, with one positive observation and one improvement goal.',
    questions: [
      {
        q: 'What is effective feedback?',
        options: [
          'Vague criticism in front of the team.',
          'Concrete coaching given in private and followed up.',
          'Waiting months before raising a concern.',
        ],
        correct: 1,
        why: 'Prompt coaching that can be acted on leads to measurable growth.',
      },
    ],
  },
];

export function findModule(id: string | null): TrainingModule | undefined {
  return MODULES.find((module) => module.id === id);
}

/** The tracks in order of their first appearance in the catalogue. */
export const TRACKS: readonly string[] = [...new Set(MODULES.map((module) => module.track))];
