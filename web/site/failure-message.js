"use strict";
// The message that the page did not load whole, and the files that did not
// load, load-failure.js among them; load-failure.js hears the rest. The build
// writes this script first into index.html itself, so that it holds when no
// file of the page came, and when index.html arrived only in part.

// The page's language script, written after this one into index.html, has
// the texts in the page's language; an index.html cut short may lack it, and
// the texts then stay in the source language.
function tr(text, ...values) {
  return text.replace(/%([1-9])/g, (place, number) => String(values[number - 1] ?? place));
}

let loadFailureShown = false;
const kPageFolder = new URL(".", location.href).href;
function pageFileName(url) {
  return url.startsWith(kPageFolder) ? url.slice(kPageFolder.length).replace(/[?#].*/, "") : url;
}
// Over the drawing area, or over the whole window where it is not placed;
// its look is its own, as the stylesheet may have failed.
function showLoadFailure({what, reason}) {
  if (loadFailureShown) return;
  loadFailureShown = true;
  const show = () => {
    const area = document.getElementById("drawingArea");
    const placed = area !== null && getComputedStyle(area).position === "absolute";
    const message = document.createElement("div");
    message.id = "loadFailure";
    message.setAttribute("role", "alert");
    message.style.cssText = `position:${placed ? "absolute" : "fixed"};inset:0;z-index:3;display:flex;` +
      "flex-direction:column;justify-content:center;align-items:center;gap:16px;padding:48px;" +
      "box-sizing:border-box;background:#FFF;color:#000;font-size:18px;text-align:center;white-space:pre-line";
    const lines = [[tr("ページを開けませんでした"), "font-size:28px;font-weight:bold"], [what, ""],
      [tr("ページを再読み込みしてください。\nそれでも開けないときは、ページのフォルダーをもう一度まるごとコピーしてください。"), ""],
      [reason, "font-size:13px;color:#606060"]];
    for (const [text, style] of lines.filter(([text]) => text)) {
      const line = message.appendChild(document.createElement("p"));
      line.textContent = text;
      line.style.cssText = "margin:0;" + style;
    }
    (placed ? area : document.body).append(message);
  };
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", show, {once: true});
  } else {
    show();
  }
}
addEventListener("error", ({target}) => {
  if (target instanceof HTMLScriptElement || target instanceof HTMLLinkElement && target.rel === "stylesheet") {
    showLoadFailure({what: tr("%1 を読み込めませんでした。", pageFileName(target.src || target.href)), reason: ""});
  }
}, true);
// A page cut short lacks its last element.
document.addEventListener("DOMContentLoaded", () => {
  if (!document.getElementById("endOfPage")) {
    showLoadFailure({what: tr("%1 が壊れているか、途中で切れています。", "index.html"), reason: ""});
  }
});
// Each script of the page says so as its last step (load-failure.js).
function ranToItsEnd() {
  document.currentScript.dataset.ranToItsEnd = "true";
}
