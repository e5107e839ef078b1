// Lets the page start without the network once it has been visited: every file of the site is
// kept on install, and each request is answered from the network first (an updated site comes
// in at once), from the kept copy only when the network fails.
'use strict';
var Store = 'rochadix';
var Site = ['./', 'index.html', 'rochadix.js', 'rochadix.wasm', 'rochadix.data',
            'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(Store).then(function(cache) {
    return cache.addAll(Site);
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function(event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then(function(response) {
    if (response.ok && new URL(event.request.url).origin === location.origin) {
      var copy = response.clone();
      caches.open(Store).then(function(cache) { cache.put(event.request, copy); });
    }
    return response;
  }).catch(function() {
    return caches.match(event.request, { ignoreSearch: true }).then(function(kept) {
      return kept || Response.error();
    });
  }));
});
