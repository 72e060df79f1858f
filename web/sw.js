// The offline worker: keeps every file of one build of the site in a cache of its own, so the
// game starts and plays without a network. The program's files, named by their content, are
// answered from the cache; the page's own files are asked for again (a cheap "not modified"
// while unchanged), so a new build is seen at once, and come from the cache when offline. A new
// build's worker takes over as soon as it has kept its files, and drops the caches of older ones.
// A cache found emptied is filled again.
'use strict';
const SITE = {};  // { build, files, contentNamed }: filled in when the site is made (scripts/web/ship.mjs)
const CACHE = 'loomshine-' + SITE.build;
const contentNamed = new Set(SITE.contentNamed.map((file) => new URL(file, self.location).href));

self.addEventListener('install', (event) => {
  // The browser's cache already holds what the page downloaded: adding it costs no transfer.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE.files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('loomshine-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim())
  );
});

// The browser's cache storage cleared while this worker stays (a player clearing only that) leaves
// nothing kept: a visit that finds the cache empty fills it again, from the browser's cache or
// the network.
let refilling = null;
function keepFilled() {
  refilling ||= caches.open(CACHE)
    .then((cache) => cache.keys().then((kept) => (kept.length ? undefined : cache.addAll(SITE.files))))
    .finally(() => (refilling = null));
  return refilling;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') event.waitUntil(keepFilled().catch((e) => console.warn('The game cannot be kept for offline play: ' + e)));
  const kept = () => caches.open(CACHE).then((cache) => cache.match(request.mode === 'navigate' ? './' : request, { ignoreSearch: true }));
  if (contentNamed.has(url.href)) {
    event.respondWith(kept().then((response) => response || fetch(request)));
    return;
  }
  event.respondWith(fetch(request).catch((e) => kept().then((response) => response || Promise.reject(e))));
});
