"use strict";
// Keeps the whole page for use without a network. Each request goes to the
// page's own server first, so a teacher's update shows at the next visit;
// without a network the kept copy answers.
const kCache = "inscribed-angle";
const kFiles = [
  "./", "index.html", "page.css", "figure.js", "scale.js", "overlay.js", "panel.js",
  "front-end.js", "page.js", "manifest.webmanifest", "icon.svg", "icon-256.png",
  "fonts/panel-gothic.woff", "fonts/panel-mincho.woff",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(fetch(event.request).then((response) => {
    const copy = response.clone();
    if (response.ok) caches.open(kCache).then((cache) => cache.put(event.request, copy));
    return response;
  }).catch(() => caches.match(event.request, {ignoreSearch: true})));
});
