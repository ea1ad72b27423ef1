import { afterEach, describe, expect, it, vi } from 'vitest';
import { SEED_PEOPLE } from '../../src/store/defaults';
import { exportWorkspaceBackup, workspaceBackupText, type WorkspaceContents } from '../../src/export/workspaceBackup';
import { captureDownloads } from './captureDownloads';

const FIRST_START: WorkspaceContents = {
  business: 'Your Business',
  industry: 'Restaurant',
  people: SEED_PEOPLE,
  done: {},
  cases: [],
};
const MOMENT = new Date(Date.UTC(2025, 5, 14, 23, 30, 5, 7));

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllEnvs();
});

describe('the backup text', () => {
  it('has the first-start form exactly', () => {
    expect(workspaceBackupText(FIRST_START, MOMENT)).toBe(`{
  "business": "Your Business",
  "industry": "Restaurant",
  "people": [
    {
      "id": "p1",
      "name": "Robin Ashby",
      "role": "Server",
      "department": "Restaurant"
    },
    {
      "id": "p2",
      "name": "Kai Mendel",
      "role": "Host",
      "department": "Restaurant"
    },
    {
      "id": "p3",
      "name": "Noor Castell",
      "role": "Associate",
      "department": "Retail"
    }
  ],
  "done": {},
  "cases": [],
  "exported": "2025-06-14T23:30:05.007Z"
}`);
  });

  it('keeps an empty name, score order and the members of records in their order', () => {
    const contents: WorkspaceContents = {
      business: '',
      industry: 'Retail',
      people: [],
      done: { 'p2:welcome': 100, 'p1:listen': 0 },
      cases: [
        // Built in another member order on purpose.
        { status: 'Open', created: '6/14/2025', id: 'c1', action: 'Call back', description: 'Said “late”\nagain', category: 'Delay' },
      ],
    };
    const backup = JSON.parse(workspaceBackupText(contents, MOMENT));
    expect(Object.keys(backup)).toEqual(['business', 'industry', 'people', 'done', 'cases', 'exported']);
    expect(backup.business).toBe('');
    expect(Object.keys(backup.done)).toEqual(['p2:welcome', 'p1:listen']);
    expect(Object.keys(backup.cases[0])).toEqual(['id', 'category', 'description', 'action', 'status', 'created']);
    expect(workspaceBackupText(contents, MOMENT)).toContain('"people": [],\n');
    expect(workspaceBackupText(contents, MOMENT)).toContain('"description": "Said “late”\\nagain",');
  });
});

describe('exportWorkspaceBackup', () => {
  it('stamps the moment of export in UTC whatever the local time zone', async () => {
    vi.stubEnv('TZ', 'Asia/Tokyo');
    // The zone must really be in force, or the case proves nothing.
    expect(MOMENT.getTimezoneOffset()).toBe(-540);
    expect(MOMENT.getDate()).toBe(15);
    vi.useFakeTimers({ toFake: ['Date', 'setTimeout'] });
    vi.setSystemTime(MOMENT);
    const downloads = captureDownloads();

    exportWorkspaceBackup(FIRST_START);

    const [file] = downloads.files;
    expect([file.name, file.type]).toEqual(['pexo-hostcraft-backup.json', 'application/json']);
    const text = await file.text();
    expect(text.endsWith('  "exported": "2025-06-14T23:30:05.007Z"\n}')).toBe(true);
  });
});
