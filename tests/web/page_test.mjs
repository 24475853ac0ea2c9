// The web page against the desktop window, in the machine's own Chromium:
// the same raster byte for byte, the same panel and overlay items, after
// start-up, after drags of P by mouse and by touch and after lessons with the
// panel's tools; the print flow up to the browser's print; offline use; no
// request to another origin.
//   SITE_DIR=build-web/site DESKTOP_FIGURE_DUMP=.../desktop_figure_dump node --test page_test.mjs
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {pathToFileURL} from "node:url";
import {after, before, test} from "node:test";

import {kWindowSize, launchChromium, openPage} from "./browser.mjs";
import {serveSite} from "./site_server.mjs";

const kWidth = 874;
const kHeight = 626;
const scratch = mkdtempSync(join(tmpdir(), "page-test-"));
let browser;
let server;
// The desktop window as it starts, which several tests compare with and
// whose places the drags start from.
let startup;

before(async () => {
  browser = await launchChromium();
  server = await serveSite(process.env.SITE_DIR);
  startup = desktopFigure();
});
after(async () => {
  await browser.close();
  await server.close();
  rmSync(scratch, {recursive: true, force: true});
});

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
// the locale LANG, where given.
function desktopFigure(events = [], lang = null) {
  const rasterFile = join(scratch, "raster.rgba");
  const args = [rasterFile, ...events.flatMap(dumpArguments)];
  const locale = lang ? {LANGUAGE: "", LC_ALL: "", LC_MESSAGES: "", LANG: lang} : {};
  const json = execFileSync(process.env.DESKTOP_FIGURE_DUMP, args, {
    encoding: "utf8", env: {...process.env, QT_QPA_PLATFORM: "offscreen", ...locale},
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

// What the page shows: its caption, the overlay items it drew and, for each
// panel control the desktop lists, what the page's control shows of it.
async function pageFigure(page, controls) {
  return page.evaluate((ids) => {
    const panel = {};
    for (const id of ids) {
      const element = document.getElementById(id);
      const box = element instanceof HTMLInputElement ? element.parentElement : element;
      panel[id] = {
        enabled: !element.disabled,
        visible: getComputedStyle(box).display !== "none",
        caption: box.innerText,
      };
      if (element instanceof HTMLInputElement) panel[id].checked = element.checked;
      if (element instanceof HTMLButtonElement) {
        panel[id].bold = Number(getComputedStyle(element).fontWeight) >= 700;
      }
    }
    const name = document.querySelector('#labels > [data-item="nameLabel"]');
    return {title: document.title, name: name ? name.textContent : "", panel, items: window.shownItems};
  }, controls);
}

// The page's items, with only the fields the desktop's dump lists.
function sameFieldsAs(expected, actual) {
  if (Array.isArray(expected)) return expected.map((item, i) => sameFieldsAs(item, actual?.[i]));
  if (expected === null || typeof expected !== "object") return actual;
  return Object.fromEntries(Object.keys(expected).map((key) => [key, sameFieldsAs(expected[key], actual?.[key])]));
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

// The page shows the desktop's raster, panel and items, but for the items
// named in `except`.
async function assertSameAsDesktop(page, desktop, except = []) {
  const raster = await imageBytes(page);
  assert.ok(raster.equals(desktop.raster), `raster differs: ${firstDifference(raster, desktop.raster)}`);
  const shown = await pageFigure(page, Object.keys(desktop.panel));
  assert.deepEqual({title: shown.title, name: shown.name}, {title: desktop.title, name: desktop.name});
  assert.deepEqual(shown.panel, desktop.panel);
  for (const [name, item] of Object.entries(desktop.items)) {
    if (!except.includes(name)) assert.deepEqual(sameFieldsAs(item, shown.items[name]), item, name);
  }
}

// Where the drawing surface's pixel (0, 0) lies on the page.
async function surfaceOrigin(page) {
  return page.evaluate(() => {
    const box = document.getElementById("raster").getBoundingClientRect();
    return {x: box.left, y: box.top};
  });
}

// A place on a circle about the start-up centre, in whole surface pixels.
function onCircle(angle, radius = 250) {
  return {
    x: Math.round(425 + radius * Math.cos(angle * Math.PI / 180)),
    y: Math.round(325 - radius * Math.sin(angle * Math.PI / 180)),
  };
}

// A drag from a point to places along the circle, in whole surface pixels,
// ending where the last move went.
function dragAlongCircle(start, angles, radius = 250) {
  return drag({x: Math.round(start.x), y: Math.round(start.y)},
    ...angles.map((angle) => onCircle(angle, radius)));
}

// A press at the first point, moves to the others, the release at the last.
function drag(from, ...moves) {
  return [{kind: "down", ...from}, ...moves.map((at) => ({kind: "move", ...at})),
    {kind: "up", ...moves.at(-1)}];
}

const click = (...controls) => controls.map((control) => ({kind: "click", control}));
const press = (...keys) => keys.map((keys) => ({kind: "key", keys}));

function dragOfP(startup, angles) {
  return dragAlongCircle({x: startup.items.chordPA.x1, y: startup.items.chordPA.y1}, angles);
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

test("start-up shows the desktop's raster, panel and overlay items", async () => {
  await withPage({}, (page) => assertSameAsDesktop(page, startup));
});

test("overlay items lie over the raster at the desktop's places", async () => {
  await withPage({}, async (page) => {
    const rgb = await surfaceScreenshot(page);
    const {radiusHandle: handle, circle} = startup.items;
    const along = (line, t) => [line.x1 + (line.x2 - line.x1) * t, line.y1 + (line.y2 - line.y1) * t];
    const places = [
      {name: "radius OA", at: along(startup.items.radiusOA, 0.6), colour: kBlue},
      {name: "radius OB", at: along(startup.items.radiusOB, 0.6), colour: kBlue},
      {name: "chord PA", at: along(startup.items.chordPA, 0.5), colour: kBlack},
      {name: "chord PB", at: along(startup.items.chordPB, 0.5), colour: kBlack},
      {name: "radius handle", colour: kBlue,
        at: [handle.left + handle.width / 2, handle.top + handle.height / 2]},
      {name: "circle's lowest point", colour: kBlack,
        at: [circle.left + circle.width / 2, circle.top + circle.height - 1]},
    ];
    for (const {name, at, colour} of places) assert.equal(rgb(...at), colour, name);
    // Each shown letter darkens the box that starts at its place; the hidden C does not.
    const darkPixels = (label) => {
      let dark = 0;
      for (let y = label.top; y < label.top + 29; ++y) {
        for (let x = label.left; x < label.left + 25; ++x) dark += rgb(x, y) === kBlack ? 1 : 0;
      }
      return dark;
    };
    const letters = ["letterP", "letterA", "letterB", "letterO", "letterC"];
    for (const name of letters) {
      const label = startup.items[name];
      const dark = darkPixels(label);
      assert.ok(label.visible ? dark > 20 : dark === 0, `letter ${label.caption}: ${dark} dark pixels`);
    }
    assert.equal(rgb(startup.items.letterC.left + 10, startup.items.letterC.top + 15), kWhite);
    // Each shown letter's box starts at its place, to the layout's 1/64 pixel;
    // parked letters are shown too, beyond the surface's edge.
    const boxes = await page.evaluate(() => Object.fromEntries(
      [...document.querySelectorAll("#labels > span:not([hidden])")].map((span) => {
        const box = span.getBoundingClientRect();
        return [span.dataset.item, [box.left, box.top]];
      })));
    const origin = await surfaceOrigin(page);
    const traceLabels = Object.entries(startup.items).filter(([name]) => /^traces\[\d+\]\.(letter|digit)$/.test(name));
    const expected = [...letters.map((name) => [name, startup.items[name]]), ...traceLabels]
      .filter(([, label]) => label.visible);
    assert.deepEqual(Object.keys(boxes).sort(), expected.map(([name]) => name).sort());
    for (const [name, label] of expected) {
      const [left, top] = boxes[name];
      assert.ok(Math.abs(left - origin.x - label.left) <= 1 / 64 &&
        Math.abs(top - origin.y - label.top) <= 1 / 64,
        `${name} at ${left - origin.x}, ${top - origin.y}, not ${label.left}, ${label.top}`);
    }
  });
});

// Mouse drags of P and of the radius handle, at the window's size and with
// the page scaled up to fit a window twice as large.
const kMouseDrags = [
  {name: "P at the window's size", scale: 1, session: (startup) => dragOfP(startup, [120, 150, 175, 160])},
  {name: "P scaled twice", scale: 2, session: (startup) => dragOfP(startup, [120, 150, 175, 160])},
  {name: "the radius handle", scale: 1, session: (startup) => dragAlongCircle(
    {x: startup.items.radiusHandle.left + 4, y: startup.items.radiusHandle.top + 4}, [45, 40], 180)},
];

// Plays a session on the page as the user would: the mouse on the drawing
// surface, which the page shows at `scale`, clicks on the panel's controls,
// the name typed at the print prompt, keys on what has the focus.
async function playSession(page, session, scale = 1) {
  const origin = await surfaceOrigin(page);
  const to = ({x, y}) => page.mouse.move(origin.x + x * scale, origin.y + y * scale);
  for (const event of session) {
    if (event.kind === "click") await page.click(`#${event.control}`);
    if (event.kind === "print") await answerPrompt(page, event.name, "OK");
    if (event.kind === "key") await page.keyboard.press(event.keys);
    if (event.kind === "down" || event.kind === "move") await to(event);
    if (event.kind === "down") await page.mouse.down();
    if (event.kind === "up") await page.mouse.up();
  }
}

// Clicks the print button and answers its prompt with a name and a button.
async function answerPrompt(page, name, button) {
  await page.click("#printButton");
  await page.fill("#namePromptText", name);
  await page.click(`#namePrompt button:text-is("${button}")`);
}

for (const {name, scale, session} of kMouseDrags) {
  test(`a mouse drag of ${name} gives the desktop's raster and readouts`, async () => {
    const events = session(startup);
    const desktop = desktopFigure(events);
    const viewport = {width: kWindowSize.width * scale, height: kWindowSize.height * scale};
    await withPage({viewport}, async (page) => {
      await playSession(page, events, scale);
      await assertSameAsDesktop(page, desktop);
    });
  });
}

// Lessons with the panel's tools, each played on the page and on the desktop.
const kLessons = [
  {name: "the memo pen in two colours and the eraser", session: [
    ...click("memoButton"), ...drag({x: 100, y: 60}, {x: 200, y: 80}, {x: 300, y: 70}),
    ...click("thickPenGreen"), ...drag({x: 120, y: 600}, {x: 380, y: 590}),
    ...click("thinEraser"), ...drag({x: 150, y: 50}, {x: 250, y: 100})]},
  {name: "two straight lines, the first one's box then unticked", session: [
    ...click("lineButton", "lineColourBlue"), ...drag({x: 60, y: 80}, {x: 300, y: 200}, {x: 700, y: 500}),
    ...click("lineColourGreen"), ...drag({x: 800, y: 40}, {x: 500, y: 600}), ...click("lineSlot1")]},
  {name: "traces left and the newest erased", session: [
    ...dragAlongCircle(onCircle(110), [130, 150]), ...click("leaveTraceButton"),
    ...dragAlongCircle(onCircle(150), [170, 185]), ...click("leaveTraceButton", "leaveTraceButton", "eraseTraceButton")]},
  {name: "the grid, the readouts, the auxiliary line, the arc band and nonClear", session: [
    ...click("gridButton", "centralBox", "inscribedBox", "auxiliaryLineBox", "arcBandBox", "keepMarksBox"),
    ...dragAlongCircle(onCircle(110), [90, 60])]},
  {name: "reset in memo mode with the grid and the auxiliary line shown", session: [
    ...click("memoButton"), ...drag({x: 100, y: 60}, {x: 300, y: 90}),
    ...click("gridButton", "auxiliaryLineBox", "inscribedBox", "resetButton")]},
];

for (const {name, session} of kLessons) {
  test(`${name}: the page shows what the desktop shows`, async () => {
    const desktop = desktopFigure(session);
    await withPage({}, async (page) => {
      await playSession(page, session);
      await assertSameAsDesktop(page, desktop);
    });
  });
}

test("scaled up, every raster pixel is a solid square block of its colour", async () => {
  const scale = 2;
  const viewport = {width: kWindowSize.width * scale + 50, height: kWindowSize.height * scale + 30};
  await withPage({viewport}, async (page) => {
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
  const session = dragOfP(startup, [100, 70, 40, 20]);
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
  const offline = await serveSite(process.env.SITE_DIR);
  const {context, page} = await openPage(browser, `${offline.origin}/`);
  try {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await offline.close();
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    await assertSameAsDesktop(page, startup);
    await assertFontsLoaded(page);
  } finally {
    await context.close();
  }
});

test("opened from its folder, with no server, the page starts as the desktop does", async () => {
  const url = pathToFileURL(join(process.env.SITE_DIR, "index.html")).href;
  const {context, page} = await openPage(browser, url);
  try {
    await assertSameAsDesktop(page, startup);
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

// The browser's print and close, recorded instead of run: for each print,
// the name the page shows then and whether the prompt is still open.
async function recordPrintAndClose(page) {
  await page.evaluate(() => {
    window.printed = [];
    window.closeCalls = 0;
    window.print = () => window.printed.push({
      name: document.querySelector('#labels > [data-item="nameLabel"]')?.textContent ?? "",
      promptOpen: document.getElementById("namePrompt").open,
    });
    window.close = () => ++window.closeCalls;
  });
}

const kMemoStroke = [...click("memoButton"), ...drag({x: 100, y: 60}, {x: 300, y: 90}), ...click("memoButton")];

test("print asks for the name as the desktop does, then prints the page with it", async () => {
  const name = "山田 花子";
  // A reset after the print clears the raster back to the printed marks.
  const after = [...dragAlongCircle(onCircle(110), [140, 170]), ...click("resetButton")];
  const desktop = desktopFigure([...kMemoStroke, {kind: "print", name}, ...after]);
  await withPage({}, async (page) => {
    await recordPrintAndClose(page);
    await playSession(page, kMemoStroke);
    await page.click("#printButton");
    const prompt = await page.evaluate(() => ({
      modal: document.getElementById("namePrompt").matches(":modal"),
      title: document.getElementById("namePromptTitle").innerText,
      message: document.getElementById("namePromptMessage").innerText,
      buttons: [...document.querySelectorAll("#namePrompt button")].map((button) => button.innerText),
      text: document.getElementById("namePromptText").value,
      focused: document.activeElement.id,
    }));
    assert.deepEqual(prompt, {
      modal: true, title: desktop.prompt.title, message: desktop.prompt.message.replace(/\r/g, "\n"),
      buttons: desktop.prompt.buttons, text: "", focused: "namePromptText",
    });
    await page.fill("#namePromptText", name);
    await page.click('#namePrompt button:text-is("OK")');
    // The dialog reports its answer in a task of its own.
    await page.waitForFunction(() => window.printed.length > 0, null, {timeout: 5000});
    assert.deepEqual(await page.evaluate(() => window.printed), [{name: desktop.name, promptOpen: false}]);
    // On paper the name is black, the page one landscape sheet.
    await page.emulateMedia({media: "print"});
    assert.equal(await page.evaluate(() => getComputedStyle(
      document.querySelector('#labels > [data-item="nameLabel"]')).color), "rgb(0, 0, 0)");
    const pdf = (await page.pdf({preferCSSPageSize: true})).toString("latin1");
    assert.equal(pdf.match(/\/Type\s*\/Page\b/g).length, 1, "pages");
    const [, width, height] = pdf.match(/\/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)/).map(Number);
    assert.ok(width > height, `a ${width} x ${height} page`);
    await page.emulateMedia({media: "screen"});
    await playSession(page, after);
    await assertSameAsDesktop(page, desktop);
  });
});

// The name's letters lie over the memo ink as the desktop's do: only the
// letters cover it, not a box around them.
test("the printed name leaves the memo ink around its letters visible", async () => {
  const inkUnderName = [...click("memoButton"), ...drag({x: 2, y: 12}, {x: 300, y: 20}), ...click("memoButton")];
  await withPage({}, async (page) => {
    await recordPrintAndClose(page);
    await playSession(page, inkUnderName);
    await answerPrompt(page, "山田 花子", "OK");
    await page.waitForFunction(() => window.printed.length > 0, null, {timeout: 5000});
    const box = await page.evaluate(() => {
      const name = document.querySelector('#labels > [data-item="nameLabel"]').getBoundingClientRect();
      const surface = document.getElementById("raster").getBoundingClientRect();
      return {left: name.left - surface.left, top: name.top - surface.top,
        right: name.right - surface.left, bottom: name.bottom - surface.top};
    });
    const raster = await imageBytes(page);
    const rgb = await surfaceScreenshot(page);
    let ink = 0;
    let shown = 0;
    for (let y = Math.floor(box.top); y < Math.ceil(box.bottom); ++y) {
      for (let x = Math.floor(box.left); x < Math.ceil(box.right); ++x) {
        const i = (y * kWidth + x) * 4;
        const pixel = (raster[i] << 16) | (raster[i + 1] << 8) | raster[i + 2];
        if (pixel === kWhite) continue;
        ++ink;
        shown += rgb(x, y) === pixel ? 1 : 0;
      }
    }
    assert.ok(ink > 20, `${ink} ink pixels under the name`);
    assert.ok(shown > ink / 2, `${shown} of ${ink} ink pixels under the name shown`);
  });
});

// A prompt answered without a name prints nothing and changes nothing: the
// reset after it finds no printed marks to restore.
const kNoNames = [
  {name: "cancelled", answer: (page) => answerPrompt(page, "山田", "キャンセル")},
  {name: "closed with Escape", answer: async (page) => {
    await page.click("#printButton");
    await page.fill("#namePromptText", "山田");
    await page.keyboard.press("Escape");
  }},
  {name: "confirmed empty", answer: (page) => answerPrompt(page, "", "OK")},
];

for (const {name, answer} of kNoNames) {
  test(`a name prompt ${name} prints nothing and changes nothing`, async () => {
    const desktop = desktopFigure([...kMemoStroke, ...click("resetButton")]);
    await withPage({}, async (page) => {
      await recordPrintAndClose(page);
      await playSession(page, kMemoStroke);
      await answer(page);
      await playSession(page, click("resetButton"));
      await assertSameAsDesktop(page, desktop);
      assert.deepEqual(await page.evaluate(() => [window.printed, document.getElementById("namePrompt").open]),
        [[], false]);
    });
  });
}

test("終了 asks the browser to close the page and changes nothing else", async () => {
  const desktop = desktopFigure(click("quitButton"));
  await withPage({}, async (page) => {
    await recordPrintAndClose(page);
    await playSession(page, click("quitButton"));
    assert.equal(await page.evaluate(() => window.closeCalls), 1);
    await assertSameAsDesktop(page, desktop);
  });
});

const kFocusOrange = "rgb(255, 102, 0)";

async function focusRing(page, selector) {
  return page.evaluate((selector) => {
    const style = getComputedStyle(document.querySelector(selector));
    return `${style.outlineStyle} ${style.outlineColor}`;
  }, selector);
}

test("Tab visits the list of keys, the panel in the desktop's order, then the drawing area", async () => {
  await withPage({}, async (page) => {
    // The first stop shows while it has the focus and opens the list of keys.
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => getComputedStyle(document.activeElement).clipPath), "none");
    await page.keyboard.press("Enter");
    assert.ok(await page.evaluate(() => document.getElementById("keyHelp").open));
    await page.keyboard.press("Escape");
    assert.ok(!await page.evaluate(() => document.getElementById("keyHelp").open));
    const {order, controls} = startup.accessible;
    const enabled = order.filter((id) => ["button", "checkBox", "option"].includes(controls[id].role) &&
      startup.panel[id].enabled && startup.panel[id].visible);
    const stops = ["keyHelpButton", ...enabled, "drawingArea"];
    // One Tab more than there are stops ends a round that never comes to the drawing area.
    const visited = [await page.evaluate(() => document.activeElement.id)];
    while (visited.length <= stops.length && visited.at(-1) !== "drawingArea") {
      await page.keyboard.press("Tab");
      visited.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(visited, stops);
    assert.equal(await focusRing(page, "#drawingArea"), `solid ${kFocusOrange}`);
    // A click of the pointer shows no ring.
    await page.click("#gridButton");
    assert.equal(await page.evaluate(() => document.activeElement.id), "gridButton");
    assert.match(await focusRing(page, "#gridButton"), /^none /);
  });
});

const kKeySessions = [
  {name: "P by 1° ten times, then by 10°", selected: "P",
    keys: ["p", ...Array(10).fill("ArrowRight"), "Shift+ArrowRight"]},
  {name: "A clockwise across 0° and the radius in", selected: "handle",
    keys: ["a", ...Array(23).fill("Shift+ArrowDown"), "r", "Shift+ArrowLeft", "ArrowDown"]},
];

for (const {name, selected, keys} of kKeySessions) {
  test(`keys on the drawing area, ${name}, move the figure as the desktop's do`, async () => {
    const session = press(...keys);
    const desktop = desktopFigure(session);
    await withPage({}, async (page) => {
      // The drawing area is the last stop.
      await page.keyboard.press("Shift+Tab");
      await playSession(page, session);
      await assertSameAsDesktop(page, desktop);
      const {chordPA, radiusHandle: handle} = desktop.items;
      const place = selected === "P" ? {x: chordPA.x1, y: chordPA.y1}
        : {x: handle.left + handle.width / 2, y: handle.top + handle.height / 2};
      const ring = await page.evaluate(() => {
        const circle = document.getElementById("selectionRing");
        return {x: Number(circle.getAttribute("cx")), y: Number(circle.getAttribute("cy")),
          shown: getComputedStyle(circle).display !== "none", colour: getComputedStyle(circle).stroke};
      });
      assert.ok(ring.shown && ring.colour === kFocusOrange, JSON.stringify(ring));
      assert.ok(Math.abs(ring.x - place.x) < 1e-3 && Math.abs(ring.y - place.y) < 1e-3,
        `ring at ${ring.x}, ${ring.y}, not ${place.x}, ${place.y}`);
    });
  });
}

// Each documented shortcut clicks its button once, as the desktop's click.
const kShortcuts = [
  {keys: "Alt+g", control: "gridButton"},
  {keys: "Alt+t", control: "leaveTraceButton"},
  {keys: "Alt+t", control: "leaveTraceButton"},
  {keys: "Alt+Shift+T", control: "eraseTraceButton"},
  {keys: "Alt+m", control: "memoButton"},
  {keys: "Alt+l", control: "lineButton"},
  {keys: "Alt+n", control: "resetButton"},
];

test("each shortcut acts once, as a click of its button on the desktop", async () => {
  await withPage({}, async (page) => {
    await recordPrintAndClose(page);
    const clicked = [];
    for (const {keys, control} of kShortcuts) {
      clicked.push(control);
      await page.keyboard.press(keys);
      await assertSameAsDesktop(page, desktopFigure(click(...clicked)));
    }
    for (const keys of ["Alt+p", "Control+p"]) {
      await page.keyboard.press(keys);
      assert.ok(await page.evaluate(() => document.getElementById("namePrompt").open), keys);
      // A shortcut in the open prompt is the prompt's.
      await page.keyboard.press("Alt+g");
      await page.keyboard.press("Escape");
    }
    await page.keyboard.press("Alt+q");
    assert.deepEqual(await page.evaluate(() => [window.printed, window.closeCalls]), [[], 1]);
    await assertSameAsDesktop(page, desktopFigure(click(...clicked)));
    assert.equal(await page.getAttribute("#printButton", "aria-keyshortcuts"), "Alt+P Control+P");
  });
});

// A lesson as a teacher leaves it at its end: two straight lines, two
// traces, a dragged figure, the grid and, as a drag of the figure wipes it,
// memo ink last.
const kTaughtLesson = [
  ...click("lineButton"), ...drag({x: 60, y: 100}, {x: 780, y: 520}), ...drag({x: 700, y: 60}, {x: 160, y: 600}),
  ...click("lineButton"), ...dragAlongCircle(onCircle(110), [125, 140]), ...click("leaveTraceButton"),
  ...dragAlongCircle(onCircle(140), [155, 170]), ...click("leaveTraceButton"),
  ...dragAlongCircle(onCircle(220), [235, 250]), ...click("gridButton", "memoButton"),
  ...drag({x: 100, y: 560}, {x: 260, y: 580}, {x: 420, y: 600}), ...drag({x: 600, y: 80}, {x: 820, y: 300}),
  ...click("memoButton"),
];

// The drawing area's pixels on the screen, raster and overlay, inside its
// frame, which the keyboard's focus ring may take. Chromium's repaint of the
// part of the overlay that changed can set a few pixels of the lines and the
// circle, drawn without smoothing, other than a paint of all of it does
// (after any change, a drag as well), so the shot is of the overlay painted
// whole.
async function drawingAreaShot(page) {
  await page.evaluate(() => new Promise((painted) => {
    const layers = [document.getElementById("overlay"), document.getElementById("labels")];
    const afterTwoFrames = (then) => requestAnimationFrame(() => requestAnimationFrame(then));
    for (const layer of layers) layer.style.visibility = "hidden";
    afterTwoFrames(() => {
      for (const layer of layers) layer.style.visibility = "";
      afterTwoFrames(painted);
    });
  }));
  const origin = await surfaceOrigin(page);
  return page.screenshot({clip: {...origin, width: kWidth, height: kHeight}});
}

// 初期画面 pressed at the end of the lesson, without moving the focus; `undo`
// must then bring the lesson back as the screen showed it and `redo` the
// reset again, each as the desktop shows it, and a screen reader hear the
// figure as the desktop describes it then.
let taughtOnTheDesktop = null;

async function assertResetTakenBackAndBroughtAgain(page, undo, redo) {
  taughtOnTheDesktop ??= {
    lesson: desktopFigure(kTaughtLesson), reset: desktopFigure([...kTaughtLesson, ...click("resetButton")]),
  };
  const {lesson, reset} = taughtOnTheDesktop;
  const heard = (desktop) => page.waitForFunction(
    (text) => document.getElementById("figureNews").textContent === text, desktop.accessible.figureDescription);
  await playSession(page, kTaughtLesson);
  await heard(lesson);
  const shown = await drawingAreaShot(page);
  await page.evaluate(() => document.getElementById("resetButton").click());
  await assertSameAsDesktop(page, reset);
  await heard(reset);
  await undo();
  await assertSameAsDesktop(page, lesson);
  assert.ok((await drawingAreaShot(page)).equals(shown), "the drawing area is not as it was shown");
  await heard(lesson);
  await redo();
  await assertSameAsDesktop(page, reset);
  await heard(reset);
}

for (const {undo, redo} of [{undo: "Control+z", redo: "Control+Shift+Z"}, {undo: "Control+z", redo: "Control+y"},
  {undo: "Alt+z", redo: "Alt+Shift+Z"}, {undo: "Alt+z", redo: "Alt+y"}]) {
  test(`${undo} takes 初期画面 back and ${redo} brings it again, as on the desktop`, async () => {
    await withPage({}, async (page) => {
      await assertResetTakenBackAndBroughtAgain(page, () => page.keyboard.press(undo),
        () => page.keyboard.press(redo));
    });
  });
}

test("the list of keys says which keys undo and redo", async () => {
  await withPage({}, async (page) => {
    const rows = await page.$$eval("#keyHelp tr", (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent).join(" | ")));
    for (const row of ["Alt + Z、Ctrl + Z | 元に戻す", "Alt + Shift + Z、Ctrl + Shift + Z | やり直す", "Alt + Y、Ctrl + Y | やり直す"]) {
      assert.ok(rows.includes(row), `${row} not among ${rows}`);
    }
  });
});

// Fingers landing one after the other at places on the drawing surface and
// lifting together, through the browser's own touch input.
async function tapFingers(page, cdp, places) {
  const origin = await surfaceOrigin(page);
  const points = places.map(({x, y}, id) => ({x: origin.x + x, y: origin.y + y, id}));
  for (let count = 1; count <= points.length; ++count) {
    await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: points.slice(0, count)});
  }
  await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
}

test("two fingers tapped on the drawing area take 初期画面 back, three bring it again", async () => {
  await withPage({hasTouch: true}, async (page, context) => {
    const cdp = await context.newCDPSession(page);
    await assertResetTakenBackAndBroughtAgain(page,
      () => tapFingers(page, cdp, [{x: 300, y: 300}, {x: 360, y: 310}]),
      () => tapFingers(page, cdp, [{x: 300, y: 300}, {x: 360, y: 310}, {x: 420, y: 300}]));
  });
});

// The page's accessibility tree, each node under its element's id, with its
// role, name and description as a screen reader gets them.
async function accessibilityTree(page, context) {
  const cdp = await context.newCDPSession(page);
  const {root} = await cdp.send("DOM.getDocument", {depth: -1, pierce: true});
  const elementIds = new Map();
  const walk = (node) => {
    const attributes = node.attributes || [];
    const at = attributes.indexOf("id");
    if (at >= 0 && at % 2 === 0) elementIds.set(node.backendNodeId, attributes[at + 1]);
    for (const child of node.children || []) walk(child);
  };
  walk(root);
  const {nodes} = await cdp.send("Accessibility.getFullAXTree");
  await cdp.detach();
  const byId = {};
  const shown = nodes.filter((node) => !node.ignored).map((node) => ({
    id: elementIds.get(node.backendDOMNodeId), role: node.role?.value, name: node.name?.value ?? "",
    description: node.description?.value ?? "",
  }));
  for (const node of shown) if (node.id) byId[node.id] = node;
  return {byId, shown};
}

test("a screen reader hears the desktop's names and roles and the figure described", async () => {
  const readouts = click("inscribedBox", "centralBox");
  const desktop = desktopFigure(readouts);
  await withPage({}, async (page, context) => {
    await playSession(page, readouts);
    const tree = await accessibilityTree(page, context);
    const kRoles = {button: "button", checkBox: "checkbox", option: "radio", text: "note"};
    // The readouts, shown, are heard with their angles.
    for (const id of ["centralReadout", "inscribedReadout"]) assert.ok(desktop.panel[id].visible, id);
    const names = [];
    for (const id of desktop.accessible.order) {
      const {role, name} = desktop.accessible.controls[id];
      // A control the desktop hides is not in the page's tree either.
      const heard = desktop.panel[id].visible ? {role: kRoles[role], name} : {role: undefined, name: undefined};
      assert.deepEqual({role: tree.byId[id]?.role, name: tree.byId[id]?.name}, heard, id);
      if (desktop.panel[id].visible) names.push(name);
    }
    assert.equal(new Set(names).size, names.length, "names alike");
    const {figureName, figureDescription} = desktop.accessible;
    assert.deepEqual(tree.byId.drawingArea,
      {id: "drawingArea", role: "application", name: figureName, description: figureDescription});
    // The letters belong to the figure, which tells of them.
    const letters = tree.shown.filter((node) => ["P", "A", "B", "O", "C"].includes(node.name));
    assert.deepEqual(letters, []);

    // A settled change reaches the screen reader once: the keys' select and
    // step, and a drag of many steps.
    await page.evaluate(() => {
      window.news = [];
      const news = document.getElementById("figureNews");
      new MutationObserver(() => window.news.push(news.textContent))
        .observe(news, {childList: true, characterData: true, subtree: true});
    });
    const keys = press("a", "Shift+ArrowRight");
    const stepped = desktopFigure([...readouts, ...keys]);
    await page.focus("#drawingArea");
    await playSession(page, keys);
    await page.waitForFunction(() => window.news.length > 0);
    const described = await accessibilityTree(page, context);
    assert.equal(described.byId.drawingArea.description, stepped.accessible.figureDescription);
    const drag = dragOfP(startup, [120, 130, 140, 150, 160]);
    const dragged = desktopFigure([...readouts, ...keys, ...drag]);
    await playSession(page, drag);
    await page.waitForFunction(() => window.news.length > 1);
    await page.waitForTimeout(1000);
    assert.deepEqual(await page.evaluate(() => window.news),
      [stepped.accessible.figureDescription, dragged.accessible.figureDescription]);
  });
});

// A lesson with every part the address carries: the readout, the grid and
// the auxiliary line shown, A dragged clockwise across 0°, the radius and P.
const linkSession = (startup) => [
  ...click("resetButton", "inscribedBox", "gridButton", "auxiliaryLineBox"),
  ...dragAlongCircle(onCircle(220), [200, 120, 30, 340]),
  ...dragAlongCircle({x: startup.items.radiusHandle.left + 4, y: startup.items.radiusHandle.top + 4}, [45, 40], 180),
  ...dragAlongCircle(onCircle(110, 180), [100, 95]),
];

test("the address carries the figure, which opens as it was in a new page; 初期画面 takes it back", async () => {
  const session = linkSession(startup);
  const desktop = desktopFigure(session);
  let address;
  await withPage({}, async (page) => {
    await playSession(page, session);
    await page.waitForFunction(() => location.hash.length > 1);
    address = page.url();
    // The reset leaves the display switches as they show, as on the desktop.
    await playSession(page, click("resetButton"));
    await page.waitForFunction(() => location.hash.startsWith("#P=110&A=220&B=320&turnsA=0&turnsB=0&radius=250&"));
  });
  const {context, page} = await openPage(browser, address);
  try {
    // The eraser cursor follows the pointer, not the figure.
    await assertSameAsDesktop(page, desktop, ["eraserCursor"]);
    assert.equal(page.url(), address);
  } finally {
    await context.close();
  }
});

const kStartupLink = "P=110&A=220&B=320&turnsA=0&turnsB=0&radius=250&inscribed=0&central=0&arcBand=0&grid=0&auxiliary=0";
// Each fragment made once the start-up desktop figure, with its radius limits, is at hand.
const kBrokenAddresses = [
  {name: "cut off", fragment: () => kStartupLink.slice(0, 40)},
  {name: "a radius at the handle's upper limit",
    fragment: ({radiusLimits}) => kStartupLink.replace("radius=250", `radius=${radiusLimits.upper}`)},
  {name: "not a number", fragment: () => kStartupLink.replace("P=110", "P=NaN")},
  {name: "markup", fragment: () => encodeURIComponent("<img src=x onerror=alert(1)>")},
  {name: "Japanese words", fragment: () => encodeURIComponent("円周角の図")},
];

for (const {name, fragment} of kBrokenAddresses) {
  test(`an address whose figure is ${name} opens the start-up figure with a note`, async () => {
    const {context, page} = await openPage(browser, `${server.origin}/#${fragment(startup)}`);
    try {
      await assertSameAsDesktop(page, startup);
      assert.deepEqual(await page.evaluate(() => [location.hash, document.getElementById("linkNote").hidden]),
        ["", false]);
    } finally {
      await context.close();
    }
  });
}

// The share of the sheet's width that the printed window takes.
async function printedShare(page, format) {
  const pdf = await page.pdf({format, landscape: true});
  assert.equal(pdf.toString("latin1").match(/\/Type\s*\/Page\b/g).length, 1, `${format} pages`);
  const file = join(scratch, "sheet.pdf");
  writeFileSync(file, pdf);
  execFileSync("pdftoppm", ["-r", "48", "-png", "-singlefile", file, join(scratch, "sheet")]);
  const png = readFileSync(join(scratch, "sheet.png"));
  const width = png.readUInt32BE(16);
  const pixels = await imageBytes(page, png);
  let left = width;
  let right = 0;
  for (let i = 0; i < pixels.length; i += 4) {
    if (pixels[i] === 255 && pixels[i + 1] === 255 && pixels[i + 2] === 255) continue;
    left = Math.min(left, (i / 4) % width);
    right = Math.max(right, (i / 4) % width);
  }
  return (right + 1 - left) / width;
}

test("on paper the window fills the same share of an A4 and of a Letter sheet", async () => {
  await withPage({}, async (page) => {
    await page.emulateMedia({media: "print"});
    const a4 = await printedShare(page, "A4");
    const letter = await printedShare(page, "Letter");
    assert.ok(a4 > 0.9 && letter > 0.9 && Math.abs(a4 - letter) < 0.01, `A4 ${a4}, Letter ${letter}`);
  });
});

// The page in an English browser is the desktop under an English locale: the
// same raster, the same captions as each front end fitted them, the same
// names for a screen reader; the page's own texts in English too.
test("in an English browser the page speaks English as the desktop does", async () => {
  const readouts = click("inscribedBox", "centralBox");
  const desktop = desktopFigure(readouts, "en_US.UTF-8");
  await withPage({locale: "en-US"}, async (page, context) => {
    await playSession(page, readouts);
    await assertSameAsDesktop(page, desktop);
    const tree = await accessibilityTree(page, context);
    for (const id of desktop.accessible.order) {
      if (desktop.panel[id].visible) assert.equal(tree.byId[id]?.name, desktop.accessible.controls[id].name, id);
    }
    assert.equal(tree.byId.drawingArea.name, desktop.accessible.figureName);
    assert.equal(tree.byId.drawingArea.description, desktop.accessible.figureDescription);
    assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
    assert.equal(await page.textContent("#keyHelpTitle"), "Keys");
    assert.equal(await page.textContent("#namePrompt button[value=cancel]"), "Cancel");
  });
});

// The address chooses the language whatever the browser's, and keeps a
// figure's fragment beside it; a language the page does not speak leaves the
// browser's, and a browser whose languages it speaks none of gets Japanese.
test("the address's language comes before the browser's, with the figure", async () => {
  const link = "P=137.5&A=220&B=320&turnsA=0&turnsB=0&radius=250&inscribed=1&central=1&arcBand=0&grid=1&auxiliary=0";
  const english = desktopFigure([], "en_US.UTF-8");
  const opened = async (query, locale) => {
    const {context, page} = await openPage(browser, `${server.origin}/${query}#${link}`, {locale});
    try {
      const shown = async () => ({language: await page.evaluate(() => pageLanguage), title: await page.title(),
        hash: await page.evaluate(() => location.hash), raster: await imageBytes(page)});
      const first = await shown();
      await page.reload();
      await page.waitForSelector("body[data-ready=true]");
      return {first, reloaded: await shown()};
    } finally {
      await context.close();
    }
  };
  const figure = (await opened("", "ja-JP")).first.raster;
  const rows = [
    {name: "English asked of a Japanese browser", query: "?lang=en", locale: "ja-JP", language: "en", title: english.title},
    {name: "an unspoken language asked", query: "?lang=fr", locale: "en-GB", language: "en", title: english.title},
    {name: "a browser of another language", query: "", locale: "fr-FR", language: "ja", title: startup.title},
  ];
  for (const row of rows) {
    const {first, reloaded} = await opened(row.query, row.locale);
    for (const [when, shown] of [["opened", first], ["reloaded", reloaded]]) {
      assert.deepEqual({language: shown.language, title: shown.title, hash: shown.hash},
        {language: row.language, title: row.title, hash: `#${link}`}, `${row.name}, ${when}`);
      assert.ok(shown.raster.equals(figure), `${row.name}, ${when}: not the link's figure`);
    }
  }
});

// Every caption whole inside its control and clear of every other's, as the
// page lays them out, and the names in the page's language: in each language
// shipped and in the pseudo-language, every text 40 % longer than English.
test("every caption fits its control in every language", async () => {
  for (const language of ["ja", "en", "en-XA"]) {
    const {context, page} = await openPage(browser, `${server.origin}/?lang=${language}`);
    try {
      await page.click("#inscribedBox");
      await page.click("#centralBox");
      const faults = await page.evaluate(() => {
        const found = [];
        const drawn = [];
        for (const element of document.querySelectorAll("#clientArea > .label, #clientArea > button[id]:not(#keyHelpButton), #clientArea > label > input.hit")) {
          const box = element instanceof HTMLInputElement ? element.parentElement : element;
          if (box.hidden) continue;
          const id = element.id;
          const text = captionTextBox(box);
          const outer = box.getBoundingClientRect();
          const lines = box.querySelectorAll("br").length > 0;
          const across = text.left >= outer.left - 0.5 && text.right <= outer.right + 0.5;
          const down = !lines || (text.top >= outer.top - 0.5 && text.bottom <= outer.bottom + 0.5);
          if (!across || !down) found.push(`${id} is cut off`);
          const whole = box instanceof HTMLButtonElement ? outer :
            {left: Math.min(outer.left, text.left), right: text.right, top: text.top, bottom: text.bottom};
          for (const other of drawn) {
            if (other.whole.left < whole.right - 0.5 && whole.left < other.whole.right - 0.5 &&
              other.whole.top < whole.bottom - 0.5 && whole.top < other.whole.bottom - 0.5) {
              found.push(`${id} overlaps ${other.id}`);
            }
          }
          drawn.push({id, whole});
        }
        return found;
      });
      assert.deepEqual(faults, [], language);
      const names = await page.evaluate(() => [...document.querySelectorAll("#clientArea [aria-label]:not([aria-hidden=true])")]
        .map((element) => element.getAttribute("aria-label")));
      const japanese = names.filter((name) => /[\u3040-\u30ff\u4e00-\u9fff]/.test(name));
      if (language === "ja") assert.equal(japanese.length, names.length, "Japanese names");
      else assert.deepEqual(japanese, [], `${language} names`);
    } finally {
      await context.close();
    }
  }
});
