// Keeps the page's own files, so a player who has opened the game once (or
// put it on the home screen) can play it with no network. The network comes
// first while there is one, so a new version is never hidden behind an old
// copy; the copy kept is the last one fetched.
'use strict';

const store = 'odnushka';
const files = ['./', 'index.html', 'page.css', 'fit.js', 'touch.js', 'page.js', 'odnushka.js', 'odnushka.wasm',
               'favicon.ico', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(store).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((reply) => {
    if (reply.ok) {
      const copy = reply.clone();
      caches.open(store).then((cache) => cache.put(request, copy));
    }
    return reply;
  }, () => caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
});
