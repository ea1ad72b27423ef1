// The workspaces the growth benchmark loads, and the page's two long lists:
// where each is opened, what one item of it is in the markup, and the form
// field beside it.
import { largeWorkspace } from '../web/tests/e2e/largeWorkspace.mjs';

const storedTexts = (values) => Object.fromEntries(Object.entries(values).map(([k, v]) => [k, JSON.stringify(v)]));
const grownTo = (label, people, incidents) => ({
  label,
  people,
  incidents,
  stored: storedTexts(largeWorkspace({ people, incidents })),
});

export const WORKSPACES = {
  // Empty storage: a first start, with the three seed people and no incidents.
  seed: { label: 'seed', people: 3, incidents: 0, stored: {} },
  grown: grownTo('100 people and 1,000 incidents', 100, 1000),
  large: grownTo('1,000 people and 10,000 incidents', 1000, 10000),
  longLog: grownTo('100 people and 10,000 incidents', 100, 10000),
  roster: grownTo('1,000 people', 1000, 0),
};

export const LISTS = {
  log: {
    page: 'Service recovery log',
    item: '.case',
    itemName: 'card',
    field: '#incident-description',
    fieldName: 'the incident form',
    length: (workspace) => workspace.incidents,
  },
  roster: {
    page: 'Team & progress',
    item: '.lessonrow.staticrow',
    itemName: 'row',
    field: '#member-name',
    fieldName: 'the add-member form',
    length: (workspace) => workspace.people,
  },
};

/** The step that opens `list`'s page and ends in the frame that draws its last item. */
export const openList = (list, workspace) => ({
  kind: 'go',
  title: list.page,
  until: { selector: list.item, count: list.length(workspace) },
});
