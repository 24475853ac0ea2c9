"use strict";
// Keeps one version of the whole page for use without a network, and serves
// the pages it controls from that version alone, so that no page runs a new
// index.html with an old script. Any change to the page's files changes the
// list below, so the browser, which checks this file at every visit, installs
// a new worker beside the running one. It waits until the page's note takes
// it (offline.js) or until no tab shows the page any more.

// The build writes here each of the page's files with its SHA-256, and a
// version made from them (service-worker.cmake).
const kSiteVersion = "@SITE_VERSION@";
const kSiteFiles = new Map(Object.entries(JSON.parse('@SITE_FILES@')));

// The caches of this page at this address: another copy of the page, or
// another site, on the same server keeps its own.
const kCachePrefix = `inscribed-angle ${self.registration.scope} `;
const kCache = kCachePrefix + kSiteVersion;

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, "0")).join("");
}

// One file of this version, fetched past the browser's HTTP cache, which may
// still hold the old version's file as fresh, and checked against its hash:
// an upload still under way, or a proxy that cut the file short, fails the
// install, and the version in use stays.
async function fetchSiteFile(name) {
  const response = await fetch(name, {cache: "reload"});
  if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
  const digest = await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer());
  if (hex(digest) !== kSiteFiles.get(name)) throw new Error(`${name} is not the file of version ${kSiteVersion}`);
  return response;
}

async function keepSite() {
  const cache = await caches.open(kCache);
  try {
    await Promise.all([...kSiteFiles.keys()].map(async (name) => cache.put(name, await fetchSiteFile(name))));
  } catch (error) {
    await caches.delete(kCache);
    throw error;
  }
}

// The files of this version that its cache lost, fetched and kept again: a
// browser that clears the site's data may wipe the caches and leave the
// worker running. A file the server no longer has in this version stays
// missing; the new version's worker brings its own.
async function refillSite() {
  const cache = await caches.open(kCache);
  const kept = new Set((await cache.keys()).map((request) => new URL(request.url).pathname));
  const scope = new URL(self.registration.scope).pathname;
  const missing = [...kSiteFiles.keys()].filter((name) => !kept.has(scope + name));
  await Promise.all(missing.map(async (name) => cache.put(name, await fetchSiteFile(name))));
}

// The caches of the page's older versions at this address, and the single
// cache that versions before them kept for every copy of the page.
const kFirstVersionsCache = "inscribed-angle";

async function dropOtherVersions() {
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name === kFirstVersionsCache ||
    name.startsWith(kCachePrefix) && name !== kCache).map((name) => caches.delete(name)));
}

// The page's file that a request asks for, if it is one: the folder's own
// address is its index.html, and a query (a link to a figure) changes no file.
function siteFileOf(request) {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== "GET" || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
    return null;
  }
  const name = decodeURIComponent(url.pathname.slice(scope.pathname.length)) || "index.html";
  return kSiteFiles.has(name) ? name : null;
}

self.addEventListener("install", (event) => event.waitUntil(keepSite()));

self.addEventListener("activate", (event) => event.waitUntil(dropOtherVersions()));

self.addEventListener("message", (event) => {
  if (event.data === "take the new version") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const name = siteFileOf(event.request);
  if (!name) return;
  event.respondWith(caches.open(kCache).then((cache) => cache.match(name))
    .then((kept) => kept ?? fetch(event.request)));
  // Each visit looks whether the cache still holds the whole version.
  if (event.request.mode === "navigate") event.waitUntil(refillSite().catch(() => {}));
});
