import assert from 'node:assert/strict';
import { test } from 'node:test';
import { usePage } from './harness.mjs';
import { MODULE_IDS, goTo, scoresFor, seeded } from './workspace.mjs';

const app = usePage();

// Texts as users paste and type them, with no place to break a line: an
// address of 180 characters and a name of 120 that ends in a right-to-left
// mark and an emoji.
const ADDRESS = 'https://maps.example.org/place/HarbourGrill/@51.5073509,-0.1277583,17.5z/data=' +
  '4m6!3m5!1s0x487604b900d26973:0x4291f3172409ea92!8m2!3d51.5073509!4d-0.1277583!16zL20vMDRqcGw?entry=ttu';
const NAME = `${'Wolfeschlegelsteinhausenbergerdorff'.repeat(4).slice(0, 118)}\u200F🙂`;

// The member has passed every module, so the certificate shows the name too.
const WORKSPACE = seeded({
  people: [{ id: 'p1', name: NAME, role: ADDRESS, department: 'Restaurant' }],
  done: scoresFor('p1', MODULE_IDS.map(() => 100)),
  cases: [{ id: 'c1', category: 'Delay', description: ADDRESS, action: ADDRESS, status: 'Open', created: '6/14/2025' }],
  business: NAME,
});

// Each page that shows typed texts, and where it shows them (run in the page);
// the Learner chooser comes first in a toolbar.
const PAGES = [
  // The business name, and the learner's name under the third figure.
  { title: 'Overview', shows: () => document.querySelectorAll('.sectionhead p, .stat:nth-child(3) > span:last-child') },
  { title: 'Training academy', shows: () => document.querySelectorAll('.toolbar > :first-child option') },
  { title: 'Knowledge checks', shows: () => document.querySelectorAll('.toolbar > :first-child option') },
  { title: 'Team & progress', shows: () => document.querySelectorAll('.personavatar + .rowgrow > *') },
  { title: 'Service recovery log', shows: () => document.querySelectorAll('.case p') },
  {
    title: 'Reports & certificates',
    shows: () => document.querySelectorAll('.toolbar > :first-child option, .panel > h3, .certificate :is(h2, b)'),
  },
  { title: 'Settings', shows: () => document.querySelectorAll('#settings-business') },
];

/**
 * Runs in the page: the typed texts it shows, how far the page is wider
 * than the window, and the boxes (cards, rows, buttons) whose content is
 * wider than themselves.
 */
function measure(shows) {
  const root = document.documentElement;
  const boxes = document.querySelectorAll(
    '.content :is(.panel, .stat, .certificate, .sectionhead, .toolbar, .lessonrow, .case, button)',
  );
  return {
    shown: [...shows()].map((el) => (el.tagName === 'INPUT' ? el.value : el.textContent)),
    pageOverflow: root.scrollWidth - root.clientWidth,
    tooWide: [...boxes]
      .filter((box) => box.scrollWidth > box.clientWidth)
      .map((box) => `${box.className || box.tagName}: ${box.scrollWidth} in ${box.clientWidth}`),
  };
}

for (const width of [1450, 960]) {
  test(`at ${width} px long typed texts wrap inside their cards, on screen and in print`, async (t) => {
    const page = await app.open({ viewport: { width, height: 900 }, ...WORKSPACE });
    for (const { title, shows } of PAGES) {
      for (const media of ['screen', 'print']) {
        await t.test(`${title}, ${media}`, async () => {
          await page.emulateMedia({ media: 'screen' });
          await goTo(page, title);
          await page.emulateMedia({ media });
          const { shown, pageOverflow, tooWide } = await page.evaluate(`(${measure})(${shows})`);
          const whole = shown.every((text) => text.includes(NAME) || text.includes(ADDRESS));
          assert.ok(shown.length > 0 && whole, shown.join('\n'));
          assert.deepEqual({ pageOverflow, tooWide }, { pageOverflow: 0, tooWide: [] });
        });
      }
    }
  });
}
