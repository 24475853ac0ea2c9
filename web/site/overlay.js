"use strict";
// Draws the drawing area: the raster, and above it the retained items in the
// desktop's paint order, which the lesson's module gives with the items:
// grid, traces, circle, figure lines, straight lines, handle, letters, eraser
// cursor, and above them the ring of the keyboard's selection. The page's own
// code draws it all on one canvas at the screen's resolution, each raster
// pixel a solid block. The items below the lowest one that changes wait
// drawn on a canvas of their own that the page does not show, which a drag
// leaves alone; each change puts back, in the part of the surface it
// touched, the raster and those items, and draws the items above them
// again. A pointer move then changes the pixels of one canvas only, and the
// browser owes no style or layout for it.

function cssColour(rgb) {
  return "#" + (rgb & 0xFFFFFF).toString(16).padStart(6, "0");
}

// The embind vectors, as plain arrays.
function listOf(vector) {
  const list = [];
  for (let i = 0; i < vector.size(); ++i) list.push(vector.get(i));
  vector.delete();
  return list;
}

// The web fonts hold only the characters the page itself shows; any other
// character, as in a typed name, comes from the device's fonts of that kind.
function fontFamilies(module) {
  return {
    [module.minchoFace]: `"Panel Mincho", serif`,
    [module.gothicFace]: `"Panel Gothic", sans-serif`,
  };
}

// Each kind of item as the desktop paints it: `place` says where an item
// goes and which box of surface pixels it may paint in, `draw` paints it
// there.
function itemPainters(module, measuring) {
  const families = fontFamilies(module);
  const measures = new Map();
  // A label's text box: as wide as its text, as high as its font's line.
  const measure = (font, caption) => {
    const key = `${font}\n${caption}`;
    if (!measures.has(key)) {
      if (measures.size > 64) measures.clear();
      measuring.font = font;
      const metrics = measuring.measureText(caption);
      measures.set(key, {width: metrics.width, ascent: metrics.fontBoundingBoxAscent,
        height: metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent});
    }
    return measures.get(key);
  };
  const line = {
    place({x1, y1, x2, y2, borderWidth: width}) {
      // A 1-pixel line along a row or a column fills its pixels, as the
      // desktop's unsmoothed pen does: the grid stays on whole pixels.
      const filled = width === 1 && (x1 === x2 || y1 === y2);
      const reach = filled ? 0 : width / 2 + 1;
      const box = {left: Math.min(x1, x2) - reach, top: Math.min(y1, y2) - reach,
        right: Math.max(x1, x2) + reach, bottom: Math.max(y1, y2) + reach};
      if (filled) Object.assign(box, {left: Math.floor(box.left), top: Math.floor(box.top),
        right: Math.floor(box.right) + 1, bottom: Math.floor(box.bottom) + 1});
      return {kind: "line", x1, y1, x2, y2, width, filled, box};
    },
    draw(context, {x1, y1, x2, y2, width, filled, box}, item) {
      context.fillStyle = context.strokeStyle = cssColour(item.borderColour);
      if (filled) {
        context.fillRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
        return;
      }
      context.lineWidth = width;
      context.lineCap = "round";
      context.beginPath();
      context.moveTo(x1, y1);
      context.lineTo(x2, y2);
      context.stroke();
    },
  };
  // A circle is the largest circle that fits its box, centred in it; a
  // rectangle covers exactly its box, its outline inside it.
  const shape = {
    place({shape: kind, left, top, width, height, borderWidth: w}) {
      const box = {left: left - w, top: top - w, right: left + width + w, bottom: top + height + w};
      if (kind !== module.circleShape) return {kind: "rectangle", left, top, width, height, box};
      return {kind: "circle", x: left + width / 2, y: top + height / 2, r: Math.min(width, height) / 2, width: w, box};
    },
    draw(context, record, item) {
      const solid = item.fillStyle === module.solidFill;
      context.fillStyle = cssColour(item.fillColour);
      context.strokeStyle = cssColour(item.borderColour);
      if (record.kind === "circle") {
        context.lineWidth = record.width;
        context.beginPath();
        context.arc(record.x, record.y, record.r, 0, 2 * Math.PI);
        if (solid) context.fill();
        context.stroke();
        return;
      }
      const {left, top, width, height} = record;
      const w = item.borderWidth;
      if (solid) context.fillRect(left, top, width, height);
      context.fillStyle = context.strokeStyle;
      context.fillRect(left, top, width, w);
      context.fillRect(left, top + height - w, width, w);
      context.fillRect(left, top, w, height);
      context.fillRect(left + width - w, top, w, height);
    },
  };
  const label = {
    place(item) {
      if (item.caption === "") return null;
      const font = `${item.font.bold ? "bold " : ""}${module.fontPixelSize(item.font.points)}px ` +
        (families[item.font.face] || families[module.gothicFace]);
      const {width, ascent, height} = measure(font, item.caption);
      const {left, top} = item;
      return {kind: "label", caption: item.caption, font, left, top, width, height, ascent,
        box: {left: left - 1, top: top - 1, right: left + width + 1, bottom: top + height + 1}};
    },
    draw(context, {font, left, top, width, height, ascent}, item, ink) {
      // The background covers whole pixels, as the desktop's unsmoothed fill
      // does: a box with soft edges shows them as a frame on paper.
      if (item.backOpaque) {
        context.fillStyle = cssColour(item.backColour);
        const [x, y] = [Math.round(left), Math.round(top)];
        context.fillRect(x, y, Math.round(left + width) - x, Math.round(top + height) - y);
      }
      context.font = font;
      context.fillStyle = cssColour(ink ?? item.foreColour);
      context.fillText(item.caption, left, top + ascent);
    },
  };
  return {line, shape, label};
}

// The kinds of item, as the module gives them.
function itemKind(item) {
  if ("x1" in item) return "line";
  return "shape" in item ? "shape" : "label";
}

// The smallest box of whole surface pixels that holds the boxes, within the
// surface.
function unionBox(boxes, width, height) {
  const union = {left: width, top: height, right: 0, bottom: 0};
  for (const box of boxes) {
    union.left = Math.min(union.left, Math.floor(box.left));
    union.top = Math.min(union.top, Math.floor(box.top));
    union.right = Math.max(union.right, Math.ceil(box.right));
    union.bottom = Math.max(union.bottom, Math.ceil(box.bottom));
  }
  return {left: Math.max(0, union.left), top: Math.max(0, union.top),
    right: Math.min(width, union.right), bottom: Math.min(height, union.bottom)};
}

// The drawing area on `screen`, from the first changes, which hold every item
// in paint order and whose count never changes, and the raster `image` (the
// module's pixels, which `show` puts up where they changed). What each item
// was drawn as is kept by name (`drawn`), and the raster as the page shows
// it (`raster`), where a test or a console can read them.
function surfaceView(screen, image, items, module) {
  const {width, height} = image;
  const raster = Object.assign(document.createElement("canvas"), {width, height});
  const rasterContext = raster.getContext("2d");
  const still = document.createElement("canvas");
  const stillContext = still.getContext("2d");
  const context = screen.getContext("2d", {alpha: false});
  const paint = itemPainters(module, rasterContext);
  const names = items.map(({name}) => name);
  const kinds = items.map(({item}) => itemKind(item));
  const shown = items.map(({item}) => item);
  const indexOf = new Map(names.map((name, i) => [name, i]));
  const drawn = {};
  const root = getComputedStyle(document.documentElement);
  const ring = {colour: root.getPropertyValue("--focus-colour").trim(),
    width: parseFloat(root.getPropertyValue("--focus-width"))};
  // The still canvas holds the items below this one.
  let firstMoving = 0;
  let movingBoxes = [];
  let selection = null;
  let onPaper = false;
  let devicePixels = 1;

  const inkOf = (i) => (onPaper && names[i] === "nameLabel" ? module.paperInk : null);
  const placeItem = (i) => {
    drawn[names[i]] = shown[i].visible ? paint[kinds[i]].place(shown[i]) : null;
    return drawn[names[i]];
  };
  const placeRing = () => {
    if (!selection || onPaper) return null;
    const {x, y} = selection;
    const r = module.selectionRingRadius;
    const reach = r + ring.width;
    return {kind: "ring", x, y, r, box: {left: x - reach, top: y - reach, right: x + reach, bottom: y + reach}};
  };
  const drawItems = (target, from, to) => {
    for (let i = from; i < to; ++i) {
      if (drawn[names[i]]) paint[kinds[i]].draw(target, drawn[names[i]], shown[i], inkOf(i));
    }
  };
  const drawStill = () => {
    stillContext.setTransform(1, 0, 0, 1, 0, 0);
    stillContext.clearRect(0, 0, still.width, still.height);
    stillContext.setTransform(devicePixels, 0, 0, devicePixels, 0, 0);
    for (let i = 0; i < firstMoving; ++i) placeItem(i);
    drawItems(stillContext, 0, firstMoving);
  };
  // The moving items' places, and the boxes they may paint in.
  const placeMoving = () => {
    const boxes = [];
    for (let i = firstMoving; i < names.length; ++i) {
      const record = placeItem(i);
      if (record) boxes.push(record.box);
    }
    drawn.selectionRing = placeRing();
    if (drawn.selectionRing) boxes.push(drawn.selectionRing.box);
    return boxes;
  };
  // The part of the surface in the box, drawn again: the raster's blocks,
  // the still items and the moving ones.
  const compose = (box) => {
    if (box.right <= box.left || box.bottom <= box.top) return;
    const device = (value) => Math.round(value * devicePixels);
    const [x, y] = [device(box.left), device(box.top)];
    const [w, h] = [device(box.right) - x, device(box.bottom) - y];
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.beginPath();
    context.rect(x, y, w, h);
    context.clip();
    context.imageSmoothingEnabled = false;
    context.drawImage(raster, box.left, box.top, box.right - box.left, box.bottom - box.top, x, y, w, h);
    context.drawImage(still, x, y, w, h, x, y, w, h);
    context.setTransform(devicePixels, 0, 0, devicePixels, 0, 0);
    drawItems(context, firstMoving, names.length);
    const around = drawn.selectionRing;
    if (around) {
      context.strokeStyle = ring.colour;
      context.lineWidth = ring.width;
      context.beginPath();
      context.arc(around.x, around.y, around.r, 0, 2 * Math.PI);
      context.stroke();
    }
    context.restore();
  };
  const whole = {left: 0, top: 0, right: width, bottom: height};
  const redrawAll = () => {
    drawStill();
    movingBoxes = placeMoving();
    compose(whole);
  };

  return {
    drawn,
    raster,
    // The canvases follow the frame's scale and the screen's pixels.
    resize(scale) {
      devicePixels = scale;
      for (const canvas of [screen, still]) {
        canvas.width = Math.round(width * devicePixels);
        canvas.height = Math.round(height * devicePixels);
      }
      redrawAll();
    },
    // The raster's boxes that changed, and the items that did.
    show(boxes, changes, newSelection) {
      for (const box of boxes) {
        rasterContext.putImageData(image, 0, 0, box.left, box.top, box.right - box.left, box.bottom - box.top);
      }
      let lowest = names.length;
      for (const {name, item} of changes) {
        const i = indexOf.get(name);
        shown[i] = item;
        lowest = Math.min(lowest, i);
      }
      const ringMoved = selection?.x !== newSelection?.x || selection?.y !== newSelection?.y;
      selection = newSelection;
      if (lowest !== names.length && lowest !== firstMoving) {
        firstMoving = lowest;
        redrawAll();
        return;
      }
      if (boxes.length === 0 && lowest === names.length && !ringMoved) return;
      const before = movingBoxes;
      movingBoxes = placeMoving();
      compose(unionBox([...boxes, ...before, ...movingBoxes], width, height));
    },
    // On paper the name takes the paper's ink and the ring does not show.
    paper(printing) {
      onPaper = printing;
      redrawAll();
    },
  };
}

ranToItsEnd();
