// The page as a tablet holds the game, by real touch events: the view fitted in whole screen pixels, the logo's wait
// for the first touch, fingers that are not the pointer, the turn picture, the back key through the page's history
// with the exit question, links behind the grown-ups' question, and a hidden page.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch} from './support/browser.mjs';
import {Child} from './support/child.mjs';
import {
  armTablet, Fingers, firstTouch, keepPicture, objectShown, soundAfterATap, setHidden, startButton, tree, view, visit,
} from './support/game.mjs';
import {PageGame} from './support/page_game.mjs';
import * as stories from './support/stories.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

/// The frame that a clip stands at now.
async function frameOf(page, path) {
  return (await tree(page, path))[0]?.frame;
}

async function playsOn(page, path) {
  const first = await frameOf(page, path);
  await page.waitForTimeout(1000);
  return (await frameOf(page, path)) !== first;
}

test('the view fills as much of the window as it can in whole pixels of the screen, again after every change', async () => {
  const {page, faults, close} = await visit(browser);
  try {
    await objectShown(page, 'orbexIntro');
    await keepPicture(page, 'letterbox-tablet');
    // The tablet, a wider window, a phone on its side and an old tablet, all at two pixels of the screen a unit.
    for (const [width, height] of [[1280, 800], [1280, 600], [915, 412], [1024, 768]]) {
      await page.setViewportSize({width, height});
      await page.waitForFunction(({width, height}) => {
        const canvas = document.querySelector('canvas');
        return Math.abs(canvas.getBoundingClientRect().width - Math.min(width, height * 800 / 480)) < 2;
      }, {width, height});
      const placed = await page.evaluate(() => {
        const canvas = document.querySelector('canvas');
        const box = canvas.getBoundingClientRect();
        return {box: {x: box.x, y: box.y, width: box.width, height: box.height}, pixels: [canvas.width, canvas.height]};
      });
      const scale = Math.min(width / view.width, height / view.height);
      assert.ok(Math.abs(placed.box.width - view.width * scale) < 2 && Math.abs(placed.box.height - view.height * scale) < 2,
        `${width} by ${height}: the view is as large as fits (${JSON.stringify(placed.box)})`);
      assert.ok(Math.abs(placed.box.x * 2 + placed.box.width - width) < 2 && Math.abs(placed.box.y * 2 + placed.box.height - height) < 2,
        `${width} by ${height}: in the middle`);
      assert.deepEqual(placed.pixels, [placed.box.width * 2, placed.box.height * 2], `${width} by ${height}: a pixel of the screen each`);
      if (width === 1280 && height === 600) await keepPicture(page, 'letterbox-wide');
    }
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('the logo waits for the first touch, which starts its sound, and a hint hand asks for it', async () => {
  const {page, faults, close} = await visit(browser, {makeContext: async b => soundAfterATap(await armTablet(b))});
  try {
    await objectShown(page, 'orbexIntro');
    await page.waitForTimeout(800);
    assert.equal(await frameOf(page, 'orbexIntro'), 1, 'the logo stands at its start');
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
    assert.ok(await page.locator('#tap').isVisible());
    await keepPicture(page, 'first-touch');
    await firstTouch(page);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
    assert.ok(await playsOn(page, 'orbexIntro'), 'the logo plays');
    assert.ok(await page.locator('#tap').isHidden());
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('a touch before the kept game has made its sound cannot start it, so the hint hand asks for another', async () => {
  const makeContext = async b => {
    const context = await soundAfterATap(await armTablet(b));
    // With ?late the program waits at its start, before it makes its sound, until the test lets it go on.
    await context.addInitScript(() => {
      if (!new URLSearchParams(location.search).has('late')) return;
      const instantiate = WebAssembly.instantiate;
      const late = new Promise(resolve => { window.letTheProgramStart = resolve; });
      WebAssembly.instantiate = (...args) => late.then(() => instantiate.apply(WebAssembly, args));
    });
    return context;
  };
  const {host, page, faults, close} = await visit(browser, {makeContext});
  try {
    await objectShown(page, 'orbexIntro');
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.goto(`${host.address}?late`);
    await (await Fingers.of(page)).tap([400, 240]);
    assert.equal(await page.evaluate(() => window.Module?.SDL2?.audioContext), undefined, 'no sound yet');
    await page.evaluate(() => window.letTheProgramStart());
    await objectShown(page, 'orbexIntro');
    await page.waitForTimeout(1500);  // longer than a browser that plays silent is given after a tap
    assert.equal(await frameOf(page, 'orbexIntro'), 1, 'the logo waits for a touch that can start its sound');
    assert.ok(await page.locator('#tap').isVisible());
    await firstTouch(page);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
    assert.ok(await playsOn(page, 'orbexIntro'), 'the logo plays');
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('a second finger changes nothing while the first is in use, and a resting hand gives way to a new finger', async () => {
  const {page, faults, close} = await visit(browser);
  try {
    const fingers = await firstTouch(page);
    const start = await startButton(page);

    // One finger on the paper, and a second that taps the start button as it comes down: the first one counts.
    await fingers.press([1, [60, 60]], [2, start.tapAt]);
    await fingers.lift(2);
    await page.waitForTimeout(300);
    const scale = await page.evaluate(() => window.visualViewport.scale);
    await fingers.move(1, [60, 60]);
    await fingers.lift(1);
    await page.waitForTimeout(1500);
    assert.ok((await tree(page, start.path)).length > 0, 'the preloader is still up');
    assert.equal(scale, 1, 'two fingers do not zoom the page');

    // A palm that lies still for a moment, and a finger that taps the button meanwhile.
    await fingers.press([1, [60, 300]]);
    await page.waitForTimeout(1200);
    await fingers.tap(start.tapAt);
    await objectShown(page, 'welCats');
    await fingers.lift(1);
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('held upright, the device shows the turn picture and play waits; turned back, it plays on', async () => {
  const {page, faults, close} = await visit(browser);
  try {
    await firstTouch(page);
    await objectShown(page, 'orbexIntro');
    const turn = page.locator('#turn');
    assert.ok(await turn.isHidden());

    await page.setViewportSize({width: 800, height: 1280});
    await turn.waitFor({state: 'visible'});
    await page.waitForTimeout(500);
    await keepPicture(page, 'portrait-guard');
    assert.ok(!await playsOn(page, 'orbexIntro'), 'the logo waits');
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended', 'and so does its sound');

    await page.setViewportSize({width: 1280, height: 800});
    await turn.waitFor({state: 'hidden'});
    assert.ok(await playsOn(page, 'orbexIntro'), 'the logo plays on');
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('the back key goes back in the page and reaches the game; its exit question leaves the page on "YES!"', async () => {
  const {host, page, faults, close} = await visit(browser);
  try {
    await page.goto(`${host.address}?before`);  // a page that the game's came after
    await page.goto(host.address);
    await firstTouch(page);

    // During the logo the back key asks whether to leave; "NO!" leaves everything as it was, and asks again.
    const dialog = page.locator('#dialog');
    await page.goBack();
    await dialog.waitFor({state: 'visible'});
    assert.equal(await dialog.locator('.title').textContent(), 'Do you realy want to exit?');
    assert.equal(await dialog.locator('.message').textContent(), 'Yes or no?');
    await keepPicture(page, 'exit-question');
    assert.ok(!await playsOn(page, 'orbexIntro'), 'the game waits for the answer');
    await dialog.locator('button.no').tap();
    await dialog.waitFor({state: 'hidden'});
    assert.ok(await playsOn(page, 'orbexIntro'));

    await page.keyboard.press('Escape');
    await dialog.waitFor({state: 'visible'});
    assert.equal(await dialog.locator('button.yes').textContent(), 'YES!');
    await dialog.locator('button.yes').tap();
    await page.waitForURL(url => url.search === '?before');
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('every back key reaches the game, with no tap between them, until its exit question', async () => {
  const {host, page, faults, close} = await visit(browser);
  try {
    await page.goto(`${host.address}?before`);
    await page.goto(host.address);
    const child = new Child(await PageGame.of(page));
    await stories.fromTheLogoToTheCards(child);
    await child.awaitObject('bonusClose', object => object.tapAt);

    // The gift closes, the level selection goes back to the cover, and the cover asks whether to leave.
    const answers = [
      ['the gift closes', () => wumbleStatus().screen === 'selection' && wumbleTree('bonusClose').length === 0],
      ['the cover', () => wumbleTree('welBtns').length > 0],
      ['the exit question', () => wumbleTree('btnYes').length > 0],
    ];
    for (const [what, shows] of answers) {
      await page.goBack();
      await page.waitForFunction(shows, null, {timeout: 15000, polling: 100});
      assert.ok(!page.url().includes('?before'), `still in the game: ${what}`);
    }
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('a link asks a grown-up first, and then opens in a tab that knows nothing of the game', async () => {
  const {context, page, faults, close} = await visit(browser);
  try {
    const fingers = await firstTouch(page);
    await startButton(page);
    // The family's logo on the preloader links to its site, which a page of the test stands in for.
    const asked = [];
    context.on('request', request => asked.push(request));
    await context.route('https://example.org/**', route => route.fulfill({contentType: 'text/html', body: '<p>'}));
    const tabs = [];
    context.on('page', tab => tabs.push(tab));
    const badge = (await objectShown(page, 'mc2.familyBadge', {tappable: true})).tapAt;
    for (let tap = 0; tap < 6; tap++) await fingers.tap(badge);
    const sum = await objectShown(page, 'sum');
    await keepPicture(page, 'grown-ups-question');
    assert.equal((await tree(page, 'key5'))[0]?.tapAt?.length, 2, 'the question takes the taps');
    await page.waitForTimeout(500);
    assert.equal(tabs.length, 0, 'nothing opens before the answer');

    const [first, second] = sum.text.match(/\d+/g).map(Number);
    const tab = context.waitForEvent('page');
    for (const digit of String(first * second)) await fingers.tap((await objectShown(page, `key${digit}`, {tappable: true})).tapAt);
    await (await tab).waitForLoadState();
    const request = asked.find(each => each.url() === 'https://example.org/family');
    assert.ok(request, asked.map(each => each.url()).join(' '));
    assert.equal(await request.headerValue('referer'), null, 'no referrer');
    assert.deepEqual(await tabs[0].evaluate(() => [window.opener, document.referrer]), [null, ''], 'no opener');
    assert.equal(tabs.length, 1);
    assert.equal((await tree(page, 'sum')).length, 0, 'the question has closed');
    assert.ok(page.url().startsWith('http://localhost'), 'the game stays where it is');
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('a hidden page stands still and is silent, and plays on when it is shown again', async () => {
  const {page, faults, close} = await visit(browser);
  try {
    await firstTouch(page);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
    await setHidden(page, true);
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
    assert.ok(!await playsOn(page, 'orbexIntro'), 'the logo waits');
    await setHidden(page, false);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');
    assert.ok(await playsOn(page, 'orbexIntro'), 'the logo plays on');
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});
