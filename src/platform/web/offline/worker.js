// Serves the site from the cache of one build, which offline.js has filled and names in this worker's address
// (worker.js?build=...). It installs only when that cache is complete, and on taking over it removes the site's
// other builds' caches, complete or not; those of another copy of the site on the same host, in another folder, stay.
'use strict';

const cachePrefix = 'wumblecat-';       // and the build, then the site's folder, as offline.js names the caches
const completeMark = 'cache-complete';  // the last entry that offline.js puts in a filled cache
const build = new URL(location.href).searchParams.get('build');
const scope = self.registration.scope;
const folder = new URL(scope).pathname;
const cacheName = `${cachePrefix}${build}@${folder}`;

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const complete = build && (await caches.has(cacheName)) &&
      (await (await caches.open(cacheName)).match(new URL(completeMark, scope).href));
    if (!complete) throw new Error(`the cache of build ${build} is not complete`);
  })());
});

// A page asks this worker to take over at once. It does so only when no other page is open, since those may still
// load files of the build that they started with. Already at work, it takes the page, which a reload past the worker
// has left to itself.
self.addEventListener('message', event => {
  if (event.data !== 'takeOver') return;
  event.waitUntil((async () => {
    const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
    const alone = pages.length <= 1;
    if (alone) await self.skipWaiting();
    if (self.registration.active?.scriptURL === location.href) await self.clients.claim();
    event.ports[0]?.postMessage(alone ? 'takingOver' : 'waiting');
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name.endsWith(`@${folder}`) && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// What the cache lacks comes from the network. A request that asks for no store at all is the download of a new
// build, or the look for one, and goes to the network as it is.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || request.cache === 'no-store' || !request.url.startsWith(scope)) return;
  event.respondWith(answer(request));
});

// The start page is kept as index.html, whatever its address asks; a worker's script by its path, since the page
// gives each of its workers an address of its own.
async function answer(request) {
  const startPage = request.mode === 'navigate' && isStartPage(request.url);
  const key = startPage ? new URL('index.html', scope).href : request;
  const byPath = startPage || request.destination === 'worker';
  const kept = await caches.match(key, {cacheName, ignoreSearch: byPath});
  return kept ?? fetch(request);
}

function isStartPage(address) {
  const url = new URL(address);
  const page = url.origin + url.pathname;
  return page === scope || page === new URL('index.html', scope).href;
}
