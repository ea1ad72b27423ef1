// Only the long lists' rows of make bench, to compare versions of the page
// quickly:
//
//   node bench/list_draw_alone.mjs DRIVER [ROUNDS]
//
// DRIVER is the bridge driver, as for page_scale_alone.mjs; ROUNDS defaults
// to 3.
import path from 'node:path';
import { printAlone } from './alone.mjs';
import { listDrawRows } from './list_draw.mjs';
import { withPageSessions } from './page_sessions.mjs';

const [driver, rounds = '3'] = process.argv.slice(2);
await printAlone((display) =>
  withPageSessions(path.resolve(driver), display, (sessions) => listDrawRows(sessions, Number(rounds))),
);
