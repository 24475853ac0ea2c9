"use strict";
// The page's start-up, its pointer and keyboard input on the drawing area,
// and what follows a change once it has settled: the address that carries
// the figure and the news for a screen reader. The drawing surface takes
// Pointer Events, so mouse, touch and pen all arrive as the same press, move
// and release; positions are canvas pixels whatever the page's scale. The
// panel's clicks (panel.js) run through `run`, which also serves what the
// call asked of the page (front-end.js).
// A change has settled when nothing has changed for this long.
const kSettleMilliseconds = 400;

// The pressed button and the modifier keys in the lesson's codes.
function buttonCode(module, event) {
  return [module.leftButton, module.middleButton, module.rightButton][event.button] || 0;
}

function modifierCode(module, event) {
  return (event.shiftKey ? module.shiftKey : 0) | (event.ctrlKey ? module.ctrlKey : 0) |
    (event.altKey ? module.altKey : 0);
}

// Canvas pixels of a pointer event. The canvas's place on the page changes
// only when the browser's window does, and measuring it would lay out the
// page at every move, so it is measured once after each change.
function surfacePositions(canvas) {
  let box = null;
  window.addEventListener("resize", () => {
    box = null;
  });
  return (event) => {
    box = box || canvas.getBoundingClientRect();
    return {
      x: (event.clientX - box.left) * canvas.width / box.width,
      y: (event.clientY - box.top) * canvas.height / box.height,
    };
  };
}

// The window's press, move and release handlers, as the desktop runs them,
// for the first pointer. Every finger also reaches the lesson as a touch,
// for the taps of two or three fingers that undo and redo: the first
// finger's touch comes before its press, and its release before its lift.
function connectSurface(canvas, module, lesson, show) {
  const surfacePosition = surfacePositions(canvas);
  const isTouch = (event) => event.pointerType === "touch";
  canvas.addEventListener("pointerdown", (event) => {
    const at = surfacePosition(event);
    if (isTouch(event)) lesson.touchDown(event.pointerId, at.x, at.y);
    if (event.isPrimary) {
      // Moves outside the surface still reach it until the release, as a
      // desktop's mouse grab does.
      canvas.setPointerCapture(event.pointerId);
      lesson.pointerDown(buttonCode(module, event), modifierCode(module, event), at.x, at.y);
    }
    show();
  });
  canvas.addEventListener("pointermove", (event) => {
    if (!event.isPrimary && !isTouch(event)) return;
    // The browser gathers several moves into one event; each is a step.
    const moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    for (const move of moves.length ? moves : [event]) {
      const at = surfacePosition(move);
      if (isTouch(event)) lesson.touchMove(event.pointerId, at.x, at.y);
      if (event.isPrimary) lesson.pointerMove(move.buttons, modifierCode(module, move), at.x, at.y);
    }
    show();
  });
  const release = (event, lift) => {
    const at = surfacePosition(event);
    if (event.isPrimary) {
      lesson.pointerUp(buttonCode(module, event), modifierCode(module, event), at.x, at.y);
    }
    if (isTouch(event)) lift(event.pointerId, at);
    show();
  };
  canvas.addEventListener("pointerup", (event) => release(event, (finger, at) => lesson.touchUp(finger, at.x, at.y)));
  canvas.addEventListener("pointercancel", (event) => release(event, () => lesson.touchCancel()));
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
}

const kArrowSigns = {ArrowUp: +1, ArrowRight: +1, ArrowDown: -1, ArrowLeft: -1};

// The desktop's keys of the focused drawing area: P, A, B and R choose what
// the arrows move, an arrow steps it, with Shift ten times as far. Keys held
// with Ctrl, Alt or Meta are the shortcuts'.
function connectFigureKeys(area, lesson, show) {
  area.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const sign = kArrowSigns[event.key];
    if (sign) {
      event.preventDefault();
      lesson.stepKeySelection(sign, event.shiftKey);
    } else if (event.key.length === 1) {
      lesson.selectForKey(event.key.codePointAt(0));
    } else {
      return;
    }
    show();
  });
  // The selection's ring shows while the drawing area has the focus.
  area.addEventListener("focus", () => show());
  area.addEventListener("blur", () => show());
}

// Runs `settled` once nothing has asked for it for a while. A drag asks at
// every step, so a step only notes the time, and one timer at a time looks
// whether the figure has been quiet for long enough.
function whenSettled(settled) {
  let asked = 0;
  let timer = 0;
  const look = () => {
    const quiet = performance.now() - asked;
    if (quiet < kSettleMilliseconds) {
      timer = setTimeout(look, kSettleMilliseconds - quiet);
      return;
    }
    timer = 0;
    settled();
  };
  return () => {
    asked = performance.now();
    if (!timer) timer = setTimeout(look, kSettleMilliseconds);
  };
}

// The address carries the figure in its fragment, none for the start-up
// figure, so that a teacher can copy it and hand the figure out.
function keepAddress(lesson, startupLink) {
  const link = lesson.figureLink();
  const fragment = link === startupLink ? "" : `#${link}`;
  if (location.hash !== fragment) history.replaceState(null, "", fragment || location.pathname + location.search);
}

// A fragment's figure, through the lesson's own opening of a link. An
// address that does not read leaves the start-up figure, says so briefly and
// loses its fragment.
function openAddress(lesson) {
  if (location.hash.length <= 1) return;
  if (lesson.openFigureLink(location.hash.slice(1))) return;
  lesson.click("resetButton", false);
  history.replaceState(null, "", location.pathname + location.search);
  const note = document.getElementById("linkNote");
  note.hidden = false;
  setTimeout(() => {
    note.hidden = true;
  }, 8000);
}

// The drawing area's description, the desktop's words, once the figure has
// settled: a screen reader hears it once, not at every step of a drag, and
// the page lays out no text while the figure moves.
function describeFigure(lesson) {
  const text = lesson.description();
  const description = document.getElementById("figureDescription");
  if (description.textContent === text) return;
  description.textContent = text;
  document.getElementById("figureNews").textContent = text;
}

async function startPage() {
  const module = await loadLesson();
  module.setLanguage(pageLanguage);
  const lesson = new module.Lesson();
  const canvas = document.getElementById("raster");
  const area = document.getElementById("drawingArea");
  const context = canvas.getContext("2d");
  // The image is the figure's pixels themselves, in the module's memory.
  const pixels = lesson.pixels();
  const image = new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length),
    canvas.width, canvas.height);
  area.setAttribute("aria-label", module.Lesson.figureName());
  const startupLink = lesson.figureLink();
  const settled = whenSettled(() => {
    keepAddress(lesson, startupLink);
    describeFigure(lesson);
    overlay.settle();
  });
  // Kept by name where a test or a console can read what the page shows:
  // the items as the lesson gives them, and as the page drew them.
  const items = lesson.takeChangedItems();
  window.shownItems = Object.fromEntries(items.map(({name, item}) => [name, item]));
  const overlay = overlayView(items, {
    raster: canvas, still: document.getElementById("stillItems"), moving: document.getElementById("movingItems"),
  }, module);
  window.drawnItems = overlay.drawn;
  // Shows what the last call changed; after a click, the whole panel, as the
  // browser has already changed the clicked box or option on its own.
  const show = ({wholePanel = false} = {}) => {
    for (const box of listOf(lesson.takeChangedBoxes())) {
      context.putImageData(image, 0, 0, box.left, box.top, box.right - box.left, box.bottom - box.top);
    }
    const changes = lesson.takeChangedItems();
    for (const {name, item} of changes) window.shownItems[name] = item;
    overlay.show(changes, document.activeElement === area ? lesson.keySelectionPlace() : null);
    const panel = lesson.takeChangedPanel();
    if (panel || wholePanel) showPanel(panel || lesson.panel());
    settled();
  };
  const run = (call) => {
    answerClosedPrompt();
    call();
    show({wholePanel: true});
    serveRequests(lesson, run);
  };
  connectSurface(canvas, module, lesson, show);
  connectFigureKeys(area, lesson, show);
  connectPanel(lesson, run);
  connectKeyHelp();
  openAddress(lesson);
  window.addEventListener("hashchange", () => run(() => openAddress(lesson)));
  // The letters are drawn in the page's faces, which the browser loads only
  // when asked: the figure shows whole, letters and all, or not at all. A
  // face that does not load is the font's failure (load-failure.js).
  await Promise.all(Object.values(fontFamilies(module)).map((family) =>
    document.fonts.load(`16px ${family}`).catch(() => [])));
  // The same pixels again, on every canvas of the drawing area.
  const redrawSurface = () => {
    context.putImageData(image, 0, 0, 0, 0, 1, 1);
    overlay.redraw();
  };
  showOnScreen(overlay, redrawSurface);
  show();
  // The captions in the page's language, laid out in the page's fonts, fitted
  // into their rooms as the desktop fits its own.
  lesson.fitCaptions(measureCaption);
  show();
  document.getElementById("figureDescription").textContent = lesson.description();
  await primeCanvasBuffers(redrawSurface);
  document.body.dataset.ready = "true";
}

// Chromium makes a canvas the further buffers that the compositor takes in
// turn only when a frame finds none free, each at the cost of a copy of the
// whole canvas: a drag's first frames would pay for them all at once, a
// tenth of a second on a slow tablet at two device pixels a pixel. The same
// pixels drawn again in a few frames in a row have them made beforehand.
const kCanvasBuffersInTurn = 4;

async function primeCanvasBuffers(redrawSurface) {
  for (let frame = 0; frame < kCanvasBuffersInTurn; ++frame) {
    await new Promise((resolve) => requestAnimationFrame(resolve));
    redrawSurface();
  }
}

// The items at the screen's resolution for the frame's scale, on paper as
// on the screen, as the desktop prints the window's image. (Chromium prints
// a canvas sized anew for the sheet's finer pixels as an opaque white box.)
function showOnScreen(overlay, redrawSurface) {
  overlay.resize(frameDevicePixels());
  window.addEventListener("framescaled", () => {
    overlay.resize(frameDevicePixels());
    primeCanvasBuffers(redrawSurface);
  });
  window.addEventListener("beforeprint", () => overlay.paper(true));
  window.addEventListener("afterprint", () => overlay.paper(false));
}

// A start that fails says why in the drawing area (load-failure.js, which
// may itself be the file that is missing).
startPage().catch((error) => showStartFailure(error));

ranToItsEnd();
