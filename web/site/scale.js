"use strict";
// Scales the 1014 x 700 frame as a whole to fit what the browser shows of
// the page: a laptop's window, a phone or a tablet held either way. When it
// grows beyond its own size, it grows by whole device pixels per window
// pixel, so every raster pixel stays a square block of the same size; when
// it must shrink, it shrinks to fit. On paper it takes the largest scale, in steps of 1 %, at
// which it fits the sheet's printable area, so that it fills the same share
// of an A4 sheet as of a Letter one.
// The frame's size is the lesson's, which the build writes into the page.
const kFrame = document.getElementById("clientArea");
const kWindowWidth = kFrame.offsetWidth;
const kWindowHeight = kFrame.offsetHeight;
let frameScale = 1;

// The frame's device pixels per window pixel, for what is drawn at the
// screen's resolution.
function frameDevicePixels() {
  return frameScale * (window.devicePixelRatio || 1);
}

// What the browser shows of the page, at the page's own zoom: a phone's
// visual viewport leaves out the browser's bars and an open keyboard, and
// a pinch zoom of the user's does not shrink the window.
function shownArea() {
  const viewport = window.visualViewport;
  if (!viewport) return {width: window.innerWidth, height: window.innerHeight};
  return {width: viewport.width * viewport.scale, height: viewport.height * viewport.scale};
}

function fitWindowToBrowser() {
  const ratio = window.devicePixelRatio || 1;
  const {width, height} = shownArea();
  let scale = Math.min(width / kWindowWidth, height / kWindowHeight);
  // Smaller than its own size it takes the whole room, as on a phone.
  if (scale >= 1) scale = Math.floor(scale * ratio) / ratio;
  const left = Math.max(0, Math.floor((width - kWindowWidth * scale) / 2));
  const top = Math.max(0, Math.floor((height - kWindowHeight * scale) / 2));
  kFrame.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  if (scale === frameScale) return;
  frameScale = scale;
  window.dispatchEvent(new Event("framescaled"));
}

// A page does not learn the sheet's size, but its print media queries do:
// one query a scale, the larger scales last, so the largest that fits wins.
// Chromium and Firefox measure the sheet upright when they print, less the
// margins (Chromium the page's own, Firefox its settings'), though the page
// goes on the sheet landscape: the window must fit that area turned. Where
// the queries measure the sheet landscape (Chromium's PDF of a page, given
// the sheet), they measure it whole, and the window must fit it less the
// page's margins on each side.
const kSheetMarginMillimetres = 10;
const kSheetMargins = 2 * kSheetMarginMillimetres * 96 / 25.4;

function fitWindowToSheet() {
  const rules = [`@page { size: landscape; margin: ${kSheetMarginMillimetres}mm; }`];
  for (let percent = 10; percent <= 400; ++percent) {
    const scale = percent / 100;
    const width = kWindowWidth * scale;
    const height = kWindowHeight * scale;
    const scaled = `{ #clientArea { transform: scale(${scale}) !important; } }`;
    rules.push(`@media print and (orientation: portrait) and (min-width: ${height}px) and ` +
      `(min-height: ${width}px) ${scaled}`);
    rules.push(`@media print and (orientation: landscape) and (min-width: ${width + kSheetMargins}px) and ` +
      `(min-height: ${height + kSheetMargins}px) ${scaled}`);
  }
  const style = document.createElement("style");
  style.textContent = rules.join("\n");
  document.head.append(style);
}

window.addEventListener("resize", fitWindowToBrowser);
window.visualViewport?.addEventListener("resize", fitWindowToBrowser);
screen.orientation?.addEventListener("change", fitWindowToBrowser);
fitWindowToBrowser();
fitWindowToSheet();

ranToItsEnd();
