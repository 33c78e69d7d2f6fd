// The game's own page on a static host, seen as a tablet's browser sees it, and read through the test build's
// `wumbleTree`, which lists the shown objects as the playtest driver's `tree` does.
import {execFileSync} from 'node:child_process';
import {cp, readFile, writeFile} from 'node:fs/promises';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {cdpTouch, tablet, watchForFaults} from './browser.mjs';
import {armPlatform, Tab} from './engines.mjs';
import {scratchFolder} from './scratch.mjs';
import {StaticHost} from './server.mjs';
import {listSite} from './site.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '../../..');
export const site = process.env.SITE ?? join(root, 'build-web-test/site');
export const view = {width: 800, height: 480};

/// Tablets and phones run on ARM processors, which is what the game guards the orientation on.
export async function armTablet(browser, options = {}) {
  const context = await browser.newContext({...tablet, ...options});
  await context.addInitScript(armPlatform);
  return context;
}

/// The site on a new host, opened in a new context made by `makeContext`; `query` follows the page's address. In a
/// browser of `engine.launch()` the page is a new tab of its engine, an ARM tablet's, where each of `beforeThePage`
/// runs in every document before the page's own scripts do.
export async function visit(browser, {folder = site, makeContext = armTablet, query = '', beforeThePage = []} = {}) {
  if (browser.keepsThePagesPolicy === false) folder = await withoutThePagesPolicy(folder);
  const host = await new StaticHost(folder).start();
  if (browser.newTab) {
    const tab = await browser.newTab({beforeThePage});
    await tab.goto(host.address + query);
    return {host, page: tab, faults: tab.faults, async close() { await tab.close(); await host.stop(); }};
  }
  const context = await makeContext(browser);
  const page = await context.newPage();
  const faults = watchForFaults(page);
  await page.goto(host.address + query);
  return {host, context, page, faults, async close() { await context.close(); await host.stop(); }};
}

/// A copy of the site whose page carries no Content-Security-Policy, listed anew, for a driver whose scripts the
/// policy would refuse (`keepsThePagesPolicy` of engines.mjs).
export async function withoutThePagesPolicy(folder) {
  const copy = await scratchFolder('site');
  await cp(folder, copy, {recursive: true});
  const page = join(copy, 'index.html');
  const text = await readFile(page, 'utf8');
  const without = text.replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, '');
  if (without === text) throw new Error('the page carries no policy to take out');
  await writeFile(page, without);
  listSite(copy);
  return copy;
}

/// With PICTURES set to a folder, the screen is kept there to be looked at.
export async function keepPicture(page, name) {
  if (process.env.PICTURES) await page.screenshot({path: join(process.env.PICTURES, `webhost-${name}.png`)});
}

/// What the page shows of the game's canvas, in the screen's pixels, into the file `path`.
export async function canvasPicture(page, path) {
  await page.screenshot({path});
  const {x, y, width, height} = await page.evaluate(() => {
    const box = document.querySelector('canvas').getBoundingClientRect();
    return {x: box.x, y: box.y, width: box.width, height: box.height};
  });
  const cut = [width, height, x, y].map(length => Math.round(length * (page.screenScale ?? tablet.deviceScaleFactor)));
  execFileSync('convert', [path, '-crop', `${cut[0]}x${cut[1]}+${cut[2]}+${cut[3]}`, '+repage', path]);
}

/// The shown objects at `path` and beneath it; asking for all of them takes the game a while.
export function tree(page, path = '') {
  return page.evaluate(path => window.wumbleTree?.(path) ?? [], path);
}

/// What `fn(arg)` gives in the page once it gives something, asked every `polling` milliseconds. A page that starts
/// anew meanwhile, as it does once it is kept for offline play, is asked again.
export async function until(page, fn, arg, {timeout = 30000, polling = 100} = {}) {
  const end = Date.now() + timeout;
  for (let failure = null; ;) {
    try {
      const answer = await page.evaluate(fn, arg);
      if (answer) return answer;
    } catch (error) {
      failure = error;
    }
    if (Date.now() > end) throw new Error(`waited ${timeout} ms in vain for ${fn}${failure ? `: ${failure}` : ''}`);
    await new Promise(resolve => setTimeout(resolve, polling));
  }
}

/// The shown object with this path once it is there (and, with `tappable`, once a tap would report it).
export function objectShown(page, path, {tappable = false, timeout = 60000} = {}) {
  return until(page, ({path, tappable}) => {
    const [found] = window.wumbleTree?.(path) ?? [];
    return found && (!tappable || found.tapAt) ? found : null;
  }, {path, tappable}, {timeout, polling: 250});
}

/// Where a point of the view is on the page: the view is fitted into the window.
export async function onPage(page, [x, y]) {
  const box = await page.evaluate(() => {
    const {x, y, width, height} = document.querySelector('canvas').getBoundingClientRect();
    return {x, y, width, height};
  });
  return {x: box.x + x * box.width / view.width, y: box.y + y * box.height / view.height};
}

/// Fingers on the screen through the browser's own touch events, each point in the view's units, in a tab of any
/// engine or a page of Playwright's Chromium.
export class Fingers {
  static async of(page) {
    return new Fingers(page, page instanceof Tab ? (type, points) => page.touch(type, points) : await cdpTouch(page));
  }

  constructor(page, touch) {
    this.page = page;
    this.touch = touch;
    this.down = new Map();  // id -> point on the page
  }

  /// A start or a move names the fingers that are down, an end those that lift.
  async send(type, fingers = this.down) {
    await this.touch(type, [...fingers].map(([id, point]) => ({...point, id})));
  }

  /// Each finger, `[id, point]`, comes down in this order, all in one moment.
  async press(...fingers) {
    for (const [id, point] of fingers) this.down.set(id, await onPage(this.page, point));
    await this.send('start');
  }

  async move(id, point) {
    this.down.set(id, await onPage(this.page, point));
    await this.send('move');
  }

  async lift(id) {
    const lifted = new Map([[id, this.down.get(id)]]);
    this.down.delete(id);
    await this.send('end', lifted);
  }

  async tap(point) {
    await this.press([0, point]);
    await this.lift(0);
  }
}

/// The preloader's start button once it takes a tap, which its clip allows from its frame 50 on.
export async function startButton(page) {
  await until(page, () => window.wumbleTree?.('bar.bar1')[0]?.frame === 50, null, {timeout: 60000, polling: 250});
  return objectShown(page, 'bar.bar1.start2', {tappable: true});
}

/// Like a phone's browser, which starts the page's sound only once it has been tapped: the Chromium of the tests
/// starts it at once. Run in the page before its own scripts.
export function soundWaitsForATap() {
  const Sound = window.AudioContext;
  window.AudioContext = class extends Sound {
    constructor(...options) {
      super(...options);
      this.suspend();
    }

    resume() {
      return navigator.userActivation.hasBeenActive ? super.resume() : new Promise(() => {});
    }
  };
}

/// The same for a Playwright context's pages.
export async function soundAfterATap(context) {
  await context.addInitScript(soundWaitsForATap);
  return context;
}

/// The first touch, which lets the browser start the game's sound; until then the logo waits.
export async function firstTouch(page) {
  const fingers = await Fingers.of(page);
  await objectShown(page, 'orbexIntro');
  await fingers.tap([400, 240]);
  return fingers;
}

/// Headless Chromium never hides a page, so the page is told as a browser tells it when its tab goes to the back.
export function setHidden(page, hidden) {
  return page.evaluate(hidden => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (hidden ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}
