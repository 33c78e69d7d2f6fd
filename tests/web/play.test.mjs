// A child plays the first level in the page by touch alone, as on a tablet: from the logo through the diary and the
// street to the level-up card and back to the level selection, finding where to tap from the game's own objects, and
// a reload finds the coins and the level kept. Kept after a first visit, the game starts and plays with its host shut.
// The page draws a moment of the street as the desktop build does, and each screen at rest, drawn again only where it
// changed, as a whole frame draws it. All of it in the engine that ENGINE names.
import assert from 'node:assert/strict';
import {rm} from 'node:fs/promises';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before, test} from 'node:test';

import {Child} from './support/child.mjs';
import {DesktopGame} from './support/desktop.mjs';
import {engine} from './support/engines.mjs';
import {canvasPicture, objectShown, visit} from './support/game.mjs';
import {PageGame} from './support/page_game.mjs';
import {difference} from './support/pictures.mjs';
import {scratchFolder} from './support/scratch.mjs';
import * as stories from './support/stories.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
const playtest = process.env.PLAYTEST ?? join(root, 'build/playtest');

let browser;
before(async () => { browser = await engine.launch(); });
after(async () => { await browser?.close(); });

/// With PICTURES set to a folder, the screen is kept there to be looked at.
async function keepPicture(page, name) {
  if (process.env.PICTURES) await page.screenshot({path: join(process.env.PICTURES, `play-${engine.name}-${name}.png`)});
}

/// One finger taps the diary's cover while a second one comes down on the pause button and stays there a second
/// after the first has lifted: the diary opens, and the game does not pause.
async function tapWithASecondFingerOnPause(child, path) {
  const {fingers} = child.game;
  const pause = (await child.awaitObject('btnPause', object => object.tapAt)).tapAt;
  const cover = (await child.awaitObject(path, object => object.tapAt)).tapAt;
  await fingers.press([0, cover]);
  await fingers.press([1, pause]);
  await fingers.lift(0);
  await child.game.wait(12);
  await fingers.lift(1);
  await child.awaitLabel('hand', 'pencil_click');
  assert.equal((await child.game.status()).screen, 'game', 'the second finger did not pause the game');
}

/// From the logo to the level selection again.
async function backToTheCards(child) {
  await stories.fromTheLogoToTheCards(child);
  await child.awaitStatus('the level selection', status => status.screen === 'selection');
}

test('from the logo a child plays level 1 by touch to its level-up card and back to the level selection, ' +
  'and a reload finds the coins and the level kept', async () => {
  const {page, faults, close} = await visit(browser);
  try {
    const child = new Child(await PageGame.of(page));
    await stories.fromTheLogoToTheCards(child);
    await stories.takeTheGift(child);
    await keepPicture(page, 'selection');
    await stories.chooseTheFirstLevel(child);
    await keepPicture(page, 'diary');

    // Where touches come as mouse events there is no second finger.
    let secondFingerTried = !engine.touches;
    await stories.diary(child, async path => {
      if (secondFingerTried) return child.tap(path);
      secondFingerTried = true;
      return tapWithASecondFingerOnPause(child, path);
    });
    await keepPicture(page, 'street');
    await stories.street(child);
    await child.game.wait(24);
    await keepPicture(page, 'level-up');
    await stories.leaveTheLevel(child);

    assert.equal((await child.game.status()).coins, 160, 'the gift and the level');
    await child.game.wait(24);
    await keepPicture(page, 'selection-after');

    await page.reload();
    const kept = await page.evaluate(async () => {
      await wumbleSaves.ready;
      return JSON.parse(wumbleSaves.read('WumbleCat1'));
    });
    assert.equal(kept.isLevel1Played, true);
    const again = new Child(await PageGame.of(page));
    await backToTheCards(again);
    assert.equal((await again.game.status()).coins, 160);
    await again.game.wait(60);
    assert.equal(await again.game.object('btnGet'), undefined, 'the gift is not given twice');
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('a moment of the street looks in the page as in the desktop build', async () => {
  const ticksIntoTheStreet = 48;
  const toTheMoment = async game => {
    const child = new Child(game);
    await stories.fromTheLogoToTheCards(child);
    await stories.takeTheGift(child);
    await stories.chooseTheFirstLevel(child);
    await stories.diary(child);
    await game.wait(ticksIntoTheStreet);
    return game.status();
  };
  const folder = await scratchFolder('moment');
  const desktop = new DesktopGame(playtest);
  const {page, faults, close} = await visit(browser, {query: '?held'});
  try {
    const onTheDesktop = await toTheMoment(desktop);
    await desktop.shot(join(folder, 'desktop.png'));
    const inThePage = await toTheMoment(await PageGame.of(page, {held: true}));
    for (const key of ['screen', 'stage', 'coins', 'next', 'carrying']) assert.equal(inThePage[key], onTheDesktop[key], key);

    // The pictures that the moment shows come from the decoders meanwhile.
    await page.waitForTimeout(1500);
    const shot = join(folder, 'page.png');
    await canvasPicture(page, shot);
    await keepPicture(page, 'moment');
    const {rms, share} = difference(shot, join(folder, 'desktop.png'), folder);
    assert.ok(rms < 0.02 && share < 0.005, `the page's picture differs: ${rms} on average, ${share} of it clearly`);
    assert.deepEqual(faults, []);
  } finally {
    await close();
    await desktop.close();
    await rm(folder, {recursive: true});
  }
});

/// How many of the view's pixels differ from those that it showed when last asked (none the first time).
function changedPixels() {
  const gl = document.getElementById('canvas').getContext('webgl');
  const {drawingBufferWidth: width, drawingBufferHeight: height} = gl;
  const pixels = new Uint8Array(width * height * 4);
  const bound = gl.getParameter(gl.FRAMEBUFFER_BINDING);
  gl.bindFramebuffer(gl.FRAMEBUFFER, null);
  gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
  gl.bindFramebuffer(gl.FRAMEBUFFER, bound);
  const last = window.lastViewPixels ?? pixels;
  window.lastViewPixels = pixels;
  let changed = 0;
  for (let i = 0; i < pixels.length; i += 4) {
    if (pixels[i] !== last[i] || pixels[i + 1] !== last[i + 1] || pixels[i + 2] !== last[i + 2]) changed++;
  }
  return changed;
}

test('drawn again only where it changed, each screen at rest shows what a whole frame shows', async () => {
  const {page, faults, close} = await visit(browser, {query: '?held'});
  try {
    const game = await PageGame.of(page, {held: true});
    const child = new Child(game);
    const asAWholeFrame = async (screen, ticks) => {
      await game.wait(ticks);
      await page.evaluate(changedPixels);
      // As though uncovered, the view is drawn whole in the next frame.
      await page.evaluate(() => Module._wumble_expose());
      await game.wait(0);
      assert.equal(await page.evaluate(changedPixels), 0, `pixels of the ${screen} that a whole frame draws otherwise`);
    };
    await asAWholeFrame('logo', 20);
    await child.press('bar.bar1.start2');
    await asAWholeFrame('welcome screen', 24);
    await child.press('welBtns.BtnPlay');
    await stories.takeTheGift(child);
    await asAWholeFrame('level selection', 24);
    await stories.chooseTheFirstLevel(child);
    await asAWholeFrame('first stage', 36);
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('after a first visit the game is kept: with its host shut, a reload shows the logo and level 1 plays by touch',
  async () => {
    const {host, page, faults, close} = await visit(browser);
    try {
      await objectShown(page, 'orbexIntro');
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      host.cut();
      await page.reload();
      const child = new Child(await PageGame.of(page));
      await keepPicture(page, 'offline-logo');
      await stories.fromTheLogoToTheCards(child);
      await stories.takeTheGift(child);
      await stories.chooseTheFirstLevel(child);
      await stories.diary(child);
      await objectShown(page, 'hitPickBoth');  // The street outside the library, the level's second stage.
      await page.waitForTimeout(1500);
      await keepPicture(page, 'offline-street');
      assert.equal(host.requests.filter(path => path.startsWith('units/')).length, 3, 'each unit came once');
      // The shut host hears only the page's look for a newer build and the browser's for a newer offline worker: the
      // rest, the decoders' programs for the pictures and for the sounds among it, comes from the kept build.
      assert.ok(host.askedWhileCut.includes('site.json'), 'the page looked for a newer build');
      assert.deepEqual(host.askedWhileCut.filter(path => !['site.json', 'worker.js'].includes(path)), [],
        'only the looks for newer files reach the shut host');
      // Chromium reports the page's try for a newer build.
      assert.deepEqual(faults.filter(fault => !fault.includes('Failed to load resource')), [], 'only the shut host');
    } finally {
      await close();
    }
  });
