// How a child gets from the logo through the first level and back to the level selection, as the desktop's
// play-throughs do, step by step where the hints show the way.

export async function fromTheLogoToTheCards(child) {
  await child.press('bar.bar1.start2');
  await child.press('welBtns.BtnPlay');
}

/// The gift of coins that a new player finds on the level selection, and the pan over the cards after it.
export async function takeTheGift(child) {
  const panOverTheCards = 300;
  await child.press('btnGet');
  await child.game.wait(panOverTheCards);
}

/// The first level's card is in view from the start.
export async function chooseTheFirstLevel(child) {
  await child.press('textMC.list.Level1');
  await child.press('btnStart');
  await child.awaitStatus('stage 1', status => status.stage === 1);
}

/// What the diary's hint hand points at, gesture by gesture: the cover, the pencil, the page and the last page.
export const diarySteps = [
  ['cover_click', 'diary.pageHit'], ['pencil_click', 'diary.turnPage.pencil'],
  ['page_click', 'diary.pageHit'], ['page_click1', 'diary.pageHit1'],
];

/// `tapOn(path)` may tap a step's target in its own way.
export async function diary(child, tapOn = path => child.tap(path)) {
  for (const [gesture, target] of diarySteps) {
    await child.awaitHand(gesture);
    await tapOn(target);
  }
  await child.awaitStatus('stage 2', status => status.stage === 2);
}

/// The street outside the library, up to its level-up card.
export async function street(child) {
  await child.awaitBubble('hintH', 'fr_seaSaw');
  await child.carry('hitPickBoth', 'hitKeepBoth');
  await child.awaitBubble('hintK', 'fr_burger');
  await child.carry('hitPickBurger', 'hitKeepBurger');
  await child.awaitBubble('hintK', 'fr_wannaGo');
  await child.tap('kalvin');
  await child.awaitHand('pickFromSeaSaw');
  await child.carry('hitPickBoth2', 'hitKeepBoth2');
  await child.awaitHand('clickCat');
  await child.tap('burger1');
  await child.awaitBubble('hintH', 'h_baby1');
  await child.tap('baby1');
  await child.awaitBubble('hintH', 'h_Dwumble1');
  await child.carry('wumble1', 'baby2');
  await child.awaitBubble('hintH', 'h_baby2');
  await child.tap('baby2');
  await child.awaitLabel('levelUp', 'endL');
}

/// Waits until the level-up card's buttons act, and goes on to the level selection.
export async function leaveTheLevel(child) {
  const celebration = 14;
  await child.awaitLabel('levelUp', 'endL');
  await child.game.wait(celebration);
  await child.tap('levelUp.scoreBox.btnNext');
  await child.awaitStatus('the level selection', status => status.screen === 'selection');
}
