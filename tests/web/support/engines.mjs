// The three engines of tablets' and phones' browsers, each as Debian has it: Blink (Chromium, through Playwright over
// its own protocol), Gecko (Firefox ESR, through puppeteer-core over WebDriver BiDi) and WebKit (WebKitGTK's
// WebKitWebDriver, over classic WebDriver). A test file plays in the engine that ENGINE names, Chromium unless told;
// CMake runs each file that can once in each engine. All three give tabs of one kind (`Tab`), which a test drives
// with the same calls, as a landscape tablet of 1280 by 800 at two pixels of the screen a unit.
//
// What an engine cannot do is said by its flags, so that a test can skip that part with the reason:
// - `touches`: real touch events. WebKitWebDriver turns a touch into mouse events, which is one pointer alone.
// - `seesConsole`: the engine reports the console and uncaught errors. WebKitWebDriver keeps none, so there only
//   what the page's scripts log after it has loaded is caught, through the tab's own watch.
// - `keepsThePagesPolicy`: scripts that the driver runs in the page pass its Content-Security-Policy. WebKitWebDriver
//   runs them through the page's own eval, which the policy refuses, so there the site is served without it; the
//   policy is tested in Chromium.
import {execFileSync, spawn} from 'node:child_process';
import {readFile, readdir, readlink, writeFile} from 'node:fs/promises';
import {createInterface} from 'node:readline';

import {cdpTouch, environment, isFault, launch as launchChromium, tablet, watchForFaults} from './browser.mjs';

/// Tablets and phones run on ARM processors, which is what the game guards the orientation on.
export function armPlatform() {
  Object.defineProperty(Navigator.prototype, 'platform', {get: () => 'Linux armv8l'});
}

function commandOnPath(name) {
  return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
}

/// A screen of its own for a browser that must show a window: Xvfb picks a free display itself, so that servers
/// started at once never share one. It is `size` pixels wide and high.
async function startScreen(size) {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${size.join('x')}x24`, '-nolisten', 'tcp'],
    {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  const number = await new Promise((resolve, reject) => {
    let said = '';
    server.stdio[3].on('data', data => {
      said += data;
      if (said.includes('\n')) resolve(said.trim());
    });
    server.on('exit', code => reject(new Error(`Xvfb stopped (${code})`)));
  });
  process.on('exit', () => server.kill());  // also where the test's run ends before it is stopped
  return {
    display: `:${number}`,
    /// The whole screen, as a person would see it.
    shot(path) { execFileSync('import', ['-display', `:${number}`, '-window', 'root', path]); },
    stop() { server.kill(); },
  };
}

/// A tab answers the few calls of Playwright's page that the shared support makes (`goto`, `reload`, `evaluate`,
/// `screenshot({path})`, `waitForTimeout`), and takes fingers by `touch(type, fingers)`: the fingers, each
/// `{id, x, y}` on the page, that are down when `type` is 'start' or 'move', or that lift on 'end'.
export class Tab {
  faults = [];
  /// The pixels of its screenshots to a unit of the page.
  screenScale = tablet.deviceScaleFactor;

  waitForTimeout(milliseconds) { return new Promise(resolve => setTimeout(resolve, milliseconds)); }
}

class ChromiumTab extends Tab {
  static async open(browser, beforeThePage) {
    const context = await browser.newContext(tablet);
    for (const script of [armPlatform, ...beforeThePage]) await context.addInitScript(script);
    const page = await context.newPage();
    return new ChromiumTab(context, page, await cdpTouch(page));
  }

  constructor(context, page, touch) {
    super();
    this.context = context;
    this.page = page;
    this.touch = touch;
    this.faults = watchForFaults(page);
  }

  async goto(address) { await this.page.goto(address); }
  async reload() { await this.page.reload(); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
  async screenshot({path}) { await this.page.screenshot({path}); }

  async close() { await this.context.close(); }
}

const chromium = {
  name: 'chromium', touches: true, seesConsole: true, keepsThePagesPolicy: true,
  async launch() {
    const browser = await launchChromium();
    return {
      newTab: ({beforeThePage = []} = {}) => ChromiumTab.open(browser, beforeThePage),
      close: () => browser.close(),
    };
  },
};

class FirefoxTab extends Tab {
  static async open(browser, screen, tabs, beforeThePage) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({...tablet.viewport, deviceScaleFactor: tablet.deviceScaleFactor, hasTouch: true,
      isMobile: true, isLandscape: true});
    for (const script of [armPlatform, ...beforeThePage]) await page.evaluateOnNewDocument(script);
    const tab = new FirefoxTab(context, page, screen, tabs);
    tabs.add(tab);
    return tab;
  }

  constructor(context, page, screen, tabs) {
    super();
    this.tabs = tabs;
    this.context = context;
    this.page = page;
    this.screen = screen;
    this.fingers = new Map();  // id -> the touch's handle and where it is
    this.navigating = false;
    page.on('pageerror', error => {
      if (this.navigating && FirefoxTab.cutShort.test(error.message)) return;
      this.faults.push(`page error: ${error.message}`);
    });
    page.on('console', message => {
      if (isFault(message.type(), message.text())) this.faults.push(`console ${message.type()}: ${message.text()}`);
    });
  }

  /// A page that is left while its loads are under way, as a reload leaves it, has a word for each load that it cuts
  /// short: one that the offline worker was answering, given with no address, such as a decoder's script, and the
  /// fetch of the game's program. Those are the left page's, not the next one's.
  static cutShort =
    /^Failed to load ‘’\. A ServiceWorker intercepted the request|^TypeError: NetworkError when attempting to fetch/;

  async navigate(how) {
    this.navigating = true;
    try {
      await how();
    } finally {
      this.navigating = false;
    }
  }

  goto(address) { return this.navigate(() => this.page.goto(address)); }
  reload() { return this.navigate(() => this.page.reload()); }
  evaluate(fn, arg) { return this.page.evaluate(fn, arg); }

  /// Its own screenshots show the WebGL canvas black, so the screen is taken, cut to the page. The page has the
  /// tablet's density, but the window shows it at one pixel of the screen a unit.
  screenScale = 1;

  async screenshot({path}) {
    const {x, y, width, height} = await this.page.evaluate(() => ({
      x: mozInnerScreenX, y: mozInnerScreenY, width: innerWidth, height: innerHeight,
    }));
    this.screen.shot(path);
    execFileSync('convert', [path, '-crop', `${width}x${height}+${x}+${y}`, '+repage', path]);
  }

  async touch(type, fingers) {
    for (const {id, x, y} of fingers) {
      const finger = this.fingers.get(id);
      if (type === 'end') {
        await finger.handle.end();
        this.fingers.delete(id);
      } else if (!finger) {
        this.fingers.set(id, {handle: await this.page.touchscreen.touchStart(x, y), x, y});
      } else if (finger.x !== x || finger.y !== y) {
        await finger.handle.move(x, y);
        Object.assign(finger, {x, y});
      }
    }
  }

  async close() {
    this.tabs.delete(this);
    await this.context.close();
  }
}

const firefox = {
  name: 'firefox', touches: true, seesConsole: true, keepsThePagesPolicy: true,
  async launch() {
    const {default: puppeteer} = await import('puppeteer-core');
    // The tablet's screen, which the page fills once it takes the whole screen.
    const screen = await startScreen([tablet.viewport.width, tablet.viewport.height].map(length => length * tablet.deviceScaleFactor));
    // Headless, it has no WebGL on a machine without a graphics chip.
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: process.env.FIREFOX ?? commandOnPath('firefox-esr'), headless: false,
      env: {...await environment(), DISPLAY: screen.display},
    });
    // What the engine itself says of the page's calls, such as WebGL's warnings, it writes on its standard error
    // alone, unsaid of which tab: each open one takes it. Its own scripts' words are not the page's.
    const tabs = new Set();
    createInterface({input: browser.process().stderr}).on('line', line => {
      const said = /^JavaScript (warning|error): (.*)/.exec(line);
      // Nor is a call of the driver's own that a reload cuts short.
      if (!said || /^(resource|chrome):/.test(said[2]) || said[2].endsWith('Navigated away from page')) return;
      for (const tab of tabs) {
        if (isFault(said[1], said[2])) tab.faults.push(`${said[1]}: ${said[2]}`);
      }
    });
    return {
      newTab: ({beforeThePage = []} = {}) => FirefoxTab.open(browser, screen, tabs, beforeThePage),
      async close() {
        await browser.close();
        screen.stop();
      },
    };
  },
};

/// The port that a process of ours listens on, which it picked itself.
async function listeningPort(pid) {
  const sockets = new Set();
  for (const fd of await readdir(`/proc/${pid}/fd`)) {
    const link = await readlink(`/proc/${pid}/fd/${fd}`).catch(() => '');
    if (link.startsWith('socket:[')) sockets.add(link.slice(8, -1));
  }
  const table = await readFile('/proc/net/tcp', 'utf8');
  for (const line of table.split('\n').slice(1)) {
    const fields = line.trim().split(/\s+/);
    // Local address, state (0A: listening) and the socket's inode.
    if (fields[3] === '0A' && sockets.has(fields[9])) return parseInt(fields[1].split(':')[1], 16);
  }
  return null;
}

/// WebKitGTK's driver, which makes a browser of its own for each session.
async function startWebDriver(screen) {
  const driver = spawn(process.env.WEBKIT_WEBDRIVER ?? commandOnPath('WebKitWebDriver'), ['--port=0'],
    {stdio: 'ignore', env: {...await environment(), DISPLAY: screen.display, GDK_SCALE: String(tablet.deviceScaleFactor)}});
  process.on('exit', () => driver.kill());
  let port = null;
  for (let tries = 0; !port && tries < 100; tries++) {
    await new Promise(resolve => setTimeout(resolve, 50));
    port = await listeningPort(driver.pid);
  }
  if (!port) throw new Error('WebKitWebDriver does not listen');
  const address = `http://127.0.0.1:${port}`;
  return {
    async call(method, path, body) {
      const response = await fetch(address + path, {
        method, headers: {'Content-Type': 'application/json'}, body: body && JSON.stringify(body),
      });
      const {value} = await response.json();
      if (value?.error) throw new Error(`${path}: ${value.error}: ${value.message}`);
      return value;
    },
    stop() { driver.kill(); },
  };
}

/// Catches what the page's scripts log and throw from now on, where the engine reports none of it.
function watchThePage() {
  if (window.wumbleFaultsSeen) return;
  window.wumbleFaultsSeen = [];
  addEventListener('error', event => window.wumbleFaultsSeen.push(`page error: ${event.message}`));
  addEventListener('unhandledrejection', event => window.wumbleFaultsSeen.push(`page error: ${event.reason}`));
  for (const [name, type] of [['error', 'error'], ['warn', 'warning']]) {
    const original = console[name];
    console[name] = (...parts) => {
      window.wumbleFaultsSeen.push({type, text: parts.join(' ')});
      original.apply(console, parts);
    };
  }
}

class WebKitTab extends Tab {
  static async open(driver) {
    const {sessionId} = await driver.call('POST', '/session', {capabilities: {alwaysMatch: {
      'webkitgtk:browserOptions': {
        binary: process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
        args: ['--automation'],
      },
    }}});
    const tab = new WebKitTab(driver, `/session/${sessionId}`);
    await tab.call('POST', '/timeouts', {script: 120000});
    // The window is made so large that the page has the tablet's view within its frame.
    const {width, height} = tablet.viewport;
    await tab.call('POST', '/window/rect', {width, height});
    const inner = await tab.evaluate(() => [innerWidth, innerHeight]);
    await tab.call('POST', '/window/rect', {width: 2 * width - inner[0], height: 2 * height - inner[1]});
    return tab;
  }

  constructor(driver, session) {
    super();
    this.driver = driver;
    this.session = session;
  }

  call(method, path, body) { return this.driver.call(method, this.session + path, body); }

  async goto(address) {
    await this.call('POST', '/url', {url: address});
    await this.evaluate(watchThePage);
  }

  async reload() {
    await this.call('POST', '/refresh', {});
    await this.evaluate(watchThePage);
  }

  /// Also takes what the page's watch has caught since the last call.
  async evaluate(fn, arg) {
    const {value, error, seen} = await this.call('POST', '/execute/async', {
      script: `const [source, arg, done] = arguments;
        const seen = () => window.wumbleFaultsSeen?.splice(0) ?? [];
        Promise.resolve().then(() => (0, eval)('(' + source + ')')(arg)).then(
          value => done({value, seen: seen()}), error => done({error: String(error?.stack ?? error), seen: seen()}));`,
      args: [fn.toString(), arg ?? null],
    });
    for (const fault of seen) {
      if (typeof fault === 'string') this.faults.push(fault);
      else if (isFault(fault.type, fault.text)) this.faults.push(`console ${fault.type}: ${fault.text}`);
    }
    if (error) throw new Error(error);
    return value;
  }

  async screenshot({path}) {
    await writeFile(path, Buffer.from(await this.call('GET', '/screenshot'), 'base64'));
  }

  /// The fingers come as mouse events: one pointer, which the first finger down moves alone.
  async touch(type, fingers) {
    const pointer = fingers.find(finger => finger.id === this.pointer);
    let steps = [];
    if (type === 'start' && this.pointer === undefined) {
      this.pointer = fingers.at(-1).id;
      steps = [this.moveTo(fingers.at(-1)), {type: 'pointerDown', button: 0}];
    } else if (type === 'move' && pointer) {
      steps = [this.moveTo(pointer)];
    } else if (type === 'end' && pointer) {
      this.pointer = undefined;
      steps = [{type: 'pointerUp', button: 0}];
    }
    if (!steps.length) return;
    await this.call('POST', '/actions', {actions: [{
      type: 'pointer', id: 'finger', parameters: {pointerType: 'touch'}, actions: steps,
    }]});
  }

  moveTo({x, y}) { return {type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'}; }

  async close() { await this.call('DELETE', ''); }
}

const webkit = {
  name: 'webkit', touches: false, seesConsole: false, keepsThePagesPolicy: false,
  async launch() {
    const screen = await startScreen([2600, 1800]);
    const driver = await startWebDriver(screen);
    return {
      keepsThePagesPolicy: false,
      newTab({beforeThePage = []} = {}) {
        if (beforeThePage.length) throw new Error('WebKitWebDriver runs no script before the page\'s own');
        return WebKitTab.open(driver);
      },
      async close() {
        driver.stop();
        screen.stop();
      },
    };
  },
};

export const engines = {chromium, firefox, webkit};

/// The engine that this run of a test file plays in.
export const engine = engines[process.env.ENGINE ?? 'chromium'];
if (!engine) throw new Error(`ENGINE names no engine of ${Object.keys(engines).join(', ')}`);
