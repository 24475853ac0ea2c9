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
  return lines.filter((line) => line.Visible).map((line) => svgElement("line", {
    x1: line.X1, y1: line.Y1, x2: line.X2, y2: line.Y2,
    stroke: cssColour(line.BorderColor), "stroke-width": line.BorderWidth,
    "stroke-linecap": "round",
  }));
}

function shapeElements(shape) {
  if (!shape.Visible) return [];
  const border = cssColour(shape.BorderColor);
  const fill = shape.FillStyle === kSolidFill ? cssColour(shape.FillColor) : "none";
  if (shape.Shape === kCircleShape) {
    // The largest circle that fits the box, centred in it.
    return [svgElement("circle", {
      cx: shape.Left + shape.Width / 2, cy: shape.Top + shape.Height / 2,
      r: Math.min(shape.Width, shape.Height) / 2,
      stroke: border, "stroke-width": shape.BorderWidth, fill,
    })];
  }
  // A rectangle covers exactly its box, its outline inside it.
  const w = shape.BorderWidth;
  return [svgElement("rect", {
    x: shape.Left + w / 2, y: shape.Top + w / 2,
    width: Math.max(0, shape.Width - w), height: Math.max(0, shape.Height - w),
    stroke: border, "stroke-width": w, fill,
  })];
}

function labelElement(label) {
  const span = document.createElement("span");
  span.dataset.item = label.name;
  span.textContent = label.Caption;
  span.style.left = `${label.Left}px`;
  span.style.top = `${label.Top}px`;
  span.style.fontFamily = kFaces[label.font.face] || kFaces["ＭＳ Ｐゴシック"];
  span.style.fontSize = `${Math.round(label.font.points * 96 / 72)}px`;
  span.style.fontWeight = label.font.bold ? "bold" : "normal";
  span.style.color = cssColour(label.ForeColor);
  if (label.BackOpaque) span.style.background = cssColour(label.BackColor);
  return span;
}

// The figure's items as plain objects and arrays.
function plainItems(items) {
  for (const group of ["Line1", "Line2", "Line3", "Line4", "Line5", "Label2", "Label3"]) {
    items[group] = listOf(items[group]);
  }
  return items;
}

function drawOverlayItems(items, svg, labels) {
  svg.replaceChildren(
    ...lineElements(items.Line2), ...lineElements(items.Line3), ...lineElements(items.Line5),
    ...shapeElements(items.Shape2), ...lineElements(items.Line1), ...lineElements(items.Line4),
    ...shapeElements(items.Shape3));
  const named = (group) => items[group].map((label, i) => ({...label, name: `${group}(${i})`}));
  const shown = [...named("Label2"), ...named("Label3"), {...items.Label7, name: "Label7"}]
    .filter((label) => label.Visible && label.Caption !== "");
  labels.replaceChildren(...shown.map(labelElement));
  // The eraser cursor lies above the letters.
  const cursor = shapeElements(items.Shape1);
  if (cursor.length) {
    const top = svgElement("svg", {width: 874, height: 626, viewBox: "0 0 874 626"});
    top.append(...cursor);
    labels.append(top);
  }
}
