// The site's service worker: keeps the page's files in a cache named by the build, answers from
// it (so the page starts without a network), and, when a new build's worker takes over, drops
// the old build's files. build-web.sh writes the build's name in: its id and its files' hash.
'use strict';
const Build = '@CALVANTOR_SITE_BUILD@';
const CacheName = 'calvantor-' + Build;
const Files = ['index.html', 'calvantor.js', 'calvantor.wasm', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

// Every file fresh from the server (revalidated, never an old copy from the browser's cache);
// one that cannot be fetched leaves this worker uninstalled and the old one in place.
self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CacheName).then((cache) =>
        cache.addAll(Files.map((file) => new Request(file, {cache: 'no-cache'})))));
});

// The page asks once its program runs (page_offline.js): the files it needed are loaded.
self.addEventListener('message', (event) => {
    if (event.data === 'take-over') {
        self.skipWaiting();
    }
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('calvantor-') &&
                                                            name !== CacheName)
                                         .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The site's files from the cache (the folder's address is its index.html); anything else, and
// a file the cache lacks, from the network.
self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== 'GET' || url.origin !== self.location.origin) {
        return;
    }
    const request = url.pathname.endsWith('/') ? new URL('index.html', url).href : event.request;
    event.respondWith(caches.open(CacheName)
        .then((cache) => cache.match(request, {ignoreSearch: true}))
        .then((kept) => kept || fetch(event.request)));
});
