// The offline copy: on install every file of the build is cached under this build's version;
// afterwards the game is served from the cache first, so it starts with no network.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "twentyrooms-" + VERSION;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("twentyrooms-") && k !== CACHE)
                                      .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  const url = new URL(e.request.url);
  if (url.origin !== location.origin) return;
  // The page itself is found whatever its query (?ads=sim, a script run).
  e.respondWith(
    caches.open(CACHE).then((c) =>
      c.match(e.request, { ignoreSearch: url.pathname.endsWith("/") || url.pathname.endsWith("/index.html") })
        .then((hit) => hit || fetch(e.request))));
});
