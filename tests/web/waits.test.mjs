// The kept game plays at once by touch while the browser keeps it waiting: while a new build comes slowly behind it,
// and while other pages hold up the browser's database. In Chromium, whose pages these tests open beside the game.
import assert from 'node:assert/strict';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {besidesCannotKeep, launch, watchForFaults} from './support/browser.mjs';
import {Child} from './support/child.mjs';
import {keepPicture, objectShown, site, visit} from './support/game.mjs';
import {PageGame} from './support/page_game.mjs';
import {listSite} from './support/site.mjs';
import * as stories from './support/stories.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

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
      assert.deepEqual(besidesCannotKeep(faults), []);
    } finally {
      await close();
    }
  });
