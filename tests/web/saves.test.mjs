// The progress in the browser's database: the game reads it before it starts and writes it back whole, a reload in
// the middle of saves finds one whole record, a damaged record is kept aside while the game starts afresh, and where
// nothing can be kept the game plays on and a parent is told.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {besidesCannotKeep, launch, watchForFaults} from './support/browser.mjs';
import {armTablet, keepPicture, objectShown, startButton, visit} from './support/game.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The game's version is 1.0.0, whose progress is kept under this name.
const record = 'WumbleCat1';

/// Every record of the site's database, by name.
function records(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('wumblecat');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const table = opening.result.transaction('stores').objectStore('stores');
      const found = {};
      const cursor = table.openCursor();
      cursor.onsuccess = () => {
        if (!cursor.result) {
          opening.result.close();
          resolve(found);
          return;
        }
        found[cursor.result.key] = cursor.result.value;
        cursor.result.continue();
      };
    };
  }));
}

function plant(page, name, value) {
  return page.evaluate(({name, value}) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('wumblecat');
    opening.onsuccess = () => {
      const transaction = opening.result.transaction('stores', 'readwrite');
      transaction.objectStore('stores').put(value, name);
      transaction.oncomplete = () => { opening.result.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), {name, value});
}

/// The record once the game has written it at its start, as it does at every start.
async function writtenAtStart(page) {
  await objectShown(page, 'orbexIntro');
  const handle = await page.waitForFunction(
    name => wumbleSaves.read(name)?.includes('\n  "'), record, {polling: 100});
  await handle.dispose();
  return JSON.parse((await records(page))[record]);
}

test('a reload finds the progress that was kept, and the game writes it back whole', async () => {
  const {page, faults, close} = await visit(browser);
  try {
    assert.deepEqual(await writtenAtStart(page), {
      numberOfPaws: 0, bonus: true, PanDone: false, wumbleGoodies: 'normal', isLevel1Played: false,
      isLevel2Played: false, isLevel3Played: false, isLevel4Played: false, isLevel5Played: false,
    });

    // As a later run left it, written compactly so that the game's own save shows.
    const kept = {numberOfPaws: 160, bonus: false, PanDone: true, wumbleGoodies: 'bell', isLevel1Played: true,
      isLevel2Played: false, isLevel3Played: false, isLevel4Played: false, isLevel5Played: false};
    await plant(page, record, JSON.stringify(kept));
    await page.reload();
    assert.deepEqual(await writtenAtStart(page), kept);
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});

test('a reload in the middle of saves leaves one of the records whole', async () => {
  const {page, close} = await visit(browser);
  try {
    await writtenAtStart(page);
    const written = await page.evaluate(name => {
      const texts = [];
      for (let i = 0; i < 40; i++) {
        texts.push(JSON.stringify({numberOfPaws: i, ballast: 'x'.repeat(200000 + i)}));
        wumbleSaves.write(name, texts[i]);
      }
      return texts;
    }, record);
    await page.reload();
    // The game may have written it back already, in its own way but with the same values.
    const found = JSON.parse((await records(page))[record]);
    assert.ok(written.length === 40 && (found.ballast ?? '').length === (found.ballast ? 200000 + found.numberOfPaws : 0),
      'a whole record');
  } finally {
    await close();
  }
});

test('a damaged record is kept aside, and the game starts afresh', async () => {
  const {page, faults, close} = await visit(browser);
  try {
    await writtenAtStart(page);
    await plant(page, record, '{"numberOfPaws": 16');
    await plant(page, `${record}.damaged`, 'an earlier one');
    await page.reload();
    assert.deepEqual(await writtenAtStart(page), {
      numberOfPaws: 0, bonus: true, PanDone: false, wumbleGoodies: 'normal', isLevel1Played: false,
      isLevel2Played: false, isLevel3Played: false, isLevel4Played: false, isLevel5Played: false,
    });
    const all = await records(page);
    assert.equal(all[`${record}.damaged`], 'an earlier one');
    assert.equal(all[`${record}.damaged2`], '{"numberOfPaws": 16');
    // The page says so on the console, and nothing else.
    assert.deepEqual(faults, [
      `console warning: The saved progress ${record} cannot be read; the next save keeps it aside.`,
      `console warning: The saved progress ${record} could not all be read; it is kept as ${record}.damaged2.`,
    ]);
  } finally {
    await close();
  }
});

test('a record read only in part is kept aside as it was, and what could be read plays on', async () => {
  const {page, faults, close} = await visit(browser);
  try {
    await writtenAtStart(page);
    const played = {bonus: false, PanDone: true, wumbleGoodies: 'bell', isLevel1Played: true};
    const cases = [
      {numberOfPaws: '160'},                // a number written as text
      {numberOfPaws: 160.5},                // a fraction
      {numberOfPaws: 160, hats: {red: 1}},  // something of a later version
    ];
    for (const [i, odd] of cases.entries()) {
      const text = JSON.stringify({...played, ...odd});
      await plant(page, record, text);
      await page.reload();
      const written = await writtenAtStart(page);
      const {numberOfPaws, hats, ...rest} = written;
      assert.deepEqual(rest, {...played, isLevel2Played: false, isLevel3Played: false, isLevel4Played: false,
        isLevel5Played: false}, text);
      const aside = `${record}.damaged${i ? i + 1 : ''}`;
      await page.waitForFunction(name => wumbleSaves.read(name) !== null, aside, {polling: 100});
      assert.equal((await records(page))[aside], text);
    }
    // The page says so on the console, twice a case, and nothing else.
    assert.deepEqual(faults, cases.flatMap((odd, i) => [
      `console warning: The saved progress ${record} cannot all be read; the next save keeps it aside.`,
      `console warning: The saved progress ${record} could not all be read; it is kept as ${record}.damaged${i ? i + 1 : ''}.`,
    ]));
  } finally {
    await close();
  }
});

/// Opens the site's database from another page of the site, at `version`, and holds it open; it lets go of it when a
/// newer one is asked for only if `yielding`. The answer is 'opened' or 'blocked', whichever comes first.
async function openElsewhere(page, version, {yielding = false} = {}) {
  return page.evaluate(({version, yielding}) => new Promise(resolve => {
    const opening = indexedDB.open('wumblecat', version);
    opening.onupgradeneeded = () => {
      if (!opening.result.objectStoreNames.contains('stores')) opening.result.createObjectStore('stores');
    };
    opening.onblocked = () => resolve('blocked');
    opening.onsuccess = () => {
      window.held = opening.result;
      if (yielding) window.held.onversionchange = () => window.held.close();
      resolve('opened');
    };
    opening.onerror = () => resolve(opening.error.name);
  }), {version, yielding});
}

async function anotherPageOfTheSite(context, host) {
  const other = await context.newPage();
  await other.goto(`${host.address}site.json`);
  return other;
}

/// The line for a parent, once it shows; and how many lines there are.
async function parentLines(page) {
  await page.locator('#for-parent p').first().waitFor({state: 'visible', timeout: 15000});
  return page.locator('#for-parent p').allTextContents();
}

test('a page that asks for a newer database gets it at once, and this one then tells a parent that it keeps nothing',
  async () => {
    const {host, context, page, close} = await visit(browser);
    try {
      await writtenAtStart(page);
      const other = await anotherPageOfTheSite(context, host);
      assert.equal(await openElsewhere(other, 2), 'opened');
      assert.deepEqual(await parentLines(page), [
        'This browser keeps no progress now: the game plays on, but forgets it once closed.']);
      assert.equal(await page.evaluate(name => wumbleSaves.write(name, '{}'), record), false);

      // A later start finds the database at the newer version, and its progress with it.
      const kept = JSON.stringify({numberOfPaws: 160, bonus: false, PanDone: true, wumbleGoodies: 'normal'});
      await other.evaluate(text => new Promise(resolve => {
        const transaction = window.held.transaction('stores', 'readwrite');
        transaction.objectStore('stores').put(text, 'WumbleCat1');
        transaction.oncomplete = () => { window.held.close(); resolve(); };
      }), kept);
      await page.reload();
      assert.equal((await writtenAtStart(page)).numberOfPaws, 160);
      assert.equal(await page.locator('#for-parent p').count(), 0);
    } finally {
      await close();
    }
  });

test('a database that never answers keeps the game waiting a moment only; it then plays, and a parent is told once',
  async () => {
    const {host, context, page, close} = await visit(browser);
    try {
      await writtenAtStart(page);
      // One page holds the database, and another waits for it to let go, for ever: every later opening waits behind.
      const holding = await anotherPageOfTheSite(context, host);
      assert.equal(await openElsewhere(holding, 1), 'opened');
      await page.close();
      const waiting = await anotherPageOfTheSite(context, host);
      assert.equal(await openElsewhere(waiting, 2), 'blocked');

      const game = await context.newPage();
      const faults = watchForFaults(game);
      await game.goto(host.address);
      await objectShown(game, 'orbexIntro', {timeout: 20000});
      for (let i = 0; i < 3; i++) {
        assert.equal(await game.evaluate(name => wumbleSaves.write(name, '{}'), record), false);
      }
      assert.equal((await parentLines(game)).length, 1);
      await keepPicture(game, 'no-progress');
      assert.deepEqual(besidesCannotKeep(faults), []);
    } finally {
      await close();
    }
  });

const cannotKeep = [
  {what: 'no database at all', lacking: () => Object.defineProperty(window, 'indexedDB', {value: undefined})},
  {what: 'a database that throws', lacking: () => {
    IDBFactory.prototype.open = () => { throw new DOMException('not here', 'SecurityError'); };
  }},
  {what: 'a database that refuses', lacking: () => {
    IDBFactory.prototype.open = function () {
      const refusal = new EventTarget();
      Object.defineProperty(refusal, 'error', {value: new DOMException('refused', 'UnknownError')});
      setTimeout(() => refusal.onerror?.());
      return refusal;
    };
  }},
];

for (const {what, lacking} of cannotKeep) {
  test(`with ${what} the game plays, and a parent is told once that nothing is kept`, async () => {
    const {page, faults, close} = await visit(browser, {makeContext: async browser => {
      const context = await armTablet(browser);
      await context.addInitScript(lacking);
      return context;
    }});
    try {
      await objectShown(page, 'orbexIntro');
      await page.evaluate(name => { wumbleSaves.write(name, '{}'); wumbleSaves.write(name, '{}'); }, record);
      assert.equal((await parentLines(page)).length, 1);
      assert.deepEqual(besidesCannotKeep(faults), []);
    } finally {
      await close();
    }
  });
}

test('a save that the browser gives up, as on a full disk, is told to a parent once, and the game plays on',
  async () => {
  const {page, faults, close} = await visit(browser);
  try {
    await writtenAtStart(page);
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const asked = put.apply(this, args);
        this.transaction.abort();
        return asked;
      };
    });
    for (let i = 0; i < 3; i++) assert.equal(await page.evaluate(name => wumbleSaves.write(name, '{}'), record), true);
    assert.equal((await parentLines(page)).length, 1);
    await startButton(page);
    assert.deepEqual(besidesCannotKeep(faults), []);
  } finally {
    await close();
  }
});

test('the browser is asked to keep the site for good once, when the game has been kept, and play never waits for it',
  async () => {
    const asked = [];
    const {page, close} = await visit(browser, {makeContext: async browser => {
      const context = await armTablet(browser);
      await context.exposeBinding('noteAsked', (source, kept) => asked.push(kept));
      await context.addInitScript(() => {
        // As a browser whose user has not answered yet, nor will.
        StorageManager.prototype.persisted = async () => false;
        StorageManager.prototype.persist = function () {
          window.noteAsked(Boolean(navigator.serviceWorker.controller));
          return new Promise(() => {});
        };
      });
      return context;
    }});
    try {
      await writtenAtStart(page);
      for (let i = 0; i < 2; i++) {
        await page.reload();
        await writtenAtStart(page);
      }
      assert.deepEqual(asked, [true]);
    } finally {
      await close();
    }
  });
