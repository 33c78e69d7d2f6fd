// The game's own page on a static host, seen as a tablet's browser sees it, and read through the test build's
// `wumbleTree`, which lists the shown objects as the playtest driver's `tree` does.
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {tablet, watchForFaults} from './browser.mjs';
import {StaticHost} from './server.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '../../..');
export const site = process.env.SITE ?? join(root, 'build-web-test/site');
export const view = {width: 800, height: 480};

/// Tablets and phones run on ARM processors, which is what the game guards the orientation on.
export async function armTablet(browser, options = {}) {
  const context = await browser.newContext({...tablet, ...options});
  await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'platform', {get: () => 'Linux armv8l'}));
  return context;
}

/// The site on a new host, opened in a new context made by `makeContext`; `query` follows the page's address.
export async function visit(browser, {folder = site, makeContext = armTablet, query = ''} = {}) {
  const host = await new StaticHost(folder).start();
  const context = await makeContext(browser);
  const page = await context.newPage();
  const faults = watchForFaults(page);
  await page.goto(host.address + query);
  return {host, context, page, faults, async close() { await context.close(); await host.stop(); }};
}

/// With PICTURES set to a folder, the screen is kept there to be looked at.
export async function keepPicture(page, name) {
  if (process.env.PICTURES) await page.screenshot({path: join(process.env.PICTURES, `webhost-${name}.png`)});
}

/// The shown objects at `path` and beneath it; asking for all of them takes the game a while.
export function tree(page, path = '') {
  return page.evaluate(path => window.wumbleTree?.(path) ?? [], path);
}

/// The shown object with this path once it is there (and, with `tappable`, once a tap would report it).
export async function objectShown(page, path, {tappable = false, timeout = 60000} = {}) {
  const handle = await page.waitForFunction(({path, tappable}) => {
    const [found] = window.wumbleTree?.(path) ?? [];
    return found && (!tappable || found.tapAt) ? found : null;
  }, {path, tappable}, {timeout, polling: 250});
  return handle.jsonValue();
}

/// Where a point of the view is on the page: the view is fitted into the window.
export async function onPage(page, [x, y]) {
  const box = await page.locator('canvas').boundingBox();
  return {x: box.x + x * box.width / view.width, y: box.y + y * box.height / view.height};
}

/// Fingers on the screen through the browser's own touch events, each point in the view's units.
export class Fingers {
  static async of(page) {
    return new Fingers(page, await page.context().newCDPSession(page));
  }

  constructor(page, session) {
    this.page = page;
    this.session = session;
    this.down = new Map();  // id -> point on the page
  }

  /// A start or a move names the fingers that are down, an end those that lift.
  async send(type, fingers = this.down) {
    const touchPoints = [...fingers].map(([id, point]) => ({...point, id}));
    await this.session.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  /// Each finger, `[id, point]`, comes down in this order, all in one moment.
  async press(...fingers) {
    for (const [id, point] of fingers) this.down.set(id, await onPage(this.page, point));
    await this.send('touchStart');
  }

  async move(id, point) {
    this.down.set(id, await onPage(this.page, point));
    await this.send('touchMove');
  }

  async lift(id) {
    const lifted = new Map([[id, this.down.get(id)]]);
    this.down.delete(id);
    await this.send('touchEnd', lifted);
  }

  async tap(point) {
    await this.press([0, point]);
    await this.lift(0);
  }
}

/// The preloader's start button once it takes a tap, which its clip allows from its frame 50 on.
export async function startButton(page) {
  await page.waitForFunction(() => window.wumbleTree?.('bar.bar1')[0]?.frame === 50, null,
    {timeout: 60000, polling: 250});
  return objectShown(page, 'bar.bar1.start2', {tappable: true});
}

/// Like a phone's browser, which starts the page's sound only once it has been tapped: the Chromium of the tests
/// starts it at once.
export async function soundAfterATap(context) {
  await context.addInitScript(() => {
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
  });
  return context;
}

/// The first touch, which lets the browser start the game's sound; until then the logo waits.
export async function firstTouch(page) {
  const fingers = await Fingers.of(page);
  await objectShown(page, 'orbexIntro');
  await fingers.tap([400, 240]);
  return fingers;
}
