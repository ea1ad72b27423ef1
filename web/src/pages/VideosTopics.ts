/** One card of the video library: a topic searched on the video site. */
export interface VideoTopic {
  readonly title: string;
  readonly provider: string;
  readonly search: string;
}

const PROVIDER = 'YouTube search';

export const VIDEO_TOPICS: readonly VideoTopic[] = [
  { title: 'Customer service basics', provider: PROVIDER, search: 'customer service training fundamentals hospitality' },
  { title: 'Restaurant front-of-house service', provider: PROVIDER, search: 'restaurant server training customer service' },
  { title: 'De-escalation techniques', provider: PROVIDER, search: 'customer service de escalation training roleplay' },
  { title: 'Active listening demonstrations', provider: PROVIDER, search: 'active listening customer service training examples' },
  { title: 'Food allergy awareness', provider: PROVIDER, search: 'restaurant food allergy awareness staff training' },
  {
    title: 'Accessibility & inclusive hospitality',
    provider: PROVIDER,
    search: 'accessible customer service training disability hospitality',
  },
  { title: 'Manager coaching conversations', provider: PROVIDER, search: 'manager service coaching feedback role play' },
  { title: 'Service recovery scenarios', provider: PROVIDER, search: 'LAST service recovery hospitality examples' },
];

export const VIDEO_SITE_HOST = 'www.youtube.com';

/**
 * The video site's results for a phrase. The phrase is encoded byte by byte
 * from UTF-8: letters, digits and - _ . ! ~ * ' ( ) stay, every other byte
 * becomes %XX in upper case (so a blank is %20, never "+"), and case is kept.
 * That is exactly what encodeURIComponent does.
 */
export function resultsAddress(search: string): string {
  return `https://${VIDEO_SITE_HOST}/results?search_query=${encodeURIComponent(search)}`;
}
