import type { BestScores, Person, ServiceCase } from '../store/records';
import { downloadText } from './download';

export const BACKUP_FILE_NAME = 'pexo-hostcraft-backup.json';
export const BACKUP_TYPE = 'application/json';

/** What a backup holds; the workspace's five stored values. */
export interface WorkspaceContents {
  readonly business: string;
  readonly industry: string;
  readonly people: readonly Person[];
  readonly done: BestScores;
  readonly cases: readonly ServiceCase[];
}

// The records are rebuilt member by member so that the file keeps its
// member order whatever order the objects in memory were built in.
const personRecord = ({ id, name, role, department }: Person) => ({ id, name, role, department });
const caseRecord = ({ id, category, description, action, status, created }: ServiceCase) => ({
  id,
  category,
  description,
  action,
  status,
  created,
});

/**
 * The backup file's text: two-blank indentation, no line break after the
 * closing brace, and the export moment in UTC with milliseconds.
 */
export function workspaceBackupText(contents: WorkspaceContents, exported: Date): string {
  const backup = {
    business: contents.business,
    industry: contents.industry,
    people: contents.people.map(personRecord),
    done: contents.done,
    cases: contents.cases.map(caseRecord),
    exported: exported.toISOString(),
  };
  return JSON.stringify(backup, null, 2);
}

export function exportWorkspaceBackup(contents: WorkspaceContents): void {
  downloadText(workspaceBackupText(contents, new Date()), BACKUP_FILE_NAME, BACKUP_TYPE);
}
