"use strict";
// Scales the 1014 x 700 frame as a whole to fit the browser's window. When it
// grows, it grows by whole device pixels per window pixel, so every raster
// pixel stays a square block of the same size; when it must shrink, it
// shrinks to fit.
const kWindowWidth = 1014;
const kWindowHeight = 700;

function fitWindowToBrowser() {
  const frame = document.getElementById("clientArea");
  const ratio = window.devicePixelRatio || 1;
  let scale = Math.min(window.innerWidth / kWindowWidth, window.innerHeight / kWindowHeight);
  if (scale * ratio >= 1) scale = Math.floor(scale * ratio) / ratio;
  const left = Math.max(0, Math.floor((window.innerWidth - kWindowWidth * scale) / 2));
  const top = Math.max(0, Math.floor((window.innerHeight - kWindowHeight * scale) / 2));
  frame.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
}

window.addEventListener("resize", fitWindowToBrowser);
fitWindowToBrowser();
