import assert from 'node:assert/strict';
import { test } from 'node:test';
import { usePage } from './harness.mjs';
import { MODULE_IDS, goTo, scoresFor, seeded } from './workspace.mjs';

const app = usePage();

// The first learner has passed every module, so the certificate shows.
const ALL_PASSED = seeded({ done: scoresFor('p1', MODULE_IDS.map(() => 100)) });

const WHITE = 'rgb(255, 255, 255)';
const INK = 'rgb(17, 17, 17)';
const HIDDEN_IN_PRINT =
  'aside.sidebar, header.topbar, .notice, .avatar, .modulecta, ' +
  '.outlinebutton, .primarybutton, .textbutton, .smallbutton, .backbutton';

/** A workspace with the certificate earned and a status line showing, on `title`'s page. */
async function openForPrint(title) {
  const page = await app.open({ viewport: { width: 1450, height: 900 }, ...ALL_PASSED });
  await goTo(page, 'Team & progress');
  await page.getByRole('button', { name: 'Add team member' }).click();
  await page.locator('.notice').waitFor();
  await goTo(page, title);
  return page;
}

const printed = (page, fn, arg) => page.emulateMedia({ media: 'print' }).then(() => page.evaluate(fn, arg));

for (const title of ['Reports & certificates', 'Operations playbook', 'Overview']) {
  test(`printing ${title} hides the frame and every button but keeps the page`, async () => {
    const page = await openForPrint(title);
    const onScreen = await page.locator(HIDDEN_IN_PRINT).count();
    assert.ok(onScreen >= 4, `${onScreen} frame parts and buttons on screen`);
    const result = await printed(
      page,
      (selector) => {
        const shown = (el) => el.getClientRects().length > 0;
        const colours = (el) => [getComputedStyle(el).backgroundColor, getComputedStyle(el).color];
        return {
          hiddenShown: [...document.querySelectorAll(selector)].filter(shown).map((el) => el.className),
          pageShown: shown(document.querySelector('.pageintro, .hero')),
          grounds: [document.documentElement, document.body, document.querySelector('.layout')].map(colours),
        };
      },
      HIDDEN_IN_PRINT,
    );
    assert.deepEqual(result, {
      hiddenShown: [],
      pageShown: true,
      grounds: Array(3).fill([WHITE, INK]),
    });
    const pdf = await page.pdf();
    assert.equal(pdf.subarray(0, 5).toString(), '%PDF-');
  });
}

test('the printed report has white figure cards with #111 figures and keeps the paper certificate', async () => {
  const page = await openForPrint('Reports & certificates');
  const result = await printed(page, () => {
    const style = (el) => getComputedStyle(el);
    const stat = (el) => ({
      ground: [style(el).backgroundColor, style(el).backgroundImage],
      border: [style(el).borderTopWidth, style(el).borderTopStyle, style(el).borderTopColor],
      shadow: style(el).boxShadow,
      figure: [style(el.querySelector('strong')).color, style(el.querySelector('strong')).backgroundImage],
      caption: style(el.querySelector('span')).color,
    });
    const certificate = style(document.querySelector('.certificate'));
    return {
      stats: [...document.querySelectorAll('.stat')].map(stat),
      results: style(document.querySelector('.panel')).backgroundColor,
      chooser: document.querySelector('.toolbar select').getClientRects().length > 0,
      certificate: {
        paper: certificate.backgroundImage.startsWith('linear-gradient'),
        border: [certificate.borderTopWidth, certificate.borderTopStyle],
        unbroken: certificate.breakInside,
      },
    };
  });
  const whiteCard = {
    ground: [WHITE, 'none'],
    border: ['1px', 'solid', 'rgb(204, 204, 204)'],
    shadow: 'none',
    figure: [INK, 'none'],
    caption: INK,
  };
  assert.deepEqual(result, {
    stats: Array(4).fill(whiteCard),
    results: WHITE,
    chooser: true,
    certificate: { paper: true, border: ['8px', 'double'], unbroken: 'avoid' },
  });
});

test('the printed dashboard banner is black on white', async () => {
  const page = await openForPrint('Overview');
  const banner = await printed(page, () => {
    const style = (selector) => getComputedStyle(document.querySelector(selector));
    return {
      ground: [style('.hero').backgroundColor, style('.hero').backgroundImage],
      ink: ['.hero h1', '.hero p', '.hero .eyebrow'].map((selector) => style(selector).color),
      button: document.querySelector('.hero .lightbutton').getClientRects().length > 0,
    };
  });
  assert.deepEqual(banner, { ground: [WHITE, 'none'], ink: Array(3).fill(INK), button: true });
});
