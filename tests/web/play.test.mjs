// A child plays the first level in the page by touch alone, as on a tablet: from the logo through the diary and the
// street to the level-up card and back to the level selection, finding where to tap from the game's own objects, and
// a reload finds the coins and the level kept. The page draws a moment of the street as the desktop build does. The
// game plays so too while a new build comes slowly, and while the browser's database keeps it waiting.
import assert from 'node:assert/strict';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before, test} from 'node:test';

import {launch, watchForFaults} from './support/browser.mjs';
import {Child} from './support/child.mjs';
import {DesktopGame} from './support/desktop.mjs';
import {objectShown, site, visit} from './support/game.mjs';
import {PageGame} from './support/page_game.mjs';
import {difference} from './support/pictures.mjs';
import {listSite} from './support/site.mjs';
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
  const folder = await mkdtemp(join(tmpdir(), 'wumble-moment-'));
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

/// From the logo through the gift and the diary into the street, the first level's second stage.
async function intoTheStreet(child) {
  await stories.fromTheLogoToTheCards(child);
  await stories.takeTheGift(child);
  await stories.chooseTheFirstLevel(child);
  await stories.diary(child);
}

test('while a new build comes slowly, the kept one plays at once by touch; the next start takes the new one',
  async () => {
  const folder = await mkdtemp(join(tmpdir(), 'wumble-site-'));
  await cp(site, folder, {recursive: true});
  const {host, page, faults, close} = await visit(browser, {folder});
  try {
    await objectShown(page, 'orbexIntro');
    const first = await page.evaluate(() => navigator.serviceWorker.controller?.scriptURL);

    // A new build with one more file, which comes at 640 KiB a second: ten seconds.
    await writeFile(join(folder, 'ballast.bin'), Buffer.alloc(6 * 1024 * 1024, 7));
    listSite(folder);
    host.slow.set('ballast.bin', 100);
    await page.reload();
    const child = new Child(await PageGame.of(page));
    await intoTheStreet(child);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller?.scriptURL), first, 'the kept build');
    assert.equal(host.asked('ballast.bin'), 1, 'the new build came behind the game');

    const version = JSON.parse(await readFile(join(folder, 'site.json'), 'utf8')).version;
    await page.waitForFunction(async version => (await navigator.serviceWorker.getRegistration())?.waiting
      ?.scriptURL.endsWith(version), version, {timeout: 60000, polling: 500});
    await page.reload();
    await objectShown(page, 'orbexIntro');
    assert.match(await page.evaluate(() => navigator.serviceWorker.controller.scriptURL), new RegExp(`${version}$`));
    const kept = await page.evaluate(async () => {
      await wumbleSaves.ready;
      return JSON.parse(wumbleSaves.read('WumbleCat1'));
    });
    assert.equal(kept.numberOfPaws, 150, 'the gift was kept');
    assert.deepEqual(faults, []);
  } finally {
    await close();
    await rm(folder, {recursive: true});
  }
});

test('with the database held up by other pages, the game starts after a moment, tells a parent, and plays by touch',
  async () => {
    const {host, context, page, close} = await visit(browser);
    try {
      await objectShown(page, 'orbexIntro');
      // One page holds the database open, and another waits for it to let go: every later opening waits behind.
      const holding = await context.newPage();
      await holding.goto(`${host.address}site.json`);
      await holding.evaluate(() => new Promise(resolve => {
        const opening = indexedDB.open('wumblecat');
        opening.onsuccess = () => { window.held = opening.result; resolve(); };
      }));
      await page.close();
      const waiting = await context.newPage();
      await waiting.goto(`${host.address}site.json`);
      await waiting.evaluate(() => { indexedDB.open('wumblecat', 2); });

      const game = await context.newPage();
      const faults = watchForFaults(game);
      await game.goto(host.address);
      const child = new Child(await PageGame.of(game));
      assert.equal(await game.locator('#for-parent p').count(), 1);
      await keepPicture(game, 'held-up');
      await intoTheStreet(child);
      assert.equal((await child.game.status()).coins, 150);
      // The one line has gone after a while, and no save of the game brought another.
      assert.equal(await game.locator('#for-parent p').count(), 0);
      assert.deepEqual(faults, []);
    } finally {
      await close();
    }
  });
