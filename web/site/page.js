"use strict";
// The page's start-up and its pointer input. The drawing surface takes
// Pointer Events, so mouse, touch and pen all arrive as the same press, move
// and release; positions are canvas pixels whatever the page's scale. The
// panel's clicks (panel.js) run through `run`, which also serves what the
// call asked of the page (front-end.js).
const kLeftButton = 1;
const kRightButton = 2;
const kMiddleButton = 4;

function buttonCode(event) {
  return [kLeftButton, kMiddleButton, kRightButton][event.button] || 0;
}

// The modifier keys as the desktop's handlers take them.
function shiftCode(event) {
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
}

function surfacePosition(canvas, event) {
  const box = canvas.getBoundingClientRect();
  return {
    x: (event.clientX - box.left) * canvas.width / box.width,
    y: (event.clientY - box.top) * canvas.height / box.height,
  };
}

function showFigure(figure, context, image) {
  for (const box of listOf(figure.takeChangedBoxes())) {
    context.putImageData(image, 0, 0, box.left, box.top, box.right - box.left, box.bottom - box.top);
  }
  // Kept where a test or a console can read what the page shows.
  window.shownItems = plainItems(figure.items());
  drawOverlayItems(window.shownItems, document.getElementById("overlay"),
    document.getElementById("labels"));
  showPanel(figure.panel());
}

// The window's press, move and release handlers, as the desktop runs them.
function connectSurface(canvas, figure, show) {
  canvas.addEventListener("pointerdown", (event) => {
    if (!event.isPrimary) return;
    // Moves outside the surface still reach it until the release, as a
    // desktop's mouse grab does.
    canvas.setPointerCapture(event.pointerId);
    const at = surfacePosition(canvas, event);
    figure.pointerDown(buttonCode(event), shiftCode(event), at.x, at.y);
    show();
  });
  canvas.addEventListener("pointermove", (event) => {
    if (!event.isPrimary) return;
    // The browser gathers several moves into one event; each is a step.
    const moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    for (const move of moves.length ? moves : [event]) {
      const at = surfacePosition(canvas, move);
      figure.pointerMove(move.buttons, shiftCode(move), at.x, at.y);
    }
    show();
  });
  const release = (event) => {
    if (!event.isPrimary) return;
    const at = surfacePosition(canvas, event);
    figure.pointerUp(buttonCode(event), shiftCode(event), at.x, at.y);
    show();
  };
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
}

async function startPage() {
  const module = await loadFigure();
  const figure = new module.Figure();
  const canvas = document.getElementById("raster");
  const context = canvas.getContext("2d");
  // The image is the figure's pixels themselves, in the module's memory.
  const pixels = figure.pixels();
  const image = new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length),
    canvas.width, canvas.height);
  const show = () => showFigure(figure, context, image);
  const run = (call) => {
    call();
    show();
    serveRequests(figure, run);
  };
  connectSurface(canvas, figure, show);
  connectPanel(figure, run);
  await document.fonts.ready;
  show();
  document.body.dataset.ready = "true";
}

// A start that fails says why in the drawing area (load-failure.js).
startPage().catch(showStartFailure);
