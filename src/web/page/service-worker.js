// The offline cache: the page and the whole build are kept on the first visit, so the game
// starts without a network afterwards. Online, a fresh copy is fetched and the cache updated.
const CACHE = 'tts-v1';
const FILES = ['./', './index.html', './tts.js', './tts.wasm', './tts.data', './manifest.webmanifest',
               './icon-192.png', './icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, {ignoreSearch: true})
    .then((cached) => cached || Promise.reject(new Error('offline and not cached: ' + event.request.url)))));
});
