// A child plays the first level in the page by touch alone, as on a tablet: from the logo through the diary and the
// street to the level-up card and back to the level selection, finding where to tap from the game's own objects, and
// a reload finds the coins and the level kept. The page draws a moment of the street as the desktop build does.
import assert from 'node:assert/strict';
import {rm} from 'node:fs/promises';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before, test} from 'node:test';

import {launch} from './support/browser.mjs';
import {Child} from './support/child.mjs';
import {DesktopGame} from './support/desktop.mjs';
import {visit} from './support/game.mjs';
import {PageGame} from './support/page_game.mjs';
import {difference} from './support/pictures.mjs';
import {scratchFolder} from './support/scratch.mjs';
import * as stories from './support/stories.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
const playtest = process.env.PLAYTEST ?? join(root, 'build/playtest');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

/// With PICTURES set to a folder, the screen is kept there to be looked at.
async function keepPicture(page, name) {
  if (process.env.PICTURES) await page.screenshot({path: join(process.env.PICTURES, `play-${name}.png`)});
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

    let secondFingerTried = false;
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
    await page.locator('#canvas').screenshot({path: shot});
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
