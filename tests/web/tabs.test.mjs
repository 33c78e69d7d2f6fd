// The game open in two tabs of one browser, played by touch: one tab plays the progress and the other shows that
// the game is open elsewhere, until its play button takes the progress over, with all that the first tab saved.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch} from './support/browser.mjs';
import {Child} from './support/child.mjs';
import {keepPicture, setHidden, visit} from './support/game.mjs';
import {PageGame} from './support/page_game.mjs';
import * as stories from './support/stories.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

/// The progress as the site's database holds it now.
function kept(page) {
  return page.evaluate(async () => {
    await wumbleSaves.reread();
    return JSON.parse(wumbleSaves.read('WumbleCat1'));
  });
}

test('of two tabs one plays, the other takes over by touch with what the first saved, and back again', async () => {
  const {host, context, page: first, faults, close} = await visit(browser);
  try {
    const one = new Child(await PageGame.of(first));
    await stories.fromTheLogoToTheCards(one);
    await stories.takeTheGift(one);
    assert.equal((await one.game.status()).coins, 150);

    const second = await context.newPage();
    await second.goto(host.address);
    const two = new Child(await PageGame.of(second));
    await two.awaitObject('btnPlayHere', object => object.tapAt);
    await second.waitForTimeout(1500);  // for the decoders' pictures
    await keepPicture(second, 'open-elsewhere');
    assert.equal(await second.evaluate(() => wumbleClaim.isHeld()), false);
    assert.deepEqual(await kept(second).then(({numberOfPaws, bonus}) => [numberOfPaws, bonus]), [150, false],
      'the second tab wrote nothing at its start');

    // Its play button: the first tab, behind it, lets go at once, and the second plays on from what the first saved.
    await setHidden(first, true);
    await two.press('btnPlayHere');
    await second.waitForFunction(() => wumbleClaim.isHeld(), null, {timeout: 2500});
    await setHidden(first, false);
    await one.awaitObject('btnPlayHere', object => object.tapAt);
    await first.waitForTimeout(1500);
    await keepPicture(first, 'open-elsewhere-after-playing');
    await stories.fromTheLogoToTheCards(two);
    await two.awaitStatus('the level selection', status => status.screen === 'selection');
    assert.equal((await two.game.status()).coins, 150);
    await two.game.wait(36);
    assert.equal(await two.game.object('btnGet'), undefined, 'the gift is not given twice');

    // And back, with the second tab in view: its game lets go, and the first tab plays again from its cover.
    await one.press('btnPlayHere');
    await two.awaitObject('btnPlayHere', object => object.tapAt);
    await one.awaitObject('welBtns.BtnPlay', object => object.tapAt);
    await one.press('welBtns.BtnPlay');
    await one.awaitStatus('the level selection', status => status.screen === 'selection');
    assert.equal((await one.game.status()).coins, 150);
    const record = await kept(first);
    assert.deepEqual([record.numberOfPaws, record.bonus, record.PanDone], [150, false, true]);
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});
