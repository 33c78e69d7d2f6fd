// The progress in the browser's database: the game reads it before it starts and writes it back whole, a reload in
// the middle of saves finds one whole record, and a damaged record is kept aside while the game starts afresh.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch} from './support/browser.mjs';
import {objectShown, visit} from './support/game.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The game's version is 1.0.0, whose progress is kept under this name.
const record = 'WumbleCat1';

/// Every record of the site's database, by name.
function records(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('wumblecat', 1);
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
    const opening = indexedDB.open('wumblecat', 1);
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
      `console warning: The saved progress ${record} could not be read; it is kept as ${record}.damaged2.`,
    ]);
  } finally {
    await close();
  }
});
