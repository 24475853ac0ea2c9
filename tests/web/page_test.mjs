// The web page against the desktop window, in the machine's own Chromium:
// the same raster byte for byte, the same readouts and overlay items, after
// start-up and after drags of P by mouse and by touch; offline use; no
// request to another origin.
//   SITE_DIR=build-web/site DESKTOP_FIGURE_DUMP=.../desktop_figure_dump node --test page_test.mjs
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {pathToFileURL} from "node:url";
import {after, before, test} from "node:test";

import {launchChromium, openPage} from "./browser.mjs";
import {serveSite} from "./site_server.mjs";

const kWidth = 874;
const kHeight = 626;
const scratch = mkdtempSync(join(tmpdir(), "page-test-"));
let browser;
let server;

before(async () => {
  browser = await launchChromium();
  server = await serveSite(process.env.SITE_DIR);
});
after(async () => {
  await browser.close();
  await server.close();
  rmSync(scratch, {recursive: true, force: true});
});

// The desktop window after the same pointer session: its raster and its JSON.
function desktopFigure(events = []) {
  const rasterFile = join(scratch, "raster.rgba");
  const args = [rasterFile, ...events.flatMap(({kind, x, y}) => [kind, String(x), String(y)])];
  const json = execFileSync(process.env.DESKTOP_FIGURE_DUMP, args, {
    encoding: "utf8", env: {...process.env, QT_QPA_PLATFORM: "offscreen"},
  });
  return {raster: readFileSync(rasterFile), ...JSON.parse(json)};
}

// RGBA bytes of the page's raster canvas, or of a PNG decoded in the page.
async function imageBytes(page, png = null) {
  const base64 = await page.evaluate(async (pngBase64) => {
    let canvas = document.getElementById("raster");
    if (pngBase64) {
      const image = new Image();
      image.src = `data:image/png;base64,${pngBase64}`;
      await image.decode();
      canvas = new OffscreenCanvas(image.width, image.height);
      canvas.getContext("2d").drawImage(image, 0, 0);
    }
    const bytes = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }, png && png.toString("base64"));
  return Buffer.from(base64, "base64");
}

// What the page shows: its readout texts and the overlay items it drew.
async function pageFigure(page) {
  return page.evaluate(() => ({
    central: document.getElementById("Label5_0").textContent,
    inscribed: document.getElementById("Label5_1").textContent,
    items: window.shownItems,
  }));
}

// The page's items, with only the fields the desktop's dump lists.
function sameFieldsAs(expected, actual) {
  if (Array.isArray(expected)) return expected.map((item, i) => sameFieldsAs(item, actual?.[i]));
  return Object.fromEntries(Object.keys(expected).map((key) => [key, actual?.[key]]));
}

function firstDifference(actual, expected) {
  for (let i = 0; i < Math.min(actual.length, expected.length); ++i) {
    if (actual[i] !== expected[i]) {
      const pixel = i >> 2;
      return `first at x ${pixel % kWidth}, y ${Math.floor(pixel / kWidth)}`;
    }
  }
  return `lengths ${actual.length} and ${expected.length}`;
}

const kGroups = ["Line1", "Line2", "Line3", "Line4", "Line5", "Shape1", "Shape2", "Shape3",
  "Label2", "Label3"];

async function assertSameAsDesktop(page, desktop) {
  const raster = await imageBytes(page);
  assert.ok(raster.equals(desktop.raster), `raster differs: ${firstDifference(raster, desktop.raster)}`);
  const shown = await pageFigure(page);
  assert.deepEqual({central: shown.central, inscribed: shown.inscribed},
    {central: desktop.central, inscribed: desktop.inscribed});
  for (const group of kGroups) {
    assert.deepEqual(sameFieldsAs(desktop[group], shown.items[group]), desktop[group], group);
  }
}

// Where the drawing surface's pixel (0, 0) lies on the page.
async function surfaceOrigin(page) {
  return page.evaluate(() => {
    const box = document.getElementById("raster").getBoundingClientRect();
    return {x: box.left, y: box.top};
  });
}

// A drag from a point to places along the circle, in whole surface pixels,
// ending where the last move went.
function dragAlongCircle(start, angles, radius = 250) {
  const onCircle = (angle) => ({
    x: Math.round(425 + radius * Math.cos(angle * Math.PI / 180)),
    y: Math.round(325 - radius * Math.sin(angle * Math.PI / 180)),
  });
  const from = {x: Math.round(start.x), y: Math.round(start.y)};
  const moves = angles.map(onCircle);
  return [{kind: "down", ...from}, ...moves.map((at) => ({kind: "move", ...at})),
    {kind: "up", ...moves.at(-1)}];
}

function dragOfP(startup, angles) {
  return dragAlongCircle({x: startup.Line1[3].X1, y: startup.Line1[3].Y1}, angles);
}

// The screenshot of the drawing surface as 0xRRGGBB values at surface pixels.
async function surfaceScreenshot(page) {
  const origin = await surfaceOrigin(page);
  const shot = await page.screenshot({clip: {...origin, width: kWidth, height: kHeight}});
  const pixels = await imageBytes(page, shot);
  return (x, y) => {
    const i = (Math.round(y) * kWidth + Math.round(x)) * 4;
    return (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
  };
}

// Both web fonts, loaded: the page never falls back to the device's fonts.
async function assertFontsLoaded(page) {
  const faces = await page.evaluate(() => [...document.fonts].map((face) => `${face.family} ${face.status}`));
  assert.deepEqual(faces.sort(), ["Panel Gothic loaded", "Panel Mincho loaded"]);
}

async function withPage(options, body) {
  const requests = [];
  const {context, page} = await openPage(browser, `${server.origin}/`, options, requests);
  try {
    await body(page, context);
  } finally {
    await context.close();
  }
  for (const url of requests) {
    assert.ok(url.startsWith(`${server.origin}/`), `request left the page's origin: ${url}`);
  }
  return requests;
}

const kBlue = 0x0000FF;
const kBlack = 0x000000;
const kWhite = 0xFFFFFF;

test("start-up shows the desktop's raster, readouts and overlay items", async () => {
  const desktop = desktopFigure();
  await withPage({}, (page) => assertSameAsDesktop(page, desktop));
});

test("overlay items lie over the raster at the desktop's places", async () => {
  const desktop = desktopFigure();
  await withPage({}, async (page) => {
    const rgb = await surfaceScreenshot(page);
    const along = (line, t) => [line.X1 + (line.X2 - line.X1) * t, line.Y1 + (line.Y2 - line.Y1) * t];
    const places = [
      {name: "radius OA", at: along(desktop.Line1[0], 0.6), colour: kBlue},
      {name: "radius OB", at: along(desktop.Line1[1], 0.6), colour: kBlue},
      {name: "chord PA", at: along(desktop.Line1[3], 0.5), colour: kBlack},
      {name: "chord PB", at: along(desktop.Line1[4], 0.5), colour: kBlack},
      {name: "radius handle", colour: kBlue,
        at: [desktop.Shape3.Left + desktop.Shape3.Width / 2, desktop.Shape3.Top + desktop.Shape3.Height / 2]},
      {name: "circle's lowest point", colour: kBlack,
        at: [desktop.Shape2.Left + desktop.Shape2.Width / 2, desktop.Shape2.Top + desktop.Shape2.Height - 1]},
    ];
    for (const {name, at, colour} of places) assert.equal(rgb(...at), colour, name);
    // Each shown letter darkens the box that starts at its place; the hidden C does not.
    const darkPixels = (label) => {
      let dark = 0;
      for (let y = label.Top; y < label.Top + 29; ++y) {
        for (let x = label.Left; x < label.Left + 25; ++x) dark += rgb(x, y) === kBlack ? 1 : 0;
      }
      return dark;
    };
    for (const label of desktop.Label2) {
      const dark = darkPixels(label);
      assert.ok(label.Visible ? dark > 20 : dark === 0, `letter ${label.Caption}: ${dark} dark pixels`);
    }
    assert.equal(rgb(desktop.Label2[4].Left + 10, desktop.Label2[4].Top + 15), kWhite);
    // Each shown letter's box starts at its place, to the layout's 1/64 pixel;
    // parked letters are shown too, beyond the surface's edge.
    const boxes = await page.evaluate(() => Object.fromEntries(
      [...document.querySelectorAll("#labels > span")].map((span) => {
        const box = span.getBoundingClientRect();
        return [span.dataset.item, [box.left, box.top]];
      })));
    const origin = await surfaceOrigin(page);
    const expected = ["Label2", "Label3"].flatMap((group) => desktop[group]
      .map((label, i) => [`${group}(${i})`, label]).filter(([, label]) => label.Visible));
    assert.deepEqual(Object.keys(boxes).sort(), expected.map(([name]) => name).sort());
    for (const [name, label] of expected) {
      const [left, top] = boxes[name];
      assert.ok(Math.abs(left - origin.x - label.Left) <= 1 / 64 &&
        Math.abs(top - origin.y - label.Top) <= 1 / 64,
        `${name} at ${left - origin.x}, ${top - origin.y}, not ${label.Left}, ${label.Top}`);
    }
  });
});

// Mouse drags of P and of the radius handle, at the window's size and with
// the page scaled up to fit a window twice as large.
const kMouseDrags = [
  {name: "P at the window's size", scale: 1, drag: (startup) => dragOfP(startup, [120, 150, 175, 160])},
  {name: "P scaled twice", scale: 2, drag: (startup) => dragOfP(startup, [120, 150, 175, 160])},
  {name: "the radius handle", scale: 1, drag: (startup) => dragAlongCircle(
    {x: startup.Shape3.Left + 4, y: startup.Shape3.Top + 4}, [45, 40], 180)},
];

for (const {name, scale, drag} of kMouseDrags) {
  test(`a mouse drag of ${name} gives the desktop's raster and readouts`, async () => {
    const session = drag(desktopFigure());
    const desktop = desktopFigure(session);
    const viewport = {width: 1014 * scale, height: 700 * scale};
    await withPage({viewport}, async (page) => {
      const origin = await surfaceOrigin(page);
      const to = ({x, y}) => page.mouse.move(origin.x + x * scale, origin.y + y * scale);
      for (const event of session) {
        if (event.kind !== "up") await to(event);
        if (event.kind === "down") await page.mouse.down();
        if (event.kind === "up") await page.mouse.up();
      }
      await assertSameAsDesktop(page, desktop);
    });
  });
}

test("scaled up, every raster pixel is a solid square block of its colour", async () => {
  const scale = 2;
  await withPage({viewport: {width: 1014 * scale + 50, height: 700 * scale + 30}}, async (page) => {
    const raster = await imageBytes(page);
    await page.evaluate(() => {
      for (const id of ["overlay", "labels"]) document.getElementById(id).style.display = "none";
    });
    const origin = await surfaceOrigin(page);
    const shot = await page.screenshot({clip: {...origin, width: kWidth * scale, height: kHeight * scale}});
    const shown = await imageBytes(page, shot);
    let wrong = 0;
    for (let y = 0; y < kHeight * scale; ++y) {
      for (let x = 0; x < kWidth * scale; ++x) {
        const from = ((y >> 1) * kWidth + (x >> 1)) * 4;
        const at = (y * kWidth * scale + x) * 4;
        for (let c = 0; c < 3; ++c) wrong += shown[at + c] === raster[from + c] ? 0 : 1;
      }
    }
    assert.equal(wrong, 0, "screen bytes that differ from their raster pixel");
  });
});

test("a touch drag of P gives the desktop's raster and never scrolls or zooms", async () => {
  const session = dragOfP(desktopFigure(), [100, 70, 40, 20]);
  const desktop = desktopFigure(session);
  await withPage({hasTouch: true, isMobile: true}, async (page, context) => {
    const origin = await surfaceOrigin(page);
    const cdp = await context.newCDPSession(page);
    const types = {down: "touchStart", move: "touchMove", up: "touchEnd"};
    for (const {kind, x, y} of session) {
      await cdp.send("Input.dispatchTouchEvent", {
        type: types[kind], touchPoints: kind === "up" ? [] : [{x: origin.x + x, y: origin.y + y}],
      });
    }
    await assertSameAsDesktop(page, desktop);
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
  });
});

test("after one visit the page starts again with its server gone", async () => {
  const desktop = desktopFigure();
  const offline = await serveSite(process.env.SITE_DIR);
  const {context, page} = await openPage(browser, `${offline.origin}/`);
  try {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await offline.close();
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    await assertSameAsDesktop(page, desktop);
    await assertFontsLoaded(page);
  } finally {
    await context.close();
  }
});

test("opened from its folder, with no server, the page starts as the desktop does", async () => {
  const desktop = desktopFigure();
  const url = pathToFileURL(join(process.env.SITE_DIR, "index.html")).href;
  const {context, page} = await openPage(browser, url);
  try {
    await assertSameAsDesktop(page, desktop);
    await assertFontsLoaded(page);
  } finally {
    await context.close();
  }
});

test("every request stays on the page's origin and the fonts come from it", async () => {
  const requests = await withPage({}, async (page) => {
    await assertFontsLoaded(page);
  });
  for (const font of ["fonts/panel-gothic.woff", "fonts/panel-mincho.woff"]) {
    assert.ok(requests.includes(`${server.origin}/${font}`), `${font} among ${requests}`);
  }
});
