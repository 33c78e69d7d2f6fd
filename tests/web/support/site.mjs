// Lays out a small site in the shape of the game's: its page with the offline scripts, the icons and pictures drawn
// from the game's art, a stand-in for the game that loads a large unit file, and the list of it all.
import {execFileSync} from 'node:child_process';
import {copyFile, cp, writeFile} from 'node:fs/promises';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {scratchFolder} from './scratch.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '../../..');
const offline = join(root, 'src/platform/web/offline');
const look = process.env.LOOK ?? join(root, 'build/look');

let pictures = null;

/// The icons and the download screen's pictures, drawn once for all tests.
async function drawnPictures() {
  pictures ??= (async () => {
    const folder = await scratchFolder('pictures');
    execFileSync(join(offline, 'draw-pictures'), [look, folder], {stdio: 'inherit'});
    return folder;
  })();
  return pictures;
}

/// A unit file's stand-in: `size` bytes that follow from `seed`.
function unitBytes(size, seed) {
  const bytes = Buffer.alloc(size);
  let state = seed >>> 0 || 1;
  for (let i = 0; i < size; i++) {
    state ^= state << 13; state ^= state >>> 17; state ^= state << 5;
    bytes[i] = state & 0xff;
  }
  return bytes;
}

const page = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>WumbleCat</title>
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="icon-192.png">
<link rel="apple-touch-icon" href="icon-maskable-192.png">
<link rel="stylesheet" href="download.css">
</head><body>
<script src="offline.js"></script>
<script>siteReady.then(() => document.body.append(Object.assign(document.createElement('script'), {src: 'game.js'})));</script>
</body></html>
`;

// Stands for the game: it loads its unit and says which one it got.
const game = `(async () => {
  const bytes = await (await fetch('game.unit')).arrayBuffer();
  const digest = await crypto.subtle.digest('SHA-256', bytes);
  window.gameStarted = Array.from(new Uint8Array(digest), b => b.toString(16).padStart(2, '0')).join('');
})();
`;

export function listSite(folder) {
  execFileSync('cmake', [`-DSITE=${folder}`, '-P', join(offline, 'list-site.cmake')]);
}

/// Writes the site into a new folder and returns it; `seed` picks the unit file's bytes.
export async function standInSite({seed = 1, unitSize = 6 * 1024 * 1024} = {}) {
  const folder = await scratchFolder('site');
  await cp(await drawnPictures(), folder, {recursive: true});
  for (const file of ['offline.js', 'download.css', 'worker.js', 'manifest.webmanifest']) {
    await copyFile(join(offline, file), join(folder, file));
  }
  await writeFile(join(folder, 'index.html'), page);
  await writeFile(join(folder, 'game.js'), game);
  await writeFile(join(folder, 'game.unit'), unitBytes(unitSize, seed));
  listSite(folder);
  return folder;
}

/// Replaces the unit file with other bytes and lists the site again: a new build with one changed file.
export async function changeUnit(folder, seed, unitSize = 6 * 1024 * 1024) {
  await writeFile(join(folder, 'game.unit'), unitBytes(unitSize, seed));
  listSite(folder);
}

