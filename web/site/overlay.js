"use strict";
// Draws the drawing area's retained items above the raster, in the desktop's
// order: grid, traces, circle, figure lines, straight lines, handle, letters,
// eraser cursor. Lines and shapes are SVG with smoothing off; letters are
// text boxes, with their background colour where it is opaque.
const kSvg = "http://www.w3.org/2000/svg";
const kCircleShape = 3;
const kSolidFill = 0;
// The web fonts hold only the characters the page itself shows; any other
// character, as in a typed name, comes from the device's fonts of that kind.
const kFaces = {
  "ＭＳ Ｐ明朝": `"Panel Mincho", serif`,
  "ＭＳ Ｐゴシック": `"Panel Gothic", sans-serif`,
};

function cssColour(rgb) {
  return "#" + (rgb & 0xFFFFFF).toString(16).padStart(6, "0");
}

function svgElement(name, attributes) {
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

function lineElements(lines) {
  return lines.filter((line) => line.visible).map((line) => svgElement("line", {
    x1: line.x1, y1: line.y1, x2: line.x2, y2: line.y2,
    stroke: cssColour(line.borderColor), "stroke-width": line.borderWidth,
    "stroke-linecap": "round",
  }));
}

function shapeElements(shape) {
  if (!shape.visible) return [];
  const border = cssColour(shape.borderColor);
  const fill = shape.fillStyle === kSolidFill ? cssColour(shape.fillColor) : "none";
  if (shape.shape === kCircleShape) {
    // The largest circle that fits the box, centred in it.
    return [svgElement("circle", {
      cx: shape.left + shape.width / 2, cy: shape.top + shape.height / 2,
      r: Math.min(shape.width, shape.height) / 2,
      stroke: border, "stroke-width": shape.borderWidth, fill,
    })];
  }
  // A rectangle covers exactly its box, its outline inside it.
  const w = shape.borderWidth;
  return [svgElement("rect", {
    x: shape.left + w / 2, y: shape.top + w / 2,
    width: Math.max(0, shape.width - w), height: Math.max(0, shape.height - w),
    stroke: border, "stroke-width": w, fill,
  })];
}

function labelElement(label) {
  const span = document.createElement("span");
  span.dataset.item = label.name;
  span.textContent = label.caption;
  span.style.left = `${label.left}px`;
  span.style.top = `${label.top}px`;
  span.style.fontFamily = kFaces[label.font.face] || kFaces["ＭＳ Ｐゴシック"];
  span.style.fontSize = `${Math.round(label.font.points * 96 / 72)}px`;
  span.style.fontWeight = label.font.bold ? "bold" : "normal";
  span.style.color = cssColour(label.foreColor);
  if (label.backOpaque) span.style.background = cssColour(label.backColor);
  return span;
}

// The figure's items as plain objects and arrays.
function plainItems(items) {
  for (const group of ["gridRows", "gridColumns", "straightLines", "traces"]) {
    items[group] = listOf(items[group]);
  }
  return items;
}

const kFigureLines = ["radiusOA", "radiusOB", "diameterPC", "chordPA", "chordPB"];
const kFigureLetters = ["letterP", "letterA", "letterB", "letterO", "letterC"];

function drawOverlayItems(items, svg, labels) {
  const traceChords = items.traces.flatMap((trace) => [trace.chordPA, trace.chordPB]);
  svg.replaceChildren(
    ...lineElements(items.gridRows), ...lineElements(items.gridColumns),
    ...lineElements(traceChords), ...shapeElements(items.circle),
    ...lineElements(kFigureLines.map((name) => items[name])),
    ...lineElements(items.straightLines), ...shapeElements(items.radiusHandle));
  const traceLabels = (part) => items.traces.map((trace, k) => ({...trace[part], name: `traces[${k}].${part}`}));
  const shown = [...kFigureLetters.map((name) => ({...items[name], name})),
    ...traceLabels("letter"), ...traceLabels("digit"), {...items.nameLabel, name: "nameLabel"}]
    .filter((label) => label.visible && label.caption !== "");
  labels.replaceChildren(...shown.map(labelElement));
  // The eraser cursor lies above the letters.
  const cursor = shapeElements(items.eraserCursor);
  if (cursor.length) {
    const top = svgElement("svg", {width: 874, height: 626, viewBox: "0 0 874 626"});
    top.append(...cursor);
    labels.append(top);
  }
}
