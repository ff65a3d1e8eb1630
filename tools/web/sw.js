// The service worker of the browser build: it keeps one build's files in a cache named after
// the build, so a visit without a network starts from them, and a new build is taken whole on
// the next visit with a network, never its program with the last build's data.
// build.sh writes the build's name and its files in place of the two markers.
"use strict";
const build = "@BUILD@";
const files = @FILES@;
const cacheName = "zbirko-" + build;

self.addEventListener("install", event => {
  // The page registers this worker once the game runs, so the program and its data come from
  // the browser's HTTP cache (they are named after their contents) rather than a second download.
  event.waitUntil(caches.open(cacheName)
    .then(cache => cache.addAll(files))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith("zbirko-") && n !== cacheName).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page and files.json are asked for on the network first, so an online visit sees a new
// build at once (and this worker is then replaced); offline, or when the network does not
// answer, they come from the cache. The content-named files never change and come from the
// cache first, except for a retry after a damaged download ("reload"), which goes to the network.
self.addEventListener("fetch", event => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  const name = url.pathname.slice(url.pathname.lastIndexOf("/") + 1) || "index.html";
  if (!files.includes(name)) return;
  const named = new Request(name);
  // A content-named file is the same in every build that lists it: a fresh copy may be kept.
  const fromNetwork = () => fetch(request).then(response => {
    if (response.ok && name !== "index.html" && name !== "files.json") {
      const copy = response.clone();
      caches.open(cacheName).then(cache => cache.put(named, copy));
    }
    return response;
  });
  const cached = () => caches.match(named, { cacheName });
  if (name === "index.html" || name === "files.json") {
    // A network that does not answer within a few seconds counts as none.
    event.respondWith(new Promise(resolve => {
      let settled = false;
      const fall = () => cached().then(hit => { if (!settled && hit) { settled = true; resolve(hit); } return hit; });
      const timer = setTimeout(fall, 4000);
      fetch(request).then(response => {
        clearTimeout(timer);
        if (!settled) { settled = true; resolve(response); }
      }, () => {
        clearTimeout(timer);
        fall().then(hit => { if (!settled) { settled = true; resolve(hit || Response.error()); } });
      });
    }));
  } else if (request.cache === "reload") {
    event.respondWith(fromNetwork());
  } else {
    event.respondWith(cached().then(hit => hit || fromNetwork()));
  }
});
