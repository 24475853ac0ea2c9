"use strict";
// Draws the drawing area's retained items above the raster, in the desktop's
// paint order, which the lesson's module gives with the items: grid, traces,
// circle, figure lines, straight lines, handle, letters, eraser cursor, and
// above them the ring of the keyboard's selection. Lines and shapes are SVG
// with smoothing off; letters are text boxes, with their background colour
// where it is opaque. Each item keeps its element for the page's life, and a
// drag step sets only what changed on it.
const kSvg = "http://www.w3.org/2000/svg";

function cssColour(rgb) {
  return "#" + (rgb & 0xFFFFFF).toString(16).padStart(6, "0");
}

// Values set through `set`, each only when it differs from what was last
// written: reading attributes or styles back and comparing texts would cost
// a drag step more than the few that change.
function changeWriter(set) {
  const written = {};
  return (values) => {
    for (const key in values) {
      const value = values[key];
      if (written[key] === value) continue;
      written[key] = value;
      set(key, value);
    }
  };
}

function attributeWriter(element) {
  return changeWriter((key, value) => element.setAttribute(key, value));
}

function svgElement(name, attributes = {}) {
  const element = document.createElementNS(kSvg, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}

// The embind vectors, as plain arrays.
function listOf(vector) {
  const list = [];
  for (let i = 0; i < vector.size(); ++i) list.push(vector.get(i));
  vector.delete();
  return list;
}

function lineSlot(element) {
  const write = attributeWriter(element);
  return (line) => write(line.visible ? {
    x1: line.x1, y1: line.y1, x2: line.x2, y2: line.y2,
    stroke: cssColour(line.borderColour), "stroke-width": line.borderWidth, display: "inline",
  } : {display: "none"});
}

// A shape's element: a circle is the largest circle that fits its box,
// centred in it; a rectangle covers exactly its box, its outline inside it.
function shapeAttributes(shape, module) {
  const stroke = cssColour(shape.borderColour);
  const fill = shape.fillStyle === module.solidFill ? cssColour(shape.fillColour) : "none";
  if (shape.shape === module.circleShape) {
    return ["circle", {
      cx: shape.left + shape.width / 2, cy: shape.top + shape.height / 2,
      r: Math.min(shape.width, shape.height) / 2,
      stroke, "stroke-width": shape.borderWidth, fill, display: "inline",
    }];
  }
  const w = shape.borderWidth;
  return ["rect", {
    x: shape.left + w / 2, y: shape.top + w / 2,
    width: Math.max(0, shape.width - w), height: Math.max(0, shape.height - w),
    stroke, "stroke-width": w, fill, display: "inline",
  }];
}

// A shape's place in the drawing, whose element follows the shape's kind.
function shapeSlot(parent, module) {
  let element = svgElement("rect", {display: "none"});
  let write = attributeWriter(element);
  parent.append(element);
  return (shape) => {
    if (!shape.visible) {
      write({display: "none"});
      return;
    }
    const [name, attributes] = shapeAttributes(shape, module);
    if (element.localName !== name) {
      const replacement = svgElement(name);
      element.replaceWith(replacement);
      element = replacement;
      write = attributeWriter(element);
    }
    write(attributes);
  };
}

// The web fonts hold only the characters the page itself shows; any other
// character, as in a typed name, comes from the device's fonts of that kind.
function fontFamilies(module) {
  return {
    [module.minchoFace]: `"Panel Mincho", serif`,
    [module.gothicFace]: `"Panel Gothic", sans-serif`,
  };
}

// A label's text box. Its style is compared with what was last written, as
// a style read back also gives colours in another notation than they were
// written in.
function labelSlot(span, module) {
  const families = fontFamilies(module);
  const writeStyle = changeWriter((property, value) => {
    span.style[property] = value;
  });
  return (label) => {
    const shown = label.visible && label.caption !== "";
    if (span.hidden === shown) span.hidden = !shown;
    if (!shown) return;
    if (span.textContent !== label.caption) span.textContent = label.caption;
    writeStyle({
      left: `${label.left}px`,
      top: `${label.top}px`,
      fontFamily: families[label.font.face] || families[module.gothicFace],
      fontSize: `${module.fontPixelSize(label.font.points)}px`,
      fontWeight: label.font.bold ? "bold" : "normal",
      color: cssColour(label.foreColour),
      background: label.backOpaque ? cssColour(label.backColour) : "",
    });
  };
}

// The kinds of item, as the module gives them.
function itemKind(item) {
  if ("x1" in item) return "line";
  return "shape" in item ? "shape" : "label";
}

// One element for each item, made from the first changes, which hold every
// item in paint order and whose count never changes. Lines and shapes go on
// the SVG under the letters until the first letter; those after it go on
// an SVG above the letters, as the eraser cursor does, with the selection's
// ring on top of all.
function overlayView(items, svg, labels, module) {
  const shows = new Map();
  const top = svgElement("svg", {width: svg.getAttribute("width"), height: svg.getAttribute("height"),
    viewBox: svg.getAttribute("viewBox")});
  let strokes = svg;
  for (const {name, item} of items) {
    const kind = itemKind(item);
    if (kind === "label") {
      const span = document.createElement("span");
      span.dataset.item = name;
      span.hidden = true;
      labels.append(span);
      shows.set(name, labelSlot(span, module));
      strokes = top;
    } else if (kind === "line") {
      const element = svgElement("line", {"stroke-linecap": "round", display: "none"});
      strokes.append(element);
      shows.set(name, lineSlot(element));
    } else {
      shows.set(name, shapeSlot(strokes, module));
    }
  }
  labels.append(top);
  const ring = svgElement("circle", {
    id: "selectionRing", r: module.selectionRingRadius, fill: "none", display: "none",
  });
  top.append(ring);
  const writeRing = attributeWriter(ring);
  return {
    show(changes, selection) {
      for (const {name, item} of changes) shows.get(name)(item);
      writeRing(selection ? {cx: selection.x, cy: selection.y, display: "inline"} : {display: "none"});
    },
  };
}

ranToItsEnd();
