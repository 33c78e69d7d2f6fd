// The site kept for offline play, on a stand-in for the game: the first visit keeps it whole, a reload without the
// network starts from it, a new build replaces it whole, a cut download is never trusted, and the manifest is one
// that the browser installs.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {cp, mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {launch, launchWithProfile, tablet, watchForFaults} from './support/browser.mjs';
import {StaticHost} from './support/server.mjs';
import {changeUnit, standInSite} from './support/site.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

/// A fresh browser profile on a fresh host, as a new tablet on a new site.
async function visitor(folder) {
  const host = await new StaticHost(folder).start();
  const context = await browser.newContext(tablet);
  const page = await context.newPage();
  const errors = watchForFaults(page);
  return {host, context, page, errors, async close() { await context.close(); await host.stop(); }};
}

/// With PICTURES set to a folder, the screen is kept there to be looked at.
async function keepPicture(page, name) {
  if (process.env.PICTURES) await page.screenshot({path: join(process.env.PICTURES, `offline-${name}.png`)});
}

async function unitHash(folder) {
  return createHash('sha256').update(await readFile(join(folder, 'game.unit'))).digest('hex');
}

async function siteVersion(folder) {
  return JSON.parse(await readFile(join(folder, 'site.json'), 'utf8')).version;
}

/// The cache of a build of the site in this folder of its host.
async function cacheOf(folder, where = '/') {
  return `wumblecat-${await siteVersion(folder)}@${where}`;
}

/// Once the page's origin holds the complete cache of the site's build in `folder`.
async function keptWhole(page, folder, where = '/') {
  const name = await cacheOf(folder, where);
  const isWhole = () =>
    page.evaluate(async name => Boolean(await (await caches.open(name)).match('cache-complete')), name);
  for (let waited = 0; !(await isWhole()); waited += 250) {
    if (waited > 60000) throw new Error(`${name} was never kept whole`);
    await page.waitForTimeout(250);
  }
}

/// The caches that the page's origin holds, and whether each is marked complete, in the folder that it names.
function cachesOf(page) {
  return page.evaluate(async () => {
    const found = {};
    for (const name of await caches.keys()) {
      const mark = new URL(`${name.slice(name.indexOf('@') + 1)}cache-complete`, location.origin).href;
      found[name] = Boolean(await (await caches.open(name)).match(mark));
    }
    return found;
  });
}

async function gameStarts(page) {
  await page.waitForFunction(() => window.gameStarted, null, {timeout: 60000});
  return page.evaluate(() => window.gameStarted);
}

test('after the first visit, a reload without any network starts the game from the cache', async () => {
  const folder = await standInSite();
  const {host, context, page, errors, close} = await visitor(folder);
  try {
    await page.goto(host.address);
    assert.equal(await gameStarts(page), await unitHash(folder));
    assert.deepEqual(await cachesOf(page), {[await cacheOf(folder)]: true});

    host.cut();
    await context.setOffline(true);
    const askedBefore = host.requests.length;
    await page.reload();
    assert.equal(await gameStarts(page), await unitHash(folder));
    await page.goto(host.address);  // as from the home screen's icon
    assert.equal(await gameStarts(page), await unitHash(folder));
    assert.equal(host.requests.length, askedBefore, 'nothing reached the host');

    // A reload past the worker fetches the page, which then hands itself back to the worker.
    host.restore();
    await context.setOffline(false);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Page.reload', {ignoreCache: true});
    assert.equal(await gameStarts(page), await unitHash(folder));
    assert.ok(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)));
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('a new build on a slow line is fetched behind the kept game, which starts at once, and is taken at the next ' +
  'start, alone; the old cache goes', async () => {
  const folder = await standInSite({seed: 1});
  const {host, page, errors, close} = await visitor(folder);
  try {
    await page.goto(host.address);
    const first = await gameStarts(page);

    await changeUnit(folder, 2);
    host.slow.set('game.unit', 100);  // 640 KiB a second: ten seconds for the new build
    host.requests.length = 0;
    await page.goto(host.address);
    assert.equal(await gameStarts(page), first, 'the kept build plays');
    await keptWhole(page, folder);
    await page.goto(host.address);
    assert.equal(await gameStarts(page), await unitHash(folder));
    assert.deepEqual(await cachesOf(page), {[await cacheOf(folder)]: true});
    // The rest came from the first build's cache.
    assert.deepEqual([...new Set(host.requests)].sort(), ['game.unit', 'site.json', 'worker.js']);
    assert.equal(host.asked('game.unit'), 1);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test('while another page plays the old build, a new one plays it too, and the new build comes once that page is closed',
  async () => {
    const folder = await standInSite({seed: 1});
    const {host, context, page, errors, close} = await visitor(folder);
    try {
      await page.goto(host.address);
      const first = await gameStarts(page);
      const other = await context.newPage();
      await other.goto(host.address);
      assert.equal(await gameStarts(other), first);

      await changeUnit(folder, 2);
      await page.reload();
      assert.equal(await gameStarts(page), first);
      await keptWhole(page, folder);
      await page.reload();
      assert.equal(await gameStarts(page), first);
      assert.deepEqual(Object.values(await cachesOf(page)), [true, true]);

      await other.close();
      await page.reload();
      assert.equal(await gameStarts(page), await unitHash(folder));
      assert.deepEqual(await cachesOf(page), {[await cacheOf(folder)]: true});
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

test('two copies of the site in two folders of one host keep their own builds, and each plays without a network',
  async () => {
    const both = await mkdtemp(join(tmpdir(), 'wumble-sites-'));
    await cp(await standInSite({seed: 1}), join(both, 'one'), {recursive: true});
    await cp(await standInSite({seed: 2}), join(both, 'two'), {recursive: true});
    const {host, context, page, errors, close} = await visitor(both);
    try {
      for (const copy of ['one', 'two', 'one']) {
        await page.goto(`${host.address}${copy}/`);
        assert.equal(await gameStarts(page), await unitHash(join(both, copy)));
      }
      host.cut();
      await context.setOffline(true);
      for (const copy of ['two', 'one']) {
        await page.goto(`${host.address}${copy}/`);
        assert.equal(await gameStarts(page), await unitHash(join(both, copy)), `${copy} offline`);
      }

      // A new build of the first copy replaces only that copy's.
      host.restore();
      await context.setOffline(false);
      await changeUnit(join(both, 'one'), 3);
      await page.goto(`${host.address}one/`);
      await keptWhole(page, join(both, 'one'), '/one/');
      await page.goto(`${host.address}one/`);
      assert.equal(await gameStarts(page), await unitHash(join(both, 'one')));
      assert.deepEqual(await cachesOf(page), {
        [await cacheOf(join(both, 'one'), '/one/')]: true, [await cacheOf(join(both, 'two'), '/two/')]: true});
      assert.deepEqual(errors, []);
    } finally {
      await close();
      await rm(both, {recursive: true});
    }
  });

test('a download cut halfway leaves no cache that a reload trusts, and goes on once the network is back', async () => {
  const folder = await standInSite();
  const {host, page, errors, close} = await visitor(folder);
  try {
    const unit = (await readFile(join(folder, 'game.unit'))).length;
    host.partial.set('game.unit', unit / 2);
    await page.goto(host.address);
    await page.waitForFunction(() => document.querySelector('.download')?.dataset.done > 0.2);
    await keepPicture(page, 'download');
    await page.waitForSelector('.download.cut .note', {state: 'visible', timeout: 30000});
    await keepPicture(page, 'download-cut');
    const done = Number(await page.getAttribute('.download', 'data-done'));
    assert.ok(done > 0.3 && done < 0.9, `the bar stood at ${done}`);
    assert.equal(await page.evaluate(() => navigator.serviceWorker.getRegistrations().then(found => found.length)), 0);
    assert.deepEqual(Object.values(await cachesOf(page)), [false]);

    // A later visit while the file is still cut neither starts the game nor takes the half file.
    await page.reload();
    await page.waitForSelector('.download.cut .note', {state: 'visible', timeout: 30000});
    assert.equal(await page.evaluate(() => window.gameStarted), undefined);
    assert.deepEqual(Object.values(await cachesOf(page)), [false]);

    // What was kept before the cut is not fetched again.
    host.partial.delete('game.unit');
    host.requests.length = 0;
    assert.equal(await gameStarts(page), await unitHash(folder));
    assert.equal(host.asked('game.js'), 0);
    assert.equal(host.asked('game.unit'), 1);
    assert.deepEqual(Object.values(await cachesOf(page)), [true]);
    assert.deepEqual(errors.filter(error => !error.includes('ERR_CONTENT_LENGTH_MISMATCH')), [], 'only the cuts');
  } finally {
    await close();
  }
});

/// A device that gives the site room for `bytes` alone, as the browser says and as its caches keep to.
async function roomFor(context, bytes) {
  await context.addInitScript(room => {
    const estimate = StorageManager.prototype.estimate;
    StorageManager.prototype.estimate = async function () {
      return {...await estimate.call(this), quota: room};
    };
    const put = Cache.prototype.put;
    Cache.prototype.put = async function (request, response) {
      const {usage} = await estimate.call(navigator.storage);
      if (usage + (await response.clone().arrayBuffer()).byteLength > room) {
        throw new DOMException('no room', 'QuotaExceededError');
      }
      return put.call(this, request, response);
    };
  }, bytes);
}

test('a new build that does not fit beside the kept one is not begun, and the kept one plays without a false word',
  async () => {
    const folder = await standInSite({seed: 1});
    const {host, context, page, errors, close} = await visitor(folder);
    const said = [];
    page.on('console', message => said.push(message.text()));
    try {
      const {files} = JSON.parse(await readFile(join(folder, 'site.json'), 'utf8'));
      const size = files.reduce((sum, file) => sum + file.size, 0);
      await roomFor(context, 1.5 * size);
      await page.goto(host.address);
      const first = await gameStarts(page);
      const kept = await cachesOf(page);

      await changeUnit(folder, 2);
      for (let start = 1; start <= 2; start++) {
        const asked = host.asked('site.json');
        await page.goto(host.address);
        assert.equal(await gameStarts(page), first);
        while (host.asked('site.json') === asked) await page.waitForTimeout(100);
        await page.waitForTimeout(1000);
        assert.deepEqual(await cachesOf(page), kept, `start ${start}`);
      }
      assert.equal(host.asked('game.unit'), 1, 'only the first build came');
      assert.deepEqual(said.filter(line => /network/.test(line)), []);
      // What it says is true: once a start.
      const doesNotFit = 'console warning: The new build does not fit beside the kept one, which plays on.';
      assert.deepEqual(errors, [doesNotFit, doesNotFit]);
    } finally {
      await close();
    }
  });

test('a file that the host lacks is no cut: the game loads from the network, to report it, and nothing is kept',
  async () => {
    const folder = await standInSite();
    await rm(join(folder, 'game.unit'));
    const {host, page, errors, close} = await visitor(folder);
    try {
      await page.goto(host.address);
      const emptyBody = createHash('sha256').digest('hex');
      assert.equal(await gameStarts(page), emptyBody);
      assert.equal(await page.locator('.download').count(), 0);
      assert.deepEqual(Object.values(await cachesOf(page)), [false]);
      assert.deepEqual(errors.filter(error => !error.includes('404')), [], 'only the missing file, and that it is not kept');
    } finally {
      await close();
    }
  });

test('the manifest names the game, has icons that exist, starts inside its scope, and the browser would install it',
  async () => {
    const host = await new StaticHost(await standInSite()).start();
    const context = await launchWithProfile();
    const page = context.pages()[0] ?? await context.newPage();
    try {
      await page.goto(host.address);
      await gameStarts(page);
      const cdp = await context.newCDPSession(page);
      const {url, errors, data} = await cdp.send('Page.getAppManifest');
      assert.deepEqual(errors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.name, 'WumbleCat');
      assert.equal(manifest.short_name, 'WumbleCat');
      assert.equal(manifest.display, 'standalone');
      assert.equal(manifest.orientation, 'landscape');
      const scope = new URL(manifest.scope, url).href;
      assert.ok(new URL(manifest.start_url, url).href.startsWith(scope), 'the start address lies inside the scope');

      const purposes = new Set();
      for (const icon of manifest.icons) {
        const response = await page.request.get(new URL(icon.src, url).href);
        assert.equal(response.status(), 200, icon.src);
        const png = await response.body();
        const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
        assert.equal(`${width}x${height}`, icon.sizes, icon.src);
        purposes.add(`${icon.purpose} ${icon.sizes}`);
      }
      for (const wanted of ['any 192x192', 'any 512x512', 'maskable 512x512']) assert.ok(purposes.has(wanted), wanted);

      const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
    } finally {
      await context.close();
      await host.stop();
    }
  });
