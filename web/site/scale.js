"use strict";
// Scales the 1014 x 700 frame as a whole to fit the browser's window. When it
// grows, it grows by whole device pixels per window pixel, so every raster
// pixel stays a square block of the same size; when it must shrink, it
// shrinks to fit. On paper it takes the largest scale, in steps of 1 %, at
// which it fits the sheet's printable area, so that it fills the same share
// of an A4 sheet as of a Letter one, in either orientation.
// The frame's size is the lesson's, which the build writes into the page.
const kFrame = document.getElementById("clientArea");
const kWindowWidth = kFrame.offsetWidth;
const kWindowHeight = kFrame.offsetHeight;

function fitWindowToBrowser() {
  const ratio = window.devicePixelRatio || 1;
  let scale = Math.min(window.innerWidth / kWindowWidth, window.innerHeight / kWindowHeight);
  if (scale * ratio >= 1) scale = Math.floor(scale * ratio) / ratio;
  const left = Math.max(0, Math.floor((window.innerWidth - kWindowWidth * scale) / 2));
  const top = Math.max(0, Math.floor((window.innerHeight - kWindowHeight * scale) / 2));
  kFrame.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
}

// A page does not learn the sheet's size, but its print media queries do:
// one query a scale, the larger scales last, so the largest that fits wins.
// Chromium's queries measure the whole sheet, so the window must fit it less
// the page's margins on each side.
const kSheetMarginMillimetres = 10;
const kSheetMargins = 2 * kSheetMarginMillimetres * 96 / 25.4;

function fitWindowToSheet() {
  const rules = [`@page { size: landscape; margin: ${kSheetMarginMillimetres}mm; }`];
  for (let percent = 10; percent <= 400; ++percent) {
    const scale = percent / 100;
    const width = kWindowWidth * scale + kSheetMargins;
    const height = kWindowHeight * scale + kSheetMargins;
    rules.push(`@media print and (min-width: ${width}px) and (min-height: ${height}px) ` +
      `{ #clientArea { transform: scale(${scale}) !important; } }`);
  }
  const style = document.createElement("style");
  style.textContent = rules.join("\n");
  document.head.append(style);
}

window.addEventListener("resize", fitWindowToBrowser);
fitWindowToBrowser();
fitWindowToSheet();

ranToItsEnd();
