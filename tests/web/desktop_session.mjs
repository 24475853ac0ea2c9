// The desktop window as a session leaves it, for the browser tests to
// compare the page with: the sessions, as the page plays them and as the
// desktop's dump (desktop_figure_dump) takes them, and the comparisons.
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";

// The drawing surface's size in pixels.
export const kWidth = 874;
export const kHeight = 626;

// A key as the page's keyboard presses it ("p", "Shift+ArrowRight") and as Qt
// writes it ("P", "Shift+Right").
function qtKeys(keys) {
  return keys.split("+").map((key) => key.length === 1 ? key.toUpperCase() : key.replace(/^Arrow/, "")).join("+");
}

// A session's steps as the desktop's dump takes them.
function dumpArguments({kind, x, y, control, name, keys}) {
  if (kind === "click") return [kind, control];
  if (kind === "key") return [kind, qtKeys(keys)];
  if (kind === "print") return [kind, name];
  return [kind, String(x), String(y)];
}

// The desktop window after the same session: its raster and its JSON; under
// the locale LANG, a Japanese classroom's unless the test asks for another,
// as the browsers the tests start ask pages for Japanese, whatever the
// language of the machine that runs them. (The window's language follows
// the name alone; the locale need not be installed.)
export function desktopFigure(events = [], lang = "ja_JP.UTF-8") {
  const scratch = mkdtempSync(join(tmpdir(), "desktop-figure-"));
  const rasterFile = join(scratch, "raster.rgba");
  const args = [rasterFile, ...events.flatMap(dumpArguments)];
  const locale = {LANGUAGE: "", LC_ALL: "", LC_MESSAGES: "", LANG: lang};
  const json = execFileSync(process.env.DESKTOP_FIGURE_DUMP, args, {
    encoding: "utf8", env: {...process.env, QT_QPA_PLATFORM: "offscreen", ...locale},
  });
  const raster = readFileSync(rasterFile);
  rmSync(scratch, {recursive: true, force: true});
  return {raster, ...JSON.parse(json)};
}

// The page's items, with only the fields the desktop's dump lists.
export function sameFieldsAs(expected, actual) {
  if (Array.isArray(expected)) return expected.map((item, i) => sameFieldsAs(item, actual?.[i]));
  if (expected === null || typeof expected !== "object") return actual;
  return Object.fromEntries(Object.keys(expected).map((key) => [key, sameFieldsAs(expected[key], actual?.[key])]));
}

export function firstDifference(actual, expected) {
  for (let i = 0; i < Math.min(actual.length, expected.length); ++i) {
    if (actual[i] !== expected[i]) {
      const pixel = i >> 2;
      return `first at x ${pixel % kWidth}, y ${Math.floor(pixel / kWidth)}`;
    }
  }
  return `lengths ${actual.length} and ${expected.length}`;
}

// A place on a circle about the start-up centre, in whole surface pixels.
export function onCircle(angle, radius = 250) {
  return {
    x: Math.round(425 + radius * Math.cos(angle * Math.PI / 180)),
    y: Math.round(325 - radius * Math.sin(angle * Math.PI / 180)),
  };
}

// A drag from a point to places along the circle, in whole surface pixels,
// ending where the last move went.
export function dragAlongCircle(start, angles, radius = 250) {
  return drag({x: Math.round(start.x), y: Math.round(start.y)},
    ...angles.map((angle) => onCircle(angle, radius)));
}

// A press at the first point, moves to the others, the release at the last.
export function drag(from, ...moves) {
  return [{kind: "down", ...from}, ...moves.map((at) => ({kind: "move", ...at})),
    {kind: "up", ...moves.at(-1)}];
}

export const click = (...controls) => controls.map((control) => ({kind: "click", control}));
export const press = (...keys) => keys.map((keys) => ({kind: "key", keys}));

export function dragOfP(startup, angles) {
  return dragAlongCircle({x: startup.items.chordPA.x1, y: startup.items.chordPA.y1}, angles);
}
