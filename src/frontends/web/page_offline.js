// The offline copy: registers the service worker (service-worker.js), which keeps the site's
// files so that the page opened once starts again without a network, and asks the server for a
// new build at every start. A new build's worker takes over once this page's program is
// running, which needs no file any more; the page opened next is the new build, whole. Without a secure context (a file, a plain address other than this
// machine's) there is no worker, and the page works as before, only online.
mergeInto(LibraryManager.library, {
    $CvOffline: {
        start: function() {
            if (!('serviceWorker' in navigator) || !window.isSecureContext) {
                return;
            }
            navigator.serviceWorker.register('service-worker.js', {updateViaCache: 'none'})
                .then((registration) => {
                    const takeOver = () => {
                        if (registration.waiting) {
                            registration.waiting.postMessage('take-over');
                        }
                    };
                    registration.addEventListener('updatefound', () => {
                        const worker = registration.installing;
                        if (worker) {
                            worker.addEventListener('statechange', takeOver);
                        }
                    });
                    takeOver();
                    return registration.update();
                })
                // No worker (or no network to look for a new build): the page goes on as it is.
                .catch(() => {});
        },
    },
});
