// Firefox puts the page's wish to keep its storage for good to its user, in a question that stays up until someone
// answers it: the game asks once, at its first start with the game kept for offline play, and plays on beneath the
// question, which nobody answers here. In the engine that ENGINE names, one that asks its user (Firefox).
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {Child} from './support/child.mjs';
import {engine} from './support/engines.mjs';
import {objectShown, visit} from './support/game.mjs';
import {PageGame} from './support/page_game.mjs';
import * as stories from './support/stories.mjs';

let browser;
before(async () => { browser = await engine.launch(); });
after(async () => { await browser?.close(); });

/// Notes each call of the browser's own `persist` in the site's storage, which outlives the page's starts: whether
/// the page ran on the kept game then. The browser's answer, once it gives one, is kept in the page.
function noteTheAsking() {
  if (!window.StorageManager) return;  // a page that is no secure context, such as the blank one of a new tab
  const persist = StorageManager.prototype.persist;
  StorageManager.prototype.persist = function () {
    const asked = JSON.parse(localStorage.getItem('asked-to-persist') ?? '[]');
    asked.push({kept: Boolean(navigator.serviceWorker.controller)});
    localStorage.setItem('asked-to-persist', JSON.stringify(asked));
    const answer = persist.call(this);
    answer.then(kept => { window.persistAnswered = {kept}; },
      error => { window.persistAnswered = {error: `${error}`}; });
    return answer;
  };
}

function asking(page) {
  return page.evaluate(async () => ({
    asked: JSON.parse(localStorage.getItem('asked-to-persist') ?? '[]'),
    answered: window.persistAnswered ?? null,
    permission: (await navigator.permissions.query({name: 'persistent-storage'})).state,
  }));
}

test('the browser is asked to keep the site for good once over many starts, and the game plays while its question ' +
  'stays unanswered', async () => {
  const {page, faults, close} = await visit(browser, {beforeThePage: [noteTheAsking]});
  try {
    // The first visit keeps the game and starts again on it, which asks; the logo waits for a tap beneath the
    // question.
    await objectShown(page, 'orbexIntro');
    assert.deepEqual(await asking(page), {asked: [{kept: true}], answered: null, permission: 'prompt'});
    const child = new Child(await PageGame.of(page));
    await stories.fromTheLogoToTheCards(child);
    await child.awaitObject('btnGet', object => object.tapAt);  // the gift that the level selection has for a newcomer

    // Nothing is remembered of the question, which Firefox would put again at every start that asks.
    for (let start = 0; start < 2; start++) {
      await page.reload();
      await objectShown(page, 'orbexIntro');
      const {asked, permission} = await asking(page);
      assert.deepEqual({asked, permission}, {asked: [{kept: true}], permission: 'prompt'}, `start ${start + 2}`);
    }
    assert.deepEqual(faults, []);
  } finally {
    await close();
  }
});
