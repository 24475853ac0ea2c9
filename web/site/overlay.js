"use strict";
// Draws the drawing area's retained items above the raster, in the desktop's
// paint order, which the lesson's module gives with the items: grid, traces,
// circle, figure lines, straight lines, handle, letters, eraser cursor, and
// above them the ring of the keyboard's selection. The page's own code draws
// them on two canvases, at the screen's resolution: the items below the
// lowest one that changes on one, which a drag leaves alone, and that item
// and all above it on the other, drawn again at each change. A pointer move
// then changes pixels only, and the browser owes no style or layout for it.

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

// Each kind of item as the desktop paints it, and the box it may paint in,
// in surface pixels. Each returns what it drew, which the page keeps.
function itemPainters(module) {
  const families = fontFamilies(module);
  const measures = new Map();
  // A label's text box: as wide as its text, as high as its font's line.
  const measure = (context, font, caption) => {
    const key = `${font}\n${caption}`;
    if (!measures.has(key)) {
      if (measures.size > 64) measures.clear();
      context.font = font;
      const metrics = context.measureText(caption);
      measures.set(key, {width: metrics.width, ascent: metrics.fontBoundingBoxAscent,
        height: metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent});
    }
    return measures.get(key);
  };
  const line = (context, item) => {
    const {x1, y1, x2, y2, borderWidth: width} = item;
    context.fillStyle = context.strokeStyle = cssColour(item.borderColour);
    // A 1-pixel line along a row or a column fills its pixels, as the
    // desktop's unsmoothed pen does: the grid stays on whole pixels.
    if (width === 1 && (x1 === x2 || y1 === y2)) {
      const left = Math.floor(Math.min(x1, x2));
      const top = Math.floor(Math.min(y1, y2));
      const box = {left, top, right: Math.floor(Math.max(x1, x2)) + 1, bottom: Math.floor(Math.max(y1, y2)) + 1};
      context.fillRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
      return {kind: "line", x1, y1, x2, y2, width, box};
    }
    context.lineWidth = width;
    context.lineCap = "round";
    context.beginPath();
    context.moveTo(x1, y1);
    context.lineTo(x2, y2);
    context.stroke();
    // The smoothing's pixel beyond the stroke, and one more for a scale at
    // which a surface pixel is less than a device pixel.
    const reach = width / 2 + 2;
    return {kind: "line", x1, y1, x2, y2, width, box: {left: Math.min(x1, x2) - reach,
      top: Math.min(y1, y2) - reach, right: Math.max(x1, x2) + reach, bottom: Math.max(y1, y2) + reach}};
  };
  // A circle is the largest circle that fits its box, centred in it; a
  // rectangle covers exactly its box, its outline inside it.
  const shape = (context, item) => {
    const {left, top, width, height, borderWidth: w} = item;
    const box = {left: left - w - 1, top: top - w - 1, right: left + width + w + 1, bottom: top + height + w + 1};
    const solid = item.fillStyle === module.solidFill;
    context.fillStyle = cssColour(item.fillColour);
    context.strokeStyle = cssColour(item.borderColour);
    if (item.shape === module.circleShape) {
      const at = {x: left + width / 2, y: top + height / 2, r: Math.min(width, height) / 2};
      context.lineWidth = w;
      context.beginPath();
      context.arc(at.x, at.y, at.r, 0, 2 * Math.PI);
      if (solid) context.fill();
      context.stroke();
      return {kind: "circle", ...at, width: w, box};
    }
    if (solid) context.fillRect(left, top, width, height);
    context.fillStyle = context.strokeStyle;
    context.fillRect(left, top, width, w);
    context.fillRect(left, top + height - w, width, w);
    context.fillRect(left, top, w, height);
    context.fillRect(left + width - w, top, w, height);
    return {kind: "rectangle", left, top, width, height, box};
  };
  const label = (context, item, ink) => {
    if (item.caption === "") return null;
    const font = `${item.font.bold ? "bold " : ""}${module.fontPixelSize(item.font.points)}px ` +
      (families[item.font.face] || families[module.gothicFace]);
    const {width, ascent, height} = measure(context, font, item.caption);
    const {left, top} = item;
    // The background covers whole pixels, as the desktop's unsmoothed fill
    // does: a box with soft edges shows them as a frame on paper.
    const back = {left: Math.round(left), top: Math.round(top), right: Math.round(left + width),
      bottom: Math.round(top + height)};
    if (item.backOpaque) {
      context.fillStyle = cssColour(item.backColour);
      context.fillRect(back.left, back.top, back.right - back.left, back.bottom - back.top);
    }
    context.font = font;
    context.fillStyle = cssColour(ink ?? item.foreColour);
    context.fillText(item.caption, left, top + ascent);
    return {kind: "label", caption: item.caption, font, left, top, width, height, back: item.backOpaque ? back : null,
      box: {left: left - 1, top: top - 1, right: left + width + 1, bottom: top + height + 1}};
  };
  return {line, shape, label};
}

// The kinds of item, as the module gives them.
function itemKind(item) {
  if ("x1" in item) return "line";
  return "shape" in item ? "shape" : "label";
}

// One canvas over the drawing surface, its pixels the screen's own at the
// frame's scale, drawn in surface pixels. Each drawing first clears what the
// one before it drew, and only that.
function itemLayer(canvas) {
  const context = canvas.getContext("2d");
  let drawnBox = null;
  return {
    context,
    resize(devicePixels) {
      canvas.width = Math.round(canvas.clientWidth * devicePixels);
      canvas.height = Math.round(canvas.clientHeight * devicePixels);
      context.setTransform(devicePixels, 0, 0, devicePixels, 0, 0);
      drawnBox = null;
    },
    // A canvas just sized is blank already.
    clear() {
      if (drawnBox !== null && drawnBox.right > drawnBox.left) {
        context.clearRect(drawnBox.left, drawnBox.top, drawnBox.right - drawnBox.left,
          drawnBox.bottom - drawnBox.top);
      }
    },
    // The boxes that the drawing since the last clear painted in.
    drew(boxes) {
      drawnBox = {left: 0, top: 0, right: 0, bottom: 0};
      if (boxes.length === 0) return;
      drawnBox.left = Math.floor(Math.min(...boxes.map((box) => box.left)));
      drawnBox.top = Math.floor(Math.min(...boxes.map((box) => box.top)));
      drawnBox.right = Math.ceil(Math.max(...boxes.map((box) => box.right)));
      drawnBox.bottom = Math.ceil(Math.max(...boxes.map((box) => box.bottom)));
    },
  };
}

// The drawing area's items on the two canvases, from the first changes,
// which hold every item in paint order and whose count never changes. What
// each item was drawn as is kept by name (`drawn`), where a test or a
// console can read where the page put it.
function overlayView(items, {raster, still, moving}, module) {
  const paint = itemPainters(module);
  const names = items.map(({name}) => name);
  const kinds = items.map(({item}) => itemKind(item));
  const shown = items.map(({item}) => item);
  const indexOf = new Map(names.map((name, i) => [name, i]));
  const drawn = {};
  const layers = {still: itemLayer(still), moving: itemLayer(moving)};
  const root = getComputedStyle(document.documentElement);
  const ring = {colour: root.getPropertyValue("--focus-colour").trim(),
    width: parseFloat(root.getPropertyValue("--focus-width"))};
  // The still layer holds the items below this one; the lowest item that
  // changed since the figure last settled.
  let firstMoving = 0;
  let lowestChanged = names.length;
  let selection = null;
  let onPaper = false;

  const drawItem = (context, i) => {
    const item = shown[i];
    let record = null;
    if (item.visible) {
      const ink = onPaper && names[i] === "nameLabel" ? module.paperInk : null;
      record = paint[kinds[i]](context, item, ink);
    }
    drawn[names[i]] = record;
    return record;
  };
  const drawRing = (context) => {
    const {x, y} = selection;
    const r = module.selectionRingRadius;
    context.strokeStyle = ring.colour;
    context.lineWidth = ring.width;
    context.beginPath();
    context.arc(x, y, r, 0, 2 * Math.PI);
    context.stroke();
    const reach = r + ring.width;
    return {kind: "ring", x, y, r, box: {left: x - reach, top: y - reach, right: x + reach, bottom: y + reach}};
  };
  // On paper the still layer holds the raster under all the items, one
  // opaque picture: Firefox prints a canvas's colours and its transparency
  // apart, and where an item's white meets the transparent pixels, which are
  // black, a grey frame shows round it.
  const drawRaster = (context) => {
    context.imageSmoothingEnabled = false;
    context.drawImage(raster, 0, 0);
    return {kind: "raster", box: {left: 0, top: 0, right: raster.width, bottom: raster.height}};
  };
  // The items from `from` up to `to` on the layer, and on the moving one the
  // ring above them all.
  const redraw = (layer, from, to) => {
    layer.clear();
    const records = onPaper && layer === layers.still ? [drawRaster(layer.context)] : [];
    for (let i = from; i < to; ++i) {
      const record = drawItem(layer.context, i);
      if (record) records.push(record);
    }
    if (layer === layers.moving) {
      drawn.selectionRing = selection && !onPaper ? drawRing(layer.context) : null;
      if (drawn.selectionRing) records.push(drawn.selectionRing);
    }
    layer.drew(records.map((record) => record.box));
  };

  const redrawAll = () => {
    redraw(layers.still, 0, firstMoving);
    redraw(layers.moving, firstMoving, names.length);
  };
  // The canvases follow the frame's scale and the screen's pixels.
  const resize = (devicePixels) => {
    layers.still.resize(devicePixels);
    layers.moving.resize(devicePixels);
    redrawAll();
  };
  return {
    drawn,
    resize,
    redraw: redrawAll,
    show(changes, newSelection) {
      let lowest = names.length;
      for (const {name, item} of changes) {
        const i = indexOf.get(name);
        shown[i] = item;
        lowest = Math.min(lowest, i);
      }
      const ringMoved = (selection?.x !== newSelection?.x) || (selection?.y !== newSelection?.y);
      selection = newSelection;
      if (lowest === names.length && !ringMoved) return;
      lowestChanged = Math.min(lowestChanged, lowest);
      // An item of the still layer that changes joins the moving one at once;
      // items leave it only once the figure has settled (`settle`), so that a
      // drag never waits for the still layer to be drawn again.
      if (lowest < firstMoving) {
        firstMoving = lowest;
        redraw(layers.still, 0, firstMoving);
      }
      redraw(layers.moving, firstMoving, names.length);
    },
    // The still layer takes the items that the last changes left alone: the
    // next drag of the same kind moves only the items above them.
    settle() {
      const lowest = lowestChanged;
      lowestChanged = names.length;
      if (lowest === names.length || lowest <= firstMoving) return;
      firstMoving = lowest;
      redrawAll();
    },
    // On paper the name takes the paper's ink, the ring does not show, and
    // the still layer takes every item.
    paper(printing) {
      onPaper = printing;
      if (printing) firstMoving = names.length;
      redrawAll();
    },
  };
}

ranToItsEnd();
