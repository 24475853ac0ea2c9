"use strict";
// Loaded before the page's other files. When one of them does not load or
// does not run (a folder copied only in part, a proxy that cut a file short,
// a font the browser cannot read), the drawing area says which file failed
// and what to do, instead of staying white with the reason in the console.

// The first failure is the cause; what fails after it only follows from it.
let loadFailureShown = false;

const kPageFolder = new URL(".", location.href).href;

// A file's name as it lies in the page's folder.
function pageFileName(url) {
  return url.startsWith(kPageFolder) ? url.slice(kPageFolder.length).replace(/[?#].*/, "") : url;
}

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

function failureText(tag, text, style) {
  const line = document.createElement(tag);
  line.textContent = text;
  Object.assign(line.style, {margin: "0"}, style);
  return line;
}

// The message, over the whole drawing area, or over the whole window where
// the stylesheet that places the drawing area failed. Its look is set here,
// as the stylesheet may be the file that failed.
function showLoadFailure({what, reason}) {
  if (loadFailureShown) return;
  loadFailureShown = true;
  const show = () => {
    const area = document.getElementById("drawingArea");
    const placed = area !== null && getComputedStyle(area).position === "absolute";
    const message = document.createElement("div");
    message.id = "loadFailure";
    message.setAttribute("role", "alert");
    Object.assign(message.style, {
      position: placed ? "absolute" : "fixed", inset: "0", zIndex: "1", display: "flex",
      flexDirection: "column", justifyContent: "center", alignItems: "center", gap: "16px",
      padding: "48px", boxSizing: "border-box", background: "#FFFFFF", color: "#000000",
      fontSize: "18px", textAlign: "center", whiteSpace: "pre-line",
    });
    message.append(
      failureText("p", tr("ページを開けませんでした"), {fontSize: "28px", fontWeight: "bold"}),
      failureText("p", what),
      failureText("p", tr("ページを再読み込みしてください。\nそれでも開けないときは、ページのフォルダーをもう一度まるごとコピーしてください。")));
    if (reason) message.append(failureText("p", reason, {fontSize: "13px", color: "#606060"}));
    (placed ? area : document.body).append(message);
  };
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", show, {once: true});
  } else {
    show();
  }
}

// A script or the stylesheet that did not load, or a script that did not run.
// A page opened from its folder hears only "Script error." of a script that
// did not run, without its file; the script that was running names it.
window.addEventListener("error", (event) => {
  const element = event.target;
  if (element instanceof HTMLScriptElement || element instanceof HTMLLinkElement && element.rel === "stylesheet") {
    const file = pageFileName(element.src || element.href);
    showLoadFailure({what: tr("%1 を読み込めませんでした。", file), reason: ""});
    return;
  }
  // Once the page has started, an error is its own, not a file's.
  if (document.body?.dataset.ready === "true") return;
  const script = document.currentScript;
  const file = event.filename ? pageFileName(event.filename) : script ? pageFileName(script.src) : "";
  showLoadFailure({what: damagedFile(file || fileOfStack(event.error)), reason: event.error ? String(event.error) : ""});
}, true);

// Each of the page's scripts says so as its last step. A script cut short
// where its first part still runs leaves out what the start-up needs, and
// the start-up fails in another file.
function ranToItsEnd() {
  document.currentScript.dataset.ranToItsEnd = "true";
}

// The start-up's own failure, which page.js hands over: the module that did
// not compile, or a script that left out what the start-up needs. (A page
// opened from its folder hears of no unhandled rejection.)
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
