// Which page plays the player's progress where the site is open more than once (two tabs, the installed app and a
// tab): the one that holds the site's lock. Another page waits in the lock's queue, and asks the holder through a
// channel that every page of the site hears to save and let go; the holder lets go once what it saved is kept, and
// the page that gets the lock reads the records again before its game takes them up. A holder that does not answer
// within a few seconds, as a frozen tab, loses the lock all the same, and its game saves no more.
'use strict';

const wumbleClaim = (() => {
  const name = 'wumblecat-progress';
  const answerWithin = 3000;  // ms
  const hasLocks = Boolean(navigator.locks?.request) && typeof BroadcastChannel === 'function';
  const channel = hasLocks ? new BroadcastChannel(name) : null;

  let held = !hasLocks;  // a browser without them plays as it always did
  let release = null;
  let change = 'none';  // what the game is still to hear: 'asked' or 'gained'
  let queued = false;
  let askedAt = null;

  // The lock is kept until `release` is called, or until another page takes it.
  function keep() {
    return new Promise(resolve => { release = resolve; });
  }

  function gained() {
    askedAt = null;
    return wumbleSaves.reread().catch(() => {}).then(() => {
      held = true;
      change = 'gained';
    });
  }

  function lost(error) {
    if (error?.name !== 'AbortError' || !held) return;
    // Taken by a page that found this one silent: its game saves nothing more.
    held = false;
    release = null;
    change = 'asked';
    queue();
  }

  function queue() {
    if (queued) return;
    queued = true;
    navigator.locks.request(name, () => {
      queued = false;
      gained();
      return keep();
    }).catch(lost);
  }

  const ready = new Promise(decided => {
    if (!hasLocks) return decided();
    navigator.locks.request(name, {ifAvailable: true}, lock => {
      held = lock !== null;
      if (!lock) {
        decided();
        return queue();
      }
      // The records may have been read before a page that held the lock until a moment ago saved its last.
      wumbleSaves.ready.then(() => wumbleSaves.reread()).catch(() => {}).then(decided);
      return keep();
    }).catch(error => { lost(error); decided(); });
  });

  // A hidden page's game gets no frames to hear it in, and has nothing unsaved while it gets none: its page lets go
  // at once, and the game hears of it when it is shown again.
  channel?.addEventListener('message', ({data}) => {
    if (data !== 'letGo' || !held || change !== 'none') return;
    change = 'asked';
    if (document.hidden) letGo();
  });

  function letGo() {
    if (!held) return;
    held = false;
    const letGoOfIt = release;
    release = null;
    wumbleSaves.settled().then(() => {
      letGoOfIt?.();
      queue();
    });
  }

  // A holder that keeps silent loses the lock.
  setInterval(() => {
    if (held || askedAt === null || performance.now() - askedAt < answerWithin) return;
    askedAt = null;
    navigator.locks.request(name, {steal: true}, () => {
      gained();
      return keep();
    }).catch(lost);
  }, 500);

  return {
    ready,
    isHeld() { return held; },
    askForIt() {
      if (held || !channel) return;
      askedAt ??= performance.now();
      channel.postMessage('letGo');
    },
    /// 'none', 'asked' or 'gained', once each.
    takeChange() {
      return [change, change = 'none'][0];
    },
    /// Once the game has saved what it had.
    letGo,
  };
})();
