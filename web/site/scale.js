"use strict";
// Scales the 1014 x 700 frame as a whole to fit the browser's window. When it
// grows, it grows by whole device pixels per window pixel, so every raster
// pixel stays a square block of the same size; when it must shrink, it
// shrinks to fit.
const kFormWidth = 1014;
const kFormHeight = 700;

function fitFormToWindow() {
  const form = document.getElementById("Form1");
  const ratio = window.devicePixelRatio || 1;
  let scale = Math.min(window.innerWidth / kFormWidth, window.innerHeight / kFormHeight);
  if (scale * ratio >= 1) scale = Math.floor(scale * ratio) / ratio;
  const left = Math.max(0, Math.floor((window.innerWidth - kFormWidth * scale) / 2));
  const top = Math.max(0, Math.floor((window.innerHeight - kFormHeight * scale) / 2));
  form.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
}

window.addEventListener("resize", fitFormToWindow);
fitFormToWindow();
