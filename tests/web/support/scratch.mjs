// Folders that a test run works in, under the system's temporary folder. Each is removed when the run ends, whether
// its tests passed or failed, so that a run leaves nothing behind.
import {rmSync} from 'node:fs';
import {mkdtemp} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

const made = [];
process.on('exit', () => {
  for (const folder of made) rmSync(folder, {recursive: true, force: true});
});

/// A new, empty folder named after `purpose`, such as 'site'.
export async function scratchFolder(purpose) {
  const folder = await mkdtemp(join(tmpdir(), `wumble-${purpose}-`));
  made.push(folder);
  return folder;
}
