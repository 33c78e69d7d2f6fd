// Keeps the whole game in the browser after the first visit, so that it starts without a network, and shows that
// first download as the preloader's bar filling on the logo's paper. The page loads the game once `siteReady` has
// settled; it never rejects, and gives the complete cache of the build that the page runs on, if there is one.
//
// Each build lists its files with their sizes and hashes in site.json, and the hash over that list names the cache
// that holds the build, together with the site's folder, as one origin may hold several copies of the site. A cache
// is filled file by file, each checked against its hash, and only then marked complete by a last entry that holds the
// list. The worker (worker.js) installs for a build only when its cache is complete, answers from that cache alone,
// and removes the site's other builds' caches when it takes over. So a cut download leaves a cache that nothing
// trusts until it is complete, and no page ever runs on the files of two builds. A game already kept starts at once:
// a newer build is fetched behind it, and taken at the next start.
'use strict';

// The logo's paper with its round window, the game's name, and the preloader's bar, which fills with the thread of a
// rolling ball of wool as the download goes on. While the connection is gone, the kitten in the window falls asleep
// and one line tells a parent why. It is laid out in the game's 800 by 480 view, fitted to the window; its look is
// download.css, which the page links.
class DownloadScreen {
  static density = 2.4;  // pixels a unit, at which the pictures are drawn
  static bar = {x: 400, y: 392, reach: 244};  // the bar's middle, and from there to either end of its groove

  constructor() {
    this.root = null;
    this.fraction = 0;
  }

  showLoading(fraction) {
    this.build();
    this.root.classList.remove('cut');
    this.fraction = fraction;
    this.root.dataset.done = fraction.toFixed(3);
    this.render();
  }

  showCut() {
    this.build();
    this.root.classList.add('cut');
  }

  hide() {
    this.root?.remove();
    this.root = null;
  }

  // The full bar shows as far as the thread's head, where the ball of wool rolls, and the empty one from there on.
  render() {
    const {x, reach} = DownloadScreen.bar;
    const head = x - reach + 2 * reach * this.fraction;
    const wool = this.root.querySelector('.wool');
    wool.style.left = `${head / 8}%`;
    wool.style.transform = `translate(-50%, 0) rotate(${720 * this.fraction}deg)`;
    const [empty, full] = this.root.querySelectorAll('.bar');
    if (full.naturalWidth) {
      const split = (0.5 + (head - x) / (full.naturalWidth / DownloadScreen.density)) * 100;
      full.style.clipPath = `inset(0 ${100 - split}% 0 0)`;
      empty.style.clipPath = `inset(0 0 0 ${split}%)`;
    }
  }

  build() {
    if (this.root) return;
    const {x, y} = DownloadScreen.bar;
    this.root = document.createElement('div');
    this.root.className = 'download';
    this.root.innerHTML = `
      <div class="download-view">
        <img class="awake" data-x="400" data-y="150" src="download/window.png" alt="">
        <img class="asleep" data-x="400" data-y="150" src="download/asleep.png" alt="">
        <img data-x="400" data-y="302" src="download/wordmark.png" alt="WumbleCat">
        <img class="bar" data-x="${x}" data-y="${y}" src="download/bar.png" alt="">
        <img class="bar" data-x="${x}" data-y="${y}" src="download/bar-full.png" alt="">
        <img class="wool" data-y="${y - 34}" src="download/wool.png" alt="">
        <p class="note" role="status">${DownloadScreen.noSignal}
          No network. The game goes on loading by itself when it is back.</p>
      </div>`;
    for (const picture of this.root.querySelectorAll('img')) {
      if (picture.complete && picture.naturalWidth) this.place(picture);
      else picture.addEventListener('load', () => this.place(picture), {once: true});
    }
    document.body.append(this.root);
    this.render();
  }

  // Each picture stands with its middle on its point, as large as it was drawn.
  place(picture) {
    const width = picture.naturalWidth / DownloadScreen.density;
    const height = picture.naturalHeight / DownloadScreen.density;
    picture.style.width = `${width / 8}%`;
    if (picture.dataset.x) picture.style.left = `${(picture.dataset.x - width / 2) / 8}%`;
    picture.style.top = `${(picture.dataset.y - height / 2) / 4.8}%`;
    picture.classList.add('placed');
    this.render();
  }

  static noSignal = `<svg viewBox="-12 -12 24 24" aria-hidden="true"><g fill="none" stroke="#6d57a8"
    stroke-width="2.6" stroke-linecap="round"><path d="M-10-2a14 14 0 0 1 20 0M-6.5 2a9 9 0 0 1 13 0M-3 6a4 4 0 0 1 6 0"/>
    <path d="M-9-9L9 9" stroke="#f2686b"/></g></svg>`;
}

window.siteReady = (() => {
  const cachePrefix = 'wumblecat-';         // and the build, then the site's folder; the worker names them alike
  const completeMark = 'cache-complete';    // the worker looks for the same entry
  const patientAnswer = 20000;              // ms that a first visit waits for the list before it tries again
  const stallLimit = 15000;                 // ms without a byte after which a download counts as cut
  const retryAfter = 5000;
  const askedToKeep = 'wumblecat-asked-to-keep';  // remembers, for each site, that the browser was asked once

  const base = document.baseURI;
  const addressOf = path => new URL(path, base).href;
  const folder = new URL('./', base).pathname;
  const cacheOf = build => `${cachePrefix}${build}@${folder}`;
  // As builds before named their caches, with no folder.
  const olderCacheOf = build => cachePrefix + build;
  const buildOf = worker => (worker ? new URL(worker.scriptURL).searchParams.get('build') : null);
  const ownBuild = name => (name.startsWith(cachePrefix) && name.endsWith(`@${folder}`) ?
    name.slice(cachePrefix.length, -folder.length - 1) : null);

  // A browser that cannot play keeps nothing (start.js). Browsers without workers, or a page served over plain http,
  // play from the network as before.
  if (window.wumbleCanPlay === false) return Promise.resolve();
  if (!('serviceWorker' in navigator) || !window.caches || !window.crypto?.subtle) return Promise.resolve();
  const screen = new DownloadScreen();
  const running = buildOf(navigator.serviceWorker.controller);
  const prepared = running ? playKept(running, screen) : firstVisit(screen);
  return prepared
    .catch(error => {
      console.warn('The game plays from the network, and is not kept:', error);
      // Where the page has lines for a parent (start.js).
      if (error?.name === 'QuotaExceededError' && typeof wumblePage === 'object') {
        wumblePage.tell('This device has no room to keep the game: it plays only with a network.');
      }
    })
    .then(runningCache)
    .finally(() => screen.hide());

  async function firstVisit(screen) {
    for (;;) {
      let site = null;
      try {
        site = await latestSite(patientAnswer);
        await fill(site, screen);
        await takeOver(site.version, screen);
        return;
      } catch (error) {
        if (isCut(error)) {
          screen.showCut();
          await nextTry();
          continue;
        }
        // Anything else is a fault of the site itself, or a device without room for it: a missing or damaged
        // file, say, which the game then reports as it loads.
        if (site && error?.name === 'QuotaExceededError') await caches.delete(cacheOf(site.version));
        throw error;
      }
    }
  }

  // A newer build that an earlier start has kept whole is taken now; one that the host offers is fetched behind the
  // kept game, which plays at once.
  async function playKept(running, screen) {
    askToKeepOnce();
    const newer = (await caches.keys()).map(ownBuild).find(build => build && build !== running);
    if (newer && await isComplete(cacheOf(newer))) {
      await takeOver(newer, screen).catch(error => console.warn('The kept build plays on, not the newer one:', error));
      return;
    }
    fetchBehind(running);
  }

  async function fetchBehind(running) {
    let site = null;
    try {
      site = await latestSite(patientAnswer);
      if (site.version === running) return;
      await fill(site, null);
      await navigator.serviceWorker.register(addressOf(`worker.js?build=${site.version}`));
    } catch (error) {
      if (isCut(error)) return;  // The next start tries again.
      if (error?.name === 'QuotaExceededError') {
        await caches.delete(cacheOf(site.version));
        console.warn('The new build does not fit beside the kept one, which plays on.');
      } else {
        console.warn('The new build cannot be kept, and the kept one plays on:', error);
      }
    }
  }

  async function isComplete(name) {
    return Boolean(await (await caches.open(name)).match(addressOf(completeMark)));
  }

  // What the worker answers from, which the page may as well read itself.
  async function runningCache() {
    const build = buildOf(navigator.serviceWorker.controller);
    const name = build && cacheOf(build);
    return name && await isComplete(name).catch(() => false) ? caches.open(name) : null;
  }

  function isCut(error) {
    return ['TypeError', 'AbortError', 'TimeoutError'].includes(error?.name);
  }

  // A fetch that fails where the host still answers the same address is no cut but a fault of the site, such as a
  // redirect to another site that does not let this one read its files.
  async function fetchOrFault(address, options) {
    try {
      return await fetch(address, options);
    } catch (error) {
      if (error?.name !== 'TypeError' || !(await hostAnswers(address))) throw error;
      throw new Error(`${address} cannot be fetched, though the host answers: ${error.message}`);
    }
  }

  async function hostAnswers(address) {
    try {
      await fetch(address, {cache: 'no-store', redirect: 'manual', signal: AbortSignal.timeout(stallLimit)});
      return true;
    } catch {
      return false;
    }
  }

  async function latestSite(patience) {
    if (!navigator.onLine) throw new TypeError('the browser is offline');
    const response = await fetchOrFault(addressOf('site.json'),
      {cache: 'no-store', signal: AbortSignal.timeout(patience)});
    if (!response.ok) throw new Error(`site.json: ${response.status}`);
    const site = await response.json();
    if (typeof site.version !== 'string' || !Array.isArray(site.files)) throw new Error('site.json lists no build');
    return site;
  }

  async function nextTry() {
    await new Promise(resolve => {
      const timer = setTimeout(resolve, retryAfter);
      window.addEventListener('online', () => { clearTimeout(timer); resolve(); }, {once: true});
    });
  }

  // Brings the build's cache to complete: what an earlier, cut visit fetched stays, files that a complete cache of
  // another build holds alike are copied from there, and only the rest is downloaded. A build for which the browser
  // has no room is not begun. `screen` shows the download, if there is one to show it on.
  async function fill(site, screen) {
    const name = cacheOf(site.version);
    await dropOthers(name);
    const cache = await caches.open(name);
    if (await cache.match(addressOf(completeMark))) return;

    const total = site.files.reduce((sum, file) => sum + file.size, 0);
    let done = 0;
    const missing = [];
    for (const file of site.files) {
      if (await cache.match(addressOf(file.path))) done += file.size;
      else missing.push(file);
    }
    await checkRoom(total - done);

    const earlier = await completeCachesBesides(name);
    const toDownload = [];
    for (const file of missing) {
      const kept = await sameFileIn(earlier, file);
      if (kept) {
        await cache.put(addressOf(file.path), kept);
        done += file.size;
      } else {
        toDownload.push(file);
      }
    }
    if (toDownload.length) screen?.showLoading(done / total);
    for (const file of toDownload) {
      await download(cache, file, bytes => screen?.showLoading((done + bytes) / total));
      done += file.size;
    }
    await cache.put(addressOf(completeMark), new Response(JSON.stringify(site)));
  }

  // As far as the browser says how much it gives the site: a build that cannot fit is better not begun, as it would
  // only fill the device until it fails.
  async function checkRoom(bytes) {
    const {usage, quota} = (await navigator.storage?.estimate?.().catch(() => null)) ?? {};
    if (quota && usage + bytes > quota) {
      throw new DOMException(`the build needs ${bytes} bytes, and the browser gives the site ${quota - usage}`,
        'QuotaExceededError');
    }
  }

  // The site's caches besides the one that this page fetches now: downloads that were left, and, behind a kept game,
  // builds fetched behind an earlier start that a newer one replaces. The build that the page runs on stays, and on
  // a page that runs on none, so do complete ones: the worker may still answer from them.
  async function dropOthers(name) {
    for (const other of await caches.keys()) {
      const build = ownBuild(other);
      if (!build || other === name || build === running) continue;
      if (!running && await isComplete(other)) continue;
      await caches.delete(other);
    }
  }

  // The site's complete caches, and the one that an older build of the page runs on, as builds before named it.
  async function completeCachesBesides(name) {
    const found = [];
    for (const other of await caches.keys()) {
      if (other === name || (!ownBuild(other) && other !== olderCacheOf(running))) continue;
      const cache = await caches.open(other);
      const mark = await cache.match(addressOf(completeMark));
      if (mark) found.push({cache, files: (await mark.json()).files});
    }
    return found;
  }

  async function sameFileIn(earlier, file) {
    for (const {cache, files} of earlier) {
      if (files.some(old => old.path === file.path && old.sha256 === file.sha256)) {
        const kept = await cache.match(addressOf(file.path));
        if (kept) return kept;
      }
    }
    return null;
  }

  // Fetches one file past every cache, and keeps it only whole and as listed. A stalled connection, or the browser
  // going offline, counts as cut.
  async function download(cache, file, onBytes) {
    const address = addressOf(file.path);
    const stop = new AbortController();
    let stall = setTimeout(() => stop.abort(), stallLimit);
    const cut = () => stop.abort();
    window.addEventListener('offline', cut);
    try {
      const response = await fetchOrFault(address, {cache: 'no-store', signal: stop.signal});
      if (!response.ok || !response.body) throw new Error(`${file.path}: ${response.status}`);
      const bytes = new Uint8Array(file.size);
      let length = 0;
      const reader = response.body.getReader();
      for (let part = await reader.read(); !part.done; part = await reader.read()) {
        if (length + part.value.length > bytes.length) throw new Error(`${file.path} is longer than listed`);
        bytes.set(part.value, length);
        length += part.value.length;
        clearTimeout(stall);
        stall = setTimeout(() => stop.abort(), stallLimit);
        onBytes(length);
      }
      if (length !== file.size) throw new Error(`${file.path} is shorter than listed`);
      if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== file.sha256) {
        throw new Error(`${file.path} is not the file listed`);
      }
      const type = response.headers.get('Content-Type');
      await cache.put(address, new Response(bytes, {headers: type ? {'Content-Type': type} : {}}));
    } finally {
      clearTimeout(stall);
      window.removeEventListener('offline', cut);
    }
  }

  // Asked once for each site, at the first start with the game kept for offline play, which comes right after the
  // download that a parent waited for: a browser may put the question to its user. The game never waits for it.
  function askToKeepOnce() {
    const key = `${askedToKeep}@${folder}`;
    try {
      if (localStorage.getItem(key)) return;
      localStorage.setItem(key, 'yes');
    } catch {
      return;  // Where nothing is remembered, nothing is asked.
    }
    navigator.storage?.persisted?.().then(kept => kept || navigator.storage.persist()).catch(() => {});
  }

  function hex(buffer) {
    return Array.from(new Uint8Array(buffer), byte => byte.toString(16).padStart(2, '0')).join('');
  }

  // Installs the worker of the build, whose cache is complete. When this page is the only one open, the worker takes
  // over and the page starts again from the cache; while other pages still play the older build, this one plays it
  // too, and the new build starts once they are all closed.
  async function takeOver(build, screen) {
    const registration = await navigator.serviceWorker.register(addressOf(`worker.js?build=${build}`));
    const worker = await installedWorker(registration, build);
    if (buildOf(navigator.serviceWorker.controller) === build) return;
    const controlled = new Promise(resolve =>
      navigator.serviceWorker.addEventListener('controllerchange', resolve, {once: true}));
    const answer = await ask(worker, 'takeOver');
    if (answer === 'waiting' && worker.state === 'installed') {
      screen.hide();
      return;
    }
    await controlled;
    if (running) await caches.delete(olderCacheOf(running));
    location.reload();
    await new Promise(() => {});
  }

  function installedWorker(registration, build) {
    const worker = [registration.installing, registration.waiting, registration.active]
      .find(candidate => buildOf(candidate) === build);
    if (!worker) return Promise.reject(new Error(`no worker for build ${build}`));
    return new Promise((resolve, reject) => {
      const check = () => {
        if (worker.state === 'redundant') reject(new Error(`the worker of build ${build} did not install`));
        else if (worker.state !== 'installing') resolve(worker);
      };
      worker.addEventListener('statechange', check);
      check();
    });
  }

  function ask(worker, question) {
    return new Promise(resolve => {
      const channel = new MessageChannel();
      channel.port1.onmessage = event => resolve(event.data);
      worker.postMessage(question, [channel.port2]);
    });
  }
})();

