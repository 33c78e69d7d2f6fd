// The game itself in the page, on a landscape tablet used by touch: the logo shows, a real tap reaches the game, a
// start shows nothing but the paper, the download screen and the logo, a unit file that the host lacks or serves
// damaged gives the failed load and one line, and a browser that cannot play says so. Each finds where to tap from
// the game's own objects, as the playtest driver's `tree` gives them.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cp, open, rm, writeFile} from 'node:fs/promises';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before, test} from 'node:test';

import {launch, tablet, watchForFaults} from './support/browser.mjs';
import {DesktopGame, playtestWithout} from './support/desktop.mjs';
import {startButton} from './support/game.mjs';
import {difference} from './support/pictures.mjs';
import {scratchFolder} from './support/scratch.mjs';
import {StaticHost} from './support/server.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.SITE ?? join(root, 'build-web-test/site');
const playtest = process.env.PLAYTEST ?? join(root, 'build/playtest');
const view = {width: 800, height: 480};

let browser;
let pictures;
before(async () => {
  browser = await launch();
  pictures = await scratchFolder('pictures');
});
after(async () => { await browser?.close(); });

/// `lacking`, a script run before the page's own, takes away what a browser may lack.
async function visit(folder, browserToUse = browser, lacking = null) {
  const host = await new StaticHost(folder).start();
  const context = await browserToUse.newContext(tablet);
  if (lacking) await context.addInitScript(lacking);
  const page = await context.newPage();
  const faults = watchForFaults(page);
  // What the game reports on its standard error, such as a sound that it cannot play.
  page.on('console', message => {
    if (message.text().startsWith('Cannot')) faults.push(`the game: ${message.text()}`);
  });
  await page.goto(host.address);
  return {page, faults, host, async close() { await context.close(); await host.stop(); }};
}

/// With PICTURES set to a folder, the screen is kept there to be looked at.
async function keepPicture(page, name) {
  if (process.env.PICTURES) await page.screenshot({path: join(process.env.PICTURES, `web-${name}.png`)});
}

/// The shown object with this path once it is there (and, with `tappable`, once a tap would report it).
async function objectShown(page, path, {tappable = false, timeout = 60000} = {}) {
  const handle = await page.waitForFunction(({path, tappable}) => {
    const [found] = window.wumbleTree?.(path) ?? [];
    return found && (!tappable || found.tapAt) ? found : null;
  }, {path, tappable}, {timeout, polling: 250});
  return handle.jsonValue();
}

/// A tap by a finger on a point of the view, which the game's canvas shows whole.
async function touch(page, [x, y]) {
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + x * box.width / view.width, box.y + y * box.height / view.height);
}

async function playToStartButton(page) {
  await objectShown(page, 'orbexIntro');
  return startButton(page);
}

/// A copy of the site in which `change` has done something to the game's unit file.
async function siteWith(change) {
  const folder = await scratchFolder('site');
  await cp(site, folder, {recursive: true});
  await change(join(folder, 'units/game.unit'));
  return folder;
}

test('the logo shows, and a tap on the start button by touch opens the welcome screen', async () => {
  const {page, faults, close} = await visit(site);
  try {
    await objectShown(page, 'orbexIntro');
    await page.waitForTimeout(1500);
    await keepPicture(page, 'logo');
    const start = await playToStartButton(page);
    await keepPicture(page, 'preloader');
    await touch(page, start.tapAt);
    await objectShown(page, 'welCats');
    await page.waitForTimeout(1500);  // Its pictures come from the decoders meanwhile, and its music starts.
    await keepPicture(page, 'welcome');
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

/// Notes what each call for a WebGL context of the game's canvas asks for.
function noteViewGraphics() {
  window.viewGraphicsAsked = [];
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, graphics) {
    if (this.id === 'canvas' && type === 'webgl') window.viewGraphicsAsked.push(graphics);
    return getContext.call(this, type, graphics);
  };
}

test("the page makes the game's view before the game with the graphics that the game asks for", async () => {
  const {page, faults, close} = await visit(site, browser, noteViewGraphics);
  try {
    await objectShown(page, 'orbexIntro');
    const [made, ...asked] = await page.evaluate(() => window.viewGraphicsAsked);
    assert.equal(asked.length, 1, "the game's graphics ask once");
    // The two that say which WebGL to make are Emscripten's, not the browser's.
    const {majorVersion, minorVersion, ...graphics} = asked[0];
    assert.deepEqual([majorVersion, minorVersion], [1, 0]);
    // And one that the game does not ask for: the view keeps its picture, so that a frame draws only what changed.
    assert.deepEqual(made, {...graphics, preserveDrawingBuffer: true});
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

/// The shares of a picture's pixels that are black and that are white, which the page's paper and the game's logo
/// never are in more than flecks.
function blackAndWhite(file) {
  const share = args => Number(execFileSync('convert', [file, ...args, '-format', '%[fx:mean]', 'info:']));
  return {black: share(['-colorspace', 'gray', '-threshold', '4%', '-negate']),
    white: share(['-channel', 'B', '-separate', '+channel', '-threshold', '99%'])};
}

test('from the first byte to the logo the page shows only its paper, the download screen or the logo', async () => {
  const host = await new StaticHost(site).start();
  const context = await browser.newContext(tablet);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const folder = await scratchFolder('start');
  const painted = [];
  cdp.on('Page.screencastFrame', ({data, sessionId}) => {
    const file = join(folder, `${painted.length}.png`);
    painted.push(writeFile(file, Buffer.from(data, 'base64')).then(() => file));
    cdp.send('Page.screencastFrameAck', {sessionId}).catch(() => {});
  });
  try {
    // A page of another colour first, whose first picture the recording may give again.
    await page.setContent('<body style="background: #808080"></body>');
    await cdp.send('Page.startScreencast', {format: 'png', maxWidth: 400, maxHeight: 250});
    await page.waitForTimeout(500);
    painted.length = 0;
    await page.goto(host.address);  // the first visit, which downloads the game and starts again from the cache
    await objectShown(page, 'orbexIntro');
    await page.reload();  // a start with the game kept
    await objectShown(page, 'orbexIntro');
    await cdp.send('Page.stopScreencast');
    assert.ok(painted.length > 10, `${painted.length} pictures`);
    for (const file of await Promise.all(painted)) {
      const {black, white} = blackAndWhite(file);
      assert.ok(black < 0.2 && white < 0.2, `picture ${file} is ${black} black and ${white} white`);
    }
  } finally {
    await context.close();
    await host.stop();
  }
});

/// The desktop build's picture of its failed load, with the game's unit missing, once the loading clip has run a
/// while.
let desktopFailedLoad;
function desktopFailedLoadPicture() {
  desktopFailedLoad ??= (async () => {
    const folder = join(pictures, 'desktop');
    const desktop = new DesktopGame(await playtestWithout(playtest, 'game', folder));
    try {
      while ((await desktop.object('bar.bar1'))?.frame !== 50) await desktop.wait(12);
      await desktop.tap((await desktop.object('bar.bar1.start2')).tapAt);
      await assert.rejects(desktop.wait(24), /Cannot load the specified file/);
      await desktop.shot(join(folder, 'failed-load.png'));
    } finally {
      await desktop.close();
    }
    return join(folder, 'failed-load.png');
  })();
  return desktopFailedLoad;
}

/// The wallpaper above the walking kitten, which stays still while the loading clip plays.
const stillTop = {x: 0, y: 0, width: view.width, height: 100};

for (const [fault, change] of [
  ['missing', file => rm(file)],
  ['damaged', async file => {
    const handle = await open(file, 'r+');
    await handle.write(Buffer.from('damaged'), 0, 7, 4096);
    await handle.close();
  }],
]) {
  test(`a unit file that is ${fault} on the server leaves the loading clip up, with one line that says why`, async () => {
    const folder = await siteWith(change);
    const {page, close} = await visit(folder);
    try {
      await touch(page, (await playToStartButton(page)).tapAt);
      const notice = page.locator('#notice');
      await notice.waitFor({state: 'visible', timeout: 30000});
      assert.match(await notice.textContent(), /game\.unit/);
      const paths = (await page.evaluate(() => window.wumbleTree())).map(object => object.path);
      assert.ok(!paths.includes('welCats'), 'no welcome screen without its unit');

      // The line over the foot of the game leaves the rest of its picture alone: the still part is the desktop's.
      await page.waitForTimeout(1000);
      const shot = join(pictures, `${fault}-unit.png`);
      await page.locator('#canvas').screenshot({path: shot});
      await keepPicture(page, `${fault}-unit`);
      const {rms, share} = difference(shot, await desktopFailedLoadPicture(), pictures, {part: stillTop});
      assert.ok(rms < 0.02 && share < 0.005, `the top of the picture differs: ${rms} on average, ${share} of it clearly`);
    } finally {
      await close();
      await rm(folder, {recursive: true});
    }
  });
}

const lackingBrowsers = [
  {lacks: 'WebGL', launchWith: ['--disable-3d-apis']},
  {lacks: 'WebAssembly', lacking: () => delete globalThis.WebAssembly},
];

for (const {lacks, launchWith = [], lacking = null} of lackingBrowsers) {
  test(`a browser without ${lacks} gets one sentence in place of the game`, async () => {
    const lackingBrowser = await launch(launchWith);
    const {page, host, close} = await visit(site, lackingBrowser, lacking);
    try {
      const notice = page.locator('#notice');
      await notice.waitFor({state: 'visible', timeout: 10000});
      assert.match(await notice.textContent(), /cannot play WumbleCat/);
      await page.waitForTimeout(1000);
      assert.deepEqual(host.requests.filter(path => path.includes('unit')), [], 'it fetches none of the game');
      await keepPicture(page, `no-${lacks.toLowerCase()}`);
    } finally {
      await close();
      await lackingBrowser.close();
    }
  });
}

test('a unit file that the host sends on to another site, which does not let the page read it, is no cut: the game ' +
  'gives its failed load and line', async () => {
  const elsewhere = await new StaticHost(site).start();
  const host = await new StaticHost(site).start();
  host.redirects.set('units/game.unit', `${elsewhere.address.replace('localhost', '127.0.0.1')}units/game.unit`);
  const context = await browser.newContext(tablet);
  const page = await context.newPage();
  try {
    await page.goto(host.address);
    await touch(page, (await playToStartButton(page)).tapAt);
    const notice = page.locator('#notice');
    await notice.waitFor({state: 'visible', timeout: 30000});
    assert.match(await notice.textContent(), /game\.unit/);
    assert.equal(await page.locator('.download').count(), 0, 'no sleeping kitten');
  } finally {
    await context.close();
    await host.stop();
    await elsewhere.stop();
  }
});

// The program's glue, and the program itself, which the page compiles before the glue asks for it.
for (const file of ['wumblecat.js', 'wumblecat.wasm']) {
  test(`a page without the game's ${file} says so in one line`, async () => {
    const folder = await scratchFolder('site');
    await cp(site, folder, {recursive: true});
    await rm(join(folder, file));
    const {page, close} = await visit(folder);
    try {
      const notice = page.locator('#notice');
      await notice.waitFor({state: 'visible', timeout: 30000});
      assert.equal(await notice.textContent(), `The game's file ${file} is missing on the server or damaged: it cannot go on.`);
      await keepPicture(page, `no-${file}`);
    } finally {
      await close();
      await rm(folder, {recursive: true});
    }
  });
}

test('a first visit to a device without room for the game tells a parent in one line, and plays from the network',
  async () => {
    const host = await new StaticHost(site).start();
    const context = await browser.newContext(tablet);
    await context.addInitScript(() => {
      const estimate = StorageManager.prototype.estimate;
      StorageManager.prototype.estimate = async function () {
        return {...await estimate.call(this), quota: 5e6};
      };
    });
    const page = await context.newPage();
    const faults = watchForFaults(page);
    try {
      await page.goto(host.address);
      await page.locator('#for-parent p').waitFor({state: 'visible', timeout: 30000});
      assert.match(await page.locator('#for-parent').textContent(), /no room to keep the game/);
      await touch(page, (await playToStartButton(page)).tapAt);
      await objectShown(page, 'welCats');
      await keepPicture(page, 'no-room');
      assert.deepEqual(await page.evaluate(() => caches.keys()), []);
      // The console says why, and nothing else.
      assert.deepEqual(faults.filter(fault => !fault.startsWith(
        'console warning: The game plays from the network, and is not kept: QuotaExceededError')), []);
    } finally {
      await context.close();
      await host.stop();
    }
  });

test("the page's own policy lets through all that the game, the download screen and offline play need, and no script " +
  'in the page', async () => {
  const host = await new StaticHost(site).start();
  host.slow.set('units/game.unit', 5);  // long enough to see the download screen
  const context = await browser.newContext(tablet);
  const violations = [];
  await context.exposeBinding('reportViolation', (source, violation) => violations.push(violation));
  await context.addInitScript(() => document.addEventListener('securitypolicyviolation',
    event => window.reportViolation(`${event.effectiveDirective} ${event.blockedURI}`)));
  const page = await context.newPage();
  const faults = watchForFaults(page);
  try {
    await page.goto(host.address);
    await page.waitForFunction(() => document.querySelector('.download')?.dataset.done > 0.1, null, {timeout: 30000});
    await keepPicture(page, 'download-screen');
    assert.equal(await page.evaluate(() => {
      document.body.append(Object.assign(document.createElement('script'), {textContent: 'window.ran = true'}));
      return window.ran;
    }), undefined, 'a script in the page does not run');
    await page.waitForFunction(() => true);
    assert.deepEqual(violations.splice(0), ['script-src-elem inline']);

    await touch(page, (await playToStartButton(page)).tapAt);
    await objectShown(page, 'welCats');
    host.cut();
    await context.setOffline(true);
    await page.reload();
    await touch(page, (await playToStartButton(page)).tapAt);
    await objectShown(page, 'welCats');
    await page.waitForTimeout(1500);
    assert.deepEqual(violations, []);
    assert.deepEqual(faults.filter(fault => !fault.includes('Content Security Policy')), []);
  } finally {
    await context.close();
    await host.stop();
  }
});
