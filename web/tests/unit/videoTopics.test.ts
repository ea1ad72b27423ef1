import { describe, expect, it } from 'vitest';
import { resultsAddress, VIDEO_TOPICS } from '../../src/pages/VideosTopics';

describe('the video results address', () => {
  it('puts the first topic’s phrase in the query with %20 for blanks', () => {
    expect(resultsAddress(VIDEO_TOPICS[0].search)).toBe(
      'https://www.youtube.com/results?search_query=customer%20service%20training%20fundamentals%20hospitality',
    );
  });

  it('keeps the case of the phrase', () => {
    expect(resultsAddress(VIDEO_TOPICS[7].search)).toBe(
      'https://www.youtube.com/results?search_query=LAST%20service%20recovery%20hospitality%20examples',
    );
  });

  it.each([
    ['unreserved marks stay', "a-b_c.d!e~f*g'h(i)j", "a-b_c.d!e~f*g'h(i)j"],
    ['reserved marks are escaped in upper case', 'a&b=c+d/e?f#g%h', 'a%26b%3Dc%2Bd%2Fe%3Ff%23g%25h'],
    ['every UTF-8 byte is escaped', 'café — ✓', 'caf%C3%A9%20%E2%80%94%20%E2%9C%93'],
  ])('%s', (_, phrase, query) => {
    expect(resultsAddress(phrase)).toBe(`https://www.youtube.com/results?search_query=${query}`);
  });

  it('offers eight topics with unique titles', () => {
    expect(new Set(VIDEO_TOPICS.map((topic) => topic.title)).size).toBe(8);
  });
});
