"use strict";
// Loaded before the page's other files. When one of them does not run (a
// proxy that cut a file short, a font the browser cannot read), the drawing
// area says which file failed and what to do, instead of staying white with
// the reason in the console. The message itself, and the files that do not
// load at all, index.html's first script holds: it works without this file.

// The first of the page's own files in an error's stack: the one it was
// thrown in, for an error that arrives without a file.
function fileOfStack(error) {
  const stack = String(error?.stack ?? "");
  const at = stack.indexOf(kPageFolder);
  return at < 0 ? "" : stack.slice(at + kPageFolder.length).match(/^[^\s:)?#]*/)[0];
}

function damagedFile(file) {
  return file ? tr("%1 が壊れているか、途中で切れています。", file) : tr("ページのファイルが壊れているか、途中で切れています。");
}

// A script that did not run. A page opened from its folder hears only
// "Script error." of it, without its file; the script that was running
// names it.
window.addEventListener("error", (event) => {
  if (event.target !== window) return;
  // Once the page has started, an error is its own, not a file's.
  if (document.body?.dataset.ready === "true") return;
  const script = document.currentScript;
  const file = event.filename ? pageFileName(event.filename) : script ? pageFileName(script.src) : "";
  showLoadFailure({what: damagedFile(file || fileOfStack(event.error)), reason: event.error ? String(event.error) : ""});
}, true);

// The start-up's own failure, which page.js hands over: the module that did
// not compile, or a script cut short where its first part still runs, which
// leaves out what the start-up needs, so that it fails in another file.
// (A page opened from its folder hears of no unhandled rejection.)
function showStartFailure(error) {
  const cut = [...document.querySelectorAll("script[src]")].find((script) => !script.dataset.ranToItsEnd);
  showLoadFailure({what: damagedFile(cut ? pageFileName(cut.src) : fileOfStack(error)), reason: String(error)});
}

// The letters' face loads only once the page has started and shows them.
document.fonts.addEventListener("loadingerror", (event) => {
  const families = event.fontfaces.map((face) => face.family.replace(/"/g, "")).join(tr("、"));
  showLoadFailure({what: tr("fonts フォルダーのフォント %1 を読み込めませんでした。", families), reason: ""});
});

ranToItsEnd();
