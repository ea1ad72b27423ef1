// Runs every tests/e2e/*.e2e.mjs file against the built page (../dist),
// one file at a time, and exits non-zero when any test fails.
import { spawnSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));
const files = readdirSync(here)
  .filter((name) => name.endsWith('.e2e.mjs'))
  .sort()
  .map((name) => here + name);

if (files.length === 0) {
  console.error('No browser test files found.');
  process.exit(1);
}

const { status } = spawnSync(process.execPath, ['--test', '--test-concurrency=1', ...files], { stdio: 'inherit' });
process.exit(status ?? 1);
