// How the page holds the game on a phone or a tablet, for the game's host (platform/web/device.cpp), which asks it
// each frame whether play may go on and what has happened.
//
// - The page itself never moves: no scrolling, zooming, selecting, context menu or pull to refresh.
// - The game's 800 by 480 view is as large as the window allows, in whole pixels of the screen, and the rest is the
//   logo's paper. It is fitted again whenever the window changes.
// - Browsers start sound only on a tap, so play waits for the first one while sound cannot start. That tap also asks
//   for the whole screen, where the page locks the landscape if the game wants it. Sound waits while the page is
//   hidden or play waits.
// - Where the game refuses an orientation that the screen cannot be locked out of, a picture asks to turn the device
//   back, and play waits.
// - The device's back key or gesture goes back in the page's history: the page keeps an entry of its own to come
//   back from, returns to it, and hands the game its back key instead, every time.
'use strict';

const wumbleDevice = (() => {
  const view = {width: 800, height: 480};
  const canvas = () => document.querySelector('canvas');

  // Without a tap, browsers let a page add history entries that the back key then skips.
  const playEntry = {wumblecat: 'play'};
  let hasPlayEntry = history.state?.wumblecat === playEntry.wumblecat;
  let backPresses = 0;

  let allowed = null;  // orientation types that the game plays in; null for all
  let touched = false;
  let soundAskedAt = null;  // the first tap once the game had made its sound
  let soundHasRun = false;
  const silentAfter = 1000;  // ms after that tap
  let dialog = null;   // the question that is up, with its answer once chosen
  let wakeLock = null;

  // The size in CSS pixels that is a whole number of the screen's pixels, for a length of at most `most`.
  function wholePixels(most, ratio) {
    for (let length = Math.floor(most); length > Math.floor(most) - 64 && length > 0; length--) {
      if (Number.isInteger(length * ratio)) return length;
    }
    return Math.max(1, Math.floor(most));
  }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.min(window.innerWidth / view.width, window.innerHeight / view.height);
    const style = canvas().style;
    style.width = `${wholePixels(view.width * scale, ratio)}px`;
    style.height = `${wholePixels(view.height * scale, ratio)}px`;
    showTurnPicture();
  }

  function orientation() {
    if (screen.orientation?.type) return screen.orientation.type;
    return window.matchMedia('(orientation: portrait)').matches ? 'portrait-primary' : 'landscape-primary';
  }

  function isTurnedAway() {
    return allowed !== null && !allowed.includes(orientation());
  }

  function showTurnPicture() {
    document.getElementById('turn').hidden = !isTurnedAway();
    quietenWhileAway();
  }

  const sound = () => window.Module?.SDL2?.audioContext;

  // Until sound has run once; a browser that does not start it even on a tap gets a moment, and then plays silent.
  function soundWaits() {
    if (!sound() || soundHasRun) return false;
    soundHasRun = sound().state === 'running';
    return !soundHasRun && !(soundAskedAt !== null && performance.now() - soundAskedAt > silentAfter);
  }

  // A game that stands still, or is not seen, is not heard: its sounds wait with it.
  function quietenWhileAway() {
    if (!sound() || !soundHasRun) return;
    const away = document.hidden || isTurnedAway();
    if (away && sound().state === 'running') sound().suspend();
    if (!away && sound().state === 'suspended') sound().resume().catch(() => {});
  }

  // Only a tap lets a page start sound, take the whole screen or keep a history entry that the back key stops at.
  function onTap() {
    if (!hasPlayEntry) {
      history.pushState(playEntry, '');
      hasPlayEntry = true;
    }
    // A tap before the game has made its sound cannot start it, and Safari starts sound only within a tap: the hint
    // hand asks again for one that can.
    if (sound() && !soundHasRun) {
      soundAskedAt ??= performance.now();
      sound().resume().catch(() => {});
    }
    if (touched) return;
    touched = true;
    if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen({navigationUI: 'hide'}).then(lockOrientation, () => {});
    }
  }

  function lockOrientation() {
    if (allowed === null || !screen.orientation?.lock) return;
    const landscape = allowed.every(type => type.startsWith('landscape'));
    if (landscape) screen.orientation.lock('landscape').catch(() => {});
  }

  function keepStill(event) {
    event.preventDefault();
  }

  function listen() {
    for (const kind of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick']) {
      document.addEventListener(kind, keepStill);
    }
    // Two fingers on a trackpad zoom as the wheel does with the control key.
    document.addEventListener('wheel', event => { if (event.ctrlKey) event.preventDefault(); }, {passive: false});
    document.addEventListener('touchmove', keepStill, {passive: false});
    for (const kind of ['pointerup', 'touchend', 'keydown']) document.addEventListener(kind, onTap, true);

    // The back key leaves the page's own entry for the one beneath, and the page goes forward to it again at once:
    // an entry added anew without a tap would be one that the next back key skips, straight out of the game.
    window.addEventListener('popstate', () => {
      if (history.state?.wumblecat === playEntry.wumblecat) return;
      backPresses++;
      if (hasPlayEntry) history.forward();
    });
    document.addEventListener('visibilitychange', quietenWhileAway);
    // Before the game's own listener, which reads the canvas's size.
    window.addEventListener('resize', fit);
    screen.orientation?.addEventListener('change', fit);
    fit();
  }

  function showDialog(question) {
    const form = document.getElementById('dialog');
    form.querySelector('.title').textContent = question.title;
    form.querySelector('.message').textContent = question.message;
    const [yes, no] = form.querySelectorAll('button');
    yes.textContent = question.yes;
    no.textContent = question.no;
    dialog = {isYes: null};
    const choose = isYes => {
      form.hidden = true;
      dialog.isYes = isYes;
    };
    yes.onclick = () => choose(true);
    no.onclick = () => choose(false);
    form.onkeydown = event => { if (event.key === 'Escape') choose(false); };
    form.hidden = false;
  }

  // Back in history to the page before the game, or else closing the window, or at least leaving the game.
  function leave() {
    history.go(hasPlayEntry ? -2 : -1);
    setTimeout(() => {
      window.close();
      setTimeout(() => location.replace('about:blank'), 200);
    }, 400);
  }

  listen();

  return {
    /// Whether the game may play on now; it is drawn but stands still while it may not. Until the first tap, the
    /// game's hint hand asks for it, over the game's first picture: shown with the bare paper before it, the hand
    /// would hold that picture back, since WebKit then gives no frame until it has composed the page with the hand, a
    /// tenth of a second at a tablet's density here. The game stands still under the hand, so nothing waits on it.
    mayPlay() {
      const waitsForTap = soundWaits() && soundAskedAt === null && canvas().classList.contains('drawn');
      document.getElementById('tap').hidden = !waitsForTap;
      return !isTurnedAway() && !soundWaits() && dialog === null;
    },
    /// The back keys pressed since the last call.
    takeBackPresses() {
      return [backPresses, backPresses = 0][0];
    },
    /// The game plays in these orientations alone ("portrait-primary", "landscape-secondary" and so on).
    allowOrientations(types) {
      allowed = types;
      showTurnPicture();
      if (document.fullscreenElement) lockOrientation();
    },
    ask(question) {
      showDialog(question);
    },
    hasAnswer() {
      return dialog !== null && dialog.isYes !== null;
    },
    /// Whether the answer was yes; the question is then over.
    takeAnswer() {
      const {isYes} = dialog;
      dialog = null;
      return isYes;
    },
    leave,
    keepAwake() {
      if (wakeLock && !wakeLock.released) return;
      navigator.wakeLock?.request('screen').then(lock => { wakeLock = lock; }, () => {});
    },
    /// The page that opens knows nothing of the game's, neither its window nor its address; and so the game cannot
    /// know whether the browser let the tab open.
    open(address) {
      window.open(address, '_blank', 'noopener,noreferrer');
      return true;
    },
    processor() {
      const platform = navigator.platform || '';
      // An iPad says it is a Mac, but no Mac has a touch screen.
      if (/arm|aarch64|iPhone|iPad|iPod/i.test(platform) || (platform === 'MacIntel' && navigator.maxTouchPoints > 1)) {
        return 'ARM';
      }
      return /x86|i[3-6]86|Win|Mac|Intel/i.test(platform) ? 'x86' : 'other';
    },
  };
})();
