"use strict";
// Draws the drawing area's retained items above the raster, in the desktop's
// order: grid, traces, circle, figure lines, straight lines, handle, letters,
// eraser cursor, and above them the ring of the keyboard's selection. Lines
// and shapes are SVG with smoothing off; letters are text boxes, with their
// background colour where it is opaque. Each item keeps its element for the
// page's life, and a drag step sets only what changed on it.
const kSvg = "http://www.w3.org/2000/svg";
const kCircleShape = 3;
const kSolidFill = 0;
// The desktop's ring round the keyboard's selection.
const kSelectionRingRadius = 14;
// The web fonts hold only the characters the page itself shows; any other
// character, as in a typed name, comes from the device's fonts of that kind.
const kFaces = {
  "ＭＳ Ｐ明朝": `"Panel Mincho", serif`,
  "ＭＳ Ｐゴシック": `"Panel Gothic", sans-serif`,
};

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
function shapeAttributes(shape) {
  const stroke = cssColour(shape.borderColour);
  const fill = shape.fillStyle === kSolidFill ? cssColour(shape.fillColour) : "none";
  if (shape.shape === kCircleShape) {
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
function shapeSlot(parent) {
  let element = svgElement("rect", {display: "none"});
  let write = attributeWriter(element);
  parent.append(element);
  return (shape) => {
    if (!shape.visible) {
      write({display: "none"});
      return;
    }
    const [name, attributes] = shapeAttributes(shape);
    if (element.localName !== name) {
      const replacement = svgElement(name);
      element.replaceWith(replacement);
      element = replacement;
      write = attributeWriter(element);
    }
    write(attributes);
  };
}

// A label's text box. Its style is compared with what was last written, as
// a style read back also gives colours in another notation than they were
// written in.
function labelSlot(span) {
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
      fontFamily: kFaces[label.font.face] || kFaces["ＭＳ Ｐゴシック"],
      fontSize: `${Math.round(label.font.points * 96 / 72)}px`,
      fontWeight: label.font.bold ? "bold" : "normal",
      color: cssColour(label.foreColour),
      background: label.backOpaque ? cssColour(label.backColour) : "",
    });
  };
}

const kFigureLines = ["radiusOA", "radiusOB", "diameterPC", "chordPA", "chordPB"];
const kFigureLetters = ["letterP", "letterA", "letterB", "letterO", "letterC"];

// The items' lines, shapes and labels in paint order, each with its own
// element, made for the items' count at start-up, which never changes. Each
// element belongs to one field of the items, and is shown again only when
// that field changed.
function overlayView(items, svg, labels) {
  // The items' shows under the field of the items that each shows.
  const shows = new Map();
  const add = (field, show) => shows.set(field, [...(shows.get(field) || []), show]);
  const line = (field, pick) => {
    const element = svgElement("line", {"stroke-linecap": "round", display: "none"});
    svg.append(element);
    const show = lineSlot(element);
    add(field, (all) => show(pick(all)));
  };
  const shape = (parent, field) => {
    const show = shapeSlot(parent);
    add(field, (all) => show(all[field]));
  };
  const label = (name, field, pick) => {
    const span = document.createElement("span");
    span.dataset.item = name;
    span.hidden = true;
    labels.append(span);
    const show = labelSlot(span);
    add(field, (all) => show(pick(all)));
  };
  items.gridRows.forEach((_, i) => line("gridRows", (all) => all.gridRows[i]));
  items.gridColumns.forEach((_, i) => line("gridColumns", (all) => all.gridColumns[i]));
  items.traces.forEach((_, k) => {
    line("traces", (all) => all.traces[k].chordPA);
    line("traces", (all) => all.traces[k].chordPB);
  });
  shape(svg, "circle");
  for (const name of kFigureLines) line(name, (all) => all[name]);
  items.straightLines.forEach((_, k) => line("straightLines", (all) => all.straightLines[k]));
  shape(svg, "radiusHandle");
  for (const name of kFigureLetters) label(name, name, (all) => all[name]);
  for (const part of ["letter", "digit"]) {
    items.traces.forEach((_, k) => label(`traces[${k}].${part}`, "traces", (all) => all.traces[k][part]));
  }
  label("nameLabel", "nameLabel", (all) => all.nameLabel);
  // The eraser cursor and the selection's ring lie above the letters.
  const top = svgElement("svg", {width: 874, height: 626, viewBox: "0 0 874 626"});
  labels.append(top);
  shape(top, "eraserCursor");
  const ring = svgElement("circle", {
    id: "selectionRing", r: kSelectionRingRadius, fill: "none", display: "none",
  });
  top.append(ring);
  const writeRing = attributeWriter(ring);
  return {
    show(all, changed, selection) {
      for (const field in changed) {
        for (const show of shows.get(field)) show(all);
      }
      writeRing(selection ? {cx: selection.x, cy: selection.y, display: "inline"} : {display: "none"});
    },
  };
}
