// Keeps the site's copy of kolmera for use offline: at install it stores the page, its
// manifest and its icons; from then on they come from the store, and only what it does not
// hold from the network. The page's scenario is in the fragment, which no request carries;
// a query is the same page too. A new build has a new store and drops kolmera's old ones
// (other programs of the same site keep theirs). The new store's files come from the server,
// past the browser's HTTP cache: a server that names no freshness lets the browser take an
// old file, dated days ago, as fresh, and the new store would keep the old build.
const cache = "@CACHE@";
const files = @FILES@;

self.addEventListener("install", event => {
  event.waitUntil(caches.open(cache).then(store => store.addAll(files.map(file => new Request(file, { cache: "reload" })))).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith("kolmera-") && name !== cache).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", event => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(cache)
    .then(store => store.match(event.request, { ignoreSearch: true }))
    .then(kept => kept || fetch(event.request)));
});
