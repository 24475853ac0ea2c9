// The page in Safari's engine (WebKitGTK's MiniBrowser through its W3C
// WebDriver, on a private Xvfb) and in Firefox ESR (WebDriver BiDi): the
// desktop's raster byte for byte at start-up and after a drag and key steps,
// the name prompt, a figure link, offline use once the server stopped, the
// note of a file that did not load; in WebKit the grid at one device pixel a
// window pixel as Chromium shows it, in Firefox a touch drag. WebKitGTK's
// driver delivers touch as mouse events, so touch stays Chromium's and
// Firefox's. The print is print_test.mjs's.
//   SITE_DIR=build-web/site DESKTOP_FIGURE_DUMP=.../desktop_figure_dump node --test engines_test.mjs
import assert from "node:assert/strict";
import {cpSync, mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {after, before, describe, test} from "node:test";

import {kWindowSize, launchChromium, openPage} from "./browser.mjs";
import {
  click, desktopFigure, dragAlongCircle, dragOfP, firstDifference, kHeight, kWidth, onCircle, press, sameFieldsAs,
} from "./desktop_session.mjs";
import {launchFirefox, startPrivateDisplay, startWebKit} from "./engines.mjs";
import {serveSite} from "./site_server.mjs";

const scratch = mkdtempSync(join(tmpdir(), "engines-test-"));
let server;
let startup;

before(async () => {
  server = await serveSite(process.env.SITE_DIR);
  startup = desktopFigure();
});
after(async () => {
  await server.close();
  rmSync(scratch, {recursive: true, force: true});
});

// In the page: the raster canvas's RGBA bytes as base64, and what the page
// shows of the figure.
function pageRaster() {
  const canvas = document.getElementById("raster");
  const bytes = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

function pageState() {
  const panel = {};
  for (const id of ["inscribedReadout", "centralReadout", "gridButton"]) {
    panel[id] = document.getElementById(id).innerText;
  }
  const box = document.getElementById("raster").getBoundingClientRect();
  return {items: window.shownItems, origin: {x: box.left, y: box.top}, hash: location.hash,
    failure: document.getElementById("loadFailure")?.innerText ?? null,
    ready: document.body.dataset.ready === "true"};
}

async function assertSameAsDesktop(engine, desktop, except = []) {
  const raster = Buffer.from(await engine.evaluate(pageRaster), "base64");
  assert.ok(raster.equals(desktop.raster), `raster differs: ${firstDifference(raster, desktop.raster)}`);
  const {items, failure} = await engine.evaluate(pageState);
  assert.equal(failure, null);
  for (const [name, item] of Object.entries(desktop.items)) {
    if (!except.includes(name)) assert.deepEqual(sameFieldsAs(item, items[name]), item, name);
  }
}

// The centre of an element where the page shows it.
function centreOf(id) {
  const box = document.getElementById(id).getBoundingClientRect();
  return {x: box.left + box.width / 2, y: box.top + box.height / 2};
}

// Each engine behind the same few steps: open a page, and again in the same
// profile, run a function in it, and the user's pointer, keys and typing.
async function webKitEngine() {
  const display = await startPrivateDisplay();
  let webKit;
  try {
    webKit = await startWebKit(display.display);
    await webKit.open(`${server.origin}/`);
    await webKit.setRoom(kWindowSize);
  } catch (error) {
    await webKit?.close();
    await display.close();
    throw error;
  }
  const kKeys = {ArrowRight: "\uE014", ArrowLeft: "\uE012", ArrowUp: "\uE013", ArrowDown: "\uE015",
    Shift: "\uE008", Alt: "\uE00A"};
  const keyActions = (keys) => {
    const parts = keys.split("+").map((key) => kKeys[key] ?? key);
    const held = parts.slice(0, -1);
    return [...held.map((value) => ({type: "keyDown", value})), {type: "keyDown", value: parts.at(-1)},
      {type: "keyUp", value: parts.at(-1)}, ...held.reverse().map((value) => ({type: "keyUp", value}))];
  };
  return {
    name: "WebKit",
    open: (url) => webKit.open(url),
    revisit: (url) => webKit.open(url),
    evaluate: (fn, ...args) => webKit.evaluate(fn, ...args),
    pointer: (steps) => webKit.perform({type: "pointer", parameters: {pointerType: "mouse"},
      actions: steps.flatMap(({kind, x, y}) => [
        ...(kind === "up" ? [] : [{type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport"}]),
        ...(kind === "down" ? [{type: "pointerDown", button: 0}] : kind === "up" ? [{type: "pointerUp", button: 0}] : []),
      ])}),
    keys: (list) => webKit.perform({type: "key", actions: list.flatMap(keyActions)}),
    type: (text) => webKit.perform({type: "key", actions: [...text].flatMap((value) =>
      [{type: "keyDown", value}, {type: "keyUp", value}])}),
    screenshot: () => webKit.screenshot(),
    close: async () => {
      await webKit.close();
      await display.close();
    },
  };
}

// Firefox on a device with a touch screen, as a Chromebook or a tablet.
async function firefoxEngine() {
  const firefox = await launchFirefox({"dom.w3c_touch_events.enabled": 1});
  let page = null;
  let context = null;
  const started = () => page.waitForFunction(() => document.body?.dataset.ready === "true" ||
    document.getElementById("loadFailure") !== null, {timeout: 20000});
  return {
    name: "Firefox",
    // A page in a profile of its own.
    async open(url) {
      await context?.close();
      context = await firefox.createBrowserContext();
      page = await context.newPage();
      await page.setViewport(kWindowSize);
      await page.goto(url);
      await started();
    },
    // The same profile's page at another address, as a visit later.
    async revisit(url) {
      await page.goto(url);
      await started();
    },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    async pointer(steps) {
      for (const {kind, x, y} of steps) {
        if (kind !== "up") await page.mouse.move(x, y);
        if (kind === "down") await page.mouse.down();
        if (kind === "up") await page.mouse.up();
      }
    },
    // One finger's whole drag as one list of WebDriver BiDi actions: Firefox
    // refuses a touch that goes on in a later list, as puppeteer's own
    // touchscreen sends it, so the pinned puppeteer's browsing context is
    // asked directly.
    touch: (steps) => page.mainFrame().browsingContext.performActions([{
      type: "pointer", id: "finger", parameters: {pointerType: "touch"},
      actions: steps.flatMap(({kind, x, y}) => [
        ...(kind === "up" ? [] : [{type: "pointerMove", x: Math.round(x), y: Math.round(y)}]),
        ...(kind === "down" ? [{type: "pointerDown", button: 0}] : kind === "up" ? [{type: "pointerUp", button: 0}] : []),
      ]),
    }]),
    async keys(list) {
      for (const keys of list) {
        const parts = keys.split("+");
        for (const key of parts.slice(0, -1)) await page.keyboard.down(key);
        await page.keyboard.press(parts.at(-1));
        for (const key of parts.slice(0, -1).reverse()) await page.keyboard.up(key);
      }
    },
    type: (text) => page.keyboard.type(text),
    close: async () => {
      await context?.close();
      await firefox.close();
    },
  };
}

// A session's pointer steps at the page's places, its clicks at the
// controls' centres and its keys on what has the focus.
async function play(engine, session) {
  const {origin} = await engine.evaluate(pageState);
  for (const event of session) {
    if (event.kind === "click") {
      const at = await engine.evaluate(centreOf, event.control);
      await engine.pointer([{kind: "down", ...at}, {kind: "up", ...at}]);
    } else if (event.kind === "key") {
      await engine.keys([event.keys]);
    } else {
      await engine.pointer([{kind: event.kind, x: origin.x + event.x, y: origin.y + event.y}]);
    }
  }
}

// A lesson with every part the address carries but the traces.
const linkSession = () => [...click("inscribedBox", "gridButton"), ...dragAlongCircle(onCircle(220), [200, 120]),
  ...dragOfP(startup, [130, 150])];

for (const [name, makeEngine] of [["WebKit", webKitEngine], ["Firefox", firefoxEngine]]) {
  describe(name, () => {
    let engine;
    before(async () => {
      engine = await makeEngine();
    });
    after(async () => {
      await engine?.close();
    });

    test("start-up shows the desktop's raster and items", async () => {
      await engine.open(`${server.origin}/`);
      await assertSameAsDesktop(engine, startup);
    });

    test("a mouse drag of P gives the desktop's raster and items", async () => {
      const session = dragOfP(startup, [120, 150, 175, 160]);
      await engine.open(`${server.origin}/`);
      await play(engine, session);
      await assertSameAsDesktop(engine, desktopFigure(session));
    });

    test("P and the arrows on the drawing area, then Alt+G, as the desktop's keys", async () => {
      const keys = press("p", "ArrowRight", "ArrowRight", "Shift+ArrowRight");
      await engine.open(`${server.origin}/`);
      await engine.evaluate(() => document.getElementById("drawingArea").focus());
      await play(engine, [...keys, ...press("Alt+g")]);
      await assertSameAsDesktop(engine, desktopFigure([...keys, ...click("gridButton")]));
    });

    test("印刷, a name and OK print the page with the name", async () => {
      await engine.open(`${server.origin}/`);
      await engine.evaluate(() => {
        window.printed = [];
        window.print = () => window.printed.push(window.drawnItems.nameLabel?.caption ?? "");
      });
      await play(engine, click("printButton"));
      assert.ok(await engine.evaluate(() => document.activeElement.id === "namePromptText"), "the prompt has the focus");
      await engine.type("山田");
      const ok = await engine.evaluate(() => {
        const box = document.querySelector('#namePrompt button[value="ok"]').getBoundingClientRect();
        return {x: box.left + box.width / 2, y: box.top + box.height / 2};
      });
      await engine.pointer([{kind: "down", ...ok}, {kind: "up", ...ok}]);
      let printed = [];
      for (let tries = 0; tries < 50 && printed.length === 0; ++tries) {
        printed = await engine.evaluate(() => window.printed);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      assert.deepEqual(printed, [desktopFigure([{kind: "print", name: "山田"}]).name]);
    });

    test("the address carries the figure, which opens as it was", async () => {
      const session = linkSession();
      await engine.open(`${server.origin}/`);
      await play(engine, session);
      let hash = "";
      for (let tries = 0; tries < 50 && hash.length <= 1; ++tries) {
        await new Promise((resolve) => setTimeout(resolve, 100));
        ({hash} = await engine.evaluate(pageState));
      }
      await engine.open(`${server.origin}/${hash}`);
      await assertSameAsDesktop(engine, desktopFigure(session), ["eraserCursor"]);
    });

    test("after one visit the page starts again with its server gone", async () => {
      const offline = await serveSite(process.env.SITE_DIR);
      await engine.open(`${offline.origin}/`);
      let controlled = false;
      for (let tries = 0; tries < 100 && !controlled; ++tries) {
        await new Promise((resolve) => setTimeout(resolve, 100));
        controlled = await engine.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.active != null);
      }
      assert.ok(controlled, "a worker keeps the page");
      await offline.close();
      await engine.revisit(`${offline.origin}/`);
      await assertSameAsDesktop(engine, startup);
    });

    test("with lesson.js missing the drawing area says which file failed", async () => {
      const dir = join(scratch, `${engine.name}-broken`);
      cpSync(process.env.SITE_DIR, dir, {recursive: true});
      rmSync(join(dir, "lesson.js"));
      const broken = await serveSite(dir);
      try {
        await engine.open(`${broken.origin}/`);
        const {failure} = await engine.evaluate(pageState);
        assert.match(failure ?? "", /ページを開けませんでした[\s\S]*lesson\.js/);
        assert.ok(await engine.evaluate(() => document.getElementById("loadFailure").closest("#drawingArea") !== null));
      } finally {
        await broken.close();
      }
    });
  });
}

// The grid's pixels in an RGB screenshot of the drawing surface: its one
// colour, which nothing else is drawn in.
const kGridColour = [0xC0, 0xC0, 0xC0];

function gridPixels(rgba, width, origin) {
  const pixels = new Set();
  for (let y = 0; y < kHeight; ++y) {
    for (let x = 0; x < kWidth; ++x) {
      const i = 4 * ((origin.y + y) * width + origin.x + x);
      if (kGridColour.every((value, c) => rgba[i + c] === value)) pixels.add(y * kWidth + x);
    }
  }
  return pixels;
}

// At one device pixel a window pixel (a Mac on a projector) every grid line
// lies on the pixels where Chromium shows it, in every part of the surface.
test("WebKit shows the grid on Chromium's pixels", async () => {
  const webKit = await webKitEngine();
  const chromium = await launchChromium();
  try {
    await webKit.open(`${server.origin}/`);
    await play(webKit, click("gridButton"));
    const {origin} = await webKit.evaluate(pageState);
    const {page} = await openPage(chromium, `${server.origin}/`);
    await page.click("#gridButton");
    // Both screenshots decoded by Chromium, as PNG.
    const decode = (png) => page.evaluate(async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      canvas.getContext("2d").drawImage(image, 0, 0);
      return {width: image.width, bytes: [...canvas.getContext("2d").getImageData(0, 0, image.width, image.height).data]};
    }, png.toString("base64"));
    const shot = await decode(await webKit.screenshot());
    const reference = await decode(await page.screenshot());
    const chromiumOrigin = await page.evaluate(() => {
      const box = document.getElementById("raster").getBoundingClientRect();
      return {x: box.left, y: box.top};
    });
    const shown = gridPixels(shot.bytes, shot.width, {x: Math.round(origin.x), y: Math.round(origin.y)});
    const expected = gridPixels(reference.bytes, reference.width, chromiumOrigin);
    const missing = [...expected].filter((pixel) => !shown.has(pixel)).length;
    const extra = [...shown].filter((pixel) => !expected.has(pixel)).length;
    assert.ok(expected.size > 30000, `${expected.size} grid pixels in Chromium`);
    assert.ok(missing + extra < expected.size / 100, `${missing} grid pixels missing and ${extra} more of ${expected.size}`);
  } finally {
    await webKit.close();
    await chromium.close();
  }
});

test("Firefox: a touch drag of P gives the desktop's raster", async () => {
  const firefox = await firefoxEngine();
  try {
    const session = dragOfP(startup, [100, 70, 40, 20]);
    await firefox.open(`${server.origin}/`);
    const {origin} = await firefox.evaluate(pageState);
    await firefox.touch(session.map(({kind, x, y}) => ({kind, x: origin.x + x, y: origin.y + y})));
    await assertSameAsDesktop(firefox, desktopFigure(session));
  } finally {
    await firefox.close();
  }
});
