// The site's copy keeps itself for use offline (a page opened from file:// cannot).
if ("serviceWorker" in navigator) navigator.serviceWorker.register("service-worker.js").catch(() => {});
