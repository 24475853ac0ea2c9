"use strict";
// Keeps the page for use without a network (service-worker.js), and tells a
// page in use when a new version of it is ready. The new version waits until
// someone takes it with the note's button, or until no tab shows the page:
// a page never changes under a student's hands, and a reload alone keeps
// the version in use. A page opened from a file has no worker.

// Asks the waiting version to take over, then reloads into it; a version
// that another tab has taken needs only the reload.
function takeNewVersion(registration) {
  if (!registration.waiting) {
    location.reload();
    return;
  }
  navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
  registration.waiting.postMessage("take the new version");
}

// The note, in the drawing area's lower right corner, outside the largest
// circle. Taking the new version starts the figure and the memo afresh.
function showUpdateNote(registration) {
  if (document.getElementById("updateNote")) return;
  const note = document.createElement("div");
  note.id = "updateNote";
  note.setAttribute("role", "status");
  const text = document.createElement("span");
  text.textContent = tr("新しい版があります。更新すると、いまの図とメモは消えます。");
  const update = document.createElement("button");
  update.textContent = tr("更新する");
  update.addEventListener("click", () => takeNewVersion(registration));
  const later = document.createElement("button");
  later.textContent = tr("あとで");
  later.addEventListener("click", () => note.remove());
  note.append(text, update, later);
  document.getElementById("drawingArea").append(note);
}

function noteWhenInstalled(worker, registration) {
  const noteIfInstalled = () => {
    if (worker.state === "installed") showUpdateNote(registration);
  };
  worker.addEventListener("statechange", noteIfInstalled);
  noteIfInstalled();
}

// A new version installed beside the one this page runs, or taken by
// another tab. A page that no worker served came from the server itself.
function watchForNewVersions(registration) {
  if (!navigator.serviceWorker.controller) return;
  if (registration.waiting) showUpdateNote(registration);
  if (registration.installing) noteWhenInstalled(registration.installing, registration);
  registration.addEventListener("updatefound", () => noteWhenInstalled(registration.installing, registration));
  navigator.serviceWorker.addEventListener("controllerchange", () => showUpdateNote(registration));
}

if ("serviceWorker" in navigator && location.protocol !== "file:") {
  // Without a worker (a private window may refuse one) the page works as
  // well; it only is not kept for offline use.
  navigator.serviceWorker.register("service-worker.js").then(watchForNewVersions, () => {});
}

ranToItsEnd();
