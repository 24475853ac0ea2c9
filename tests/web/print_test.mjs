// The page printed as a user prints it: 印刷, a name, OK, and the browser's
// own print with the page's own @page rules, to the browser's PDF printer:
// Chromium's Save as PDF (kiosk printing, in a window on a private Xvfb, on
// the paper of its locale) and Firefox's Save to PDF, each on A4 and on
// Letter. Each gives one landscape sheet with the whole window at the share
// the README states, and the name in the paper's ink.
//   SITE_DIR=build-web/site node --test print_test.mjs
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {after, before, test} from "node:test";

import {kWindowSize} from "./browser.mjs";
import {firefoxPrintPrefs, launchFirefox, launchPrintingChromium, startPrivateDisplay} from "./engines.mjs";
import {serveSite} from "./site_server.mjs";

const scratch = mkdtempSync(join(tmpdir(), "print-test-"));
let server;

// The locales of the sheets that glibc does not build in, made for the
// test from the locales package's sources; the machine's own stay as they are.
const locales = join(scratch, "locales");

before(async () => {
  server = await serveSite(process.env.SITE_DIR);
  mkdirSync(locales);
  for (const {locale} of Object.values(kSheets).filter(({locale}) => !locale.startsWith("C."))) {
    const [source, charset] = locale.split(".");
    execFileSync("localedef", ["-i", source, "-f", charset, join(locales, locale)]);
  }
});
after(async () => {
  await server.close();
  rmSync(scratch, {recursive: true, force: true});
});

// The sheets, by the name Firefox's settings give each and by a locale
// whose paper it is, which Chromium takes.
const kSheets = {
  A4: {id: "iso_a4", width: 210, height: 297, locale: "C.UTF-8"},
  Letter: {id: "na_letter", width: 215.9, height: 279.4, locale: "en_US.UTF-8"},
};
const kPanelColour = [0xC0, 0xFF, 0xC0];
const kName = "山田";

// The PDF's one page as RGB pixels, `dpi` to the inch.
function sheetPixels(pdf, dpi = 48) {
  const base = join(scratch, "sheet");
  execFileSync("pdftoppm", ["-r", String(dpi), "-singlefile", pdf, base]);
  const ppm = readFileSync(`${base}.ppm`);
  const header = ppm.toString("latin1", 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  const [width, height] = [Number(header[1]), Number(header[2])];
  return {width, height, rgb: ppm.subarray(header[0].length), dpi};
}

// Where the window lies on the sheet: the box of its panel colour.
function windowOnSheet({width, height, rgb}) {
  const box = {left: width, top: height, right: 0, bottom: 0};
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = 3 * (y * width + x);
      if (kPanelColour.every((value, c) => Math.abs(rgb[i + c] - value) < 12)) {
        box.left = Math.min(box.left, x);
        box.right = Math.max(box.right, x + 1);
        box.top = Math.min(box.top, y);
        box.bottom = Math.max(box.bottom, y + 1);
      }
    }
  }
  return box;
}

// The dark pixels where the window's name label lies on the sheet.
function inkUnderName(sheet, box, name) {
  const scale = (box.right - box.left) / kWindowSize.width;
  let dark = 0;
  for (let y = Math.floor(name.top * scale); y < Math.ceil(name.bottom * scale); ++y) {
    for (let x = Math.floor(name.left * scale); x < Math.ceil(name.right * scale); ++x) {
      const i = 3 * ((box.top + y) * sheet.width + box.left + x);
      dark += sheet.rgb[i] < 96 && sheet.rgb[i + 1] < 96 && sheet.rgb[i + 2] < 96 ? 1 : 0;
    }
  }
  return dark;
}

// The pixels that are not the paper's white along the edges of a letter's
// white background, above and below its glyph, in a finer picture of the
// sheet: where the white of the raster meets the white of the letter's
// background, nothing may show.
function frameAroundLetter(file, box, back) {
  const sheet = sheetPixels(file, 150);
  const scale = (box.right - box.left) / kWindowSize.width * 150 / 48;
  const [left, right] = [Math.round(back.left * scale) + 2, Math.round(back.right * scale) - 2];
  const [top, bottom] = [Math.round(back.top * scale), Math.round(back.bottom * scale)];
  const origin = {x: Math.round(box.left * 150 / 48), y: Math.round(box.top * 150 / 48)};
  let shown = 0;
  for (const y of [top - 1, top, top + 1, bottom - 2, bottom - 1, bottom]) {
    for (let x = left; x < right; ++x) {
      const i = 3 * ((origin.y + y) * sheet.width + origin.x + x);
      shown += Math.min(sheet.rgb[i], sheet.rgb[i + 1], sheet.rgb[i + 2]) < 200 ? 1 : 0;
    }
  }
  return shown;
}

// Prints with a name as the user does, once the page has started, and
// waits for the browser's file.
async function printWithName(page, done) {
  await page.waitForSelector("body[data-ready=true]");
  await page.click("#printButton");
  await page.type("#namePromptText", kName);
  await page.click('#namePrompt button[value="ok"]');
  const file = await waitForFile(done);
  // The name's box and the letter P's background in window pixels, as the
  // page drew them.
  const boxes = await page.evaluate(() => {
    const raster = document.getElementById("raster").getBoundingClientRect();
    const frame = document.getElementById("clientArea").getBoundingClientRect();
    const scale = frame.width / document.getElementById("clientArea").offsetWidth;
    const at = (x, y) => ({x: (raster.left - frame.left) / scale + x, y: (raster.top - frame.top) / scale + y});
    const inWindow = (box) => {
      const [from, to] = [at(box.left, box.top), at(box.right, box.bottom)];
      return {left: from.x, top: from.y, right: to.x, bottom: to.y};
    };
    return {name: inWindow(window.drawnItems.nameLabel.box), letterP: inWindow(window.drawnItems.letterP.back)};
  });
  return {file, ...boxes};
}

async function waitForFile(done) {
  for (let tries = 0; tries < 200; ++tries) {
    const file = done();
    if (file && existsSync(file) && statSync(file).size > 0) {
      const size = statSync(file).size;
      await new Promise((resolve) => setTimeout(resolve, 300));
      if (statSync(file).size === size) return file;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error("the browser wrote no PDF within 20 s");
}

// One landscape sheet of the size, the window whole on it at `share` of its
// width or more, and the name in black.
function assertPrinted({file, name, letterP}, sheetName, share) {
  const pages = execFileSync("pdfinfo", [file], {encoding: "utf8"}).match(/^Pages:\s+(\d+)/m)[1];
  assert.equal(pages, "1", "pages");
  const sheet = sheetPixels(file);
  const expected = kSheets[sheetName];
  const millimetres = (pixels) => pixels * 25.4 / sheet.dpi;
  assert.ok(Math.abs(millimetres(sheet.width) - expected.height) < 2 &&
    Math.abs(millimetres(sheet.height) - expected.width) < 2,
    `a landscape ${sheetName} sheet, not ${millimetres(sheet.width)} x ${millimetres(sheet.height)} mm`);
  const box = windowOnSheet(sheet);
  const shown = (box.right - box.left) / sheet.width;
  const aspect = (box.right - box.left) / (box.bottom - box.top);
  console.log(`${sheetName}: the window takes ${(100 * shown).toFixed(1)} % of the sheet's width`);
  assert.ok(shown >= share, `the window takes ${shown} of the sheet's width, not ${share}`);
  assert.ok(Math.abs(aspect - kWindowSize.width / kWindowSize.height) < 0.03, `the window whole: ${aspect}`);
  assert.ok(box.left > 0 && box.top > 0 && box.right < sheet.width && box.bottom < sheet.height, "inside the margins");
  assert.ok(inkUnderName(sheet, box, name) > 10, "the name in the paper's ink");
  const frame = frameAroundLetter(file, box, letterP);
  assert.equal(frame, 0, `${frame} pixels of a frame around P`);
  return shown;
}

test("Chromium's own print puts the window on one landscape A4 or Letter sheet at 91 % of its width alike, the name in black",
  async () => {
    const display = await startPrivateDisplay();
    const shares = {};
    try {
      for (const sheet of ["A4", "Letter"]) {
        const folder = mkdtempSync(join(scratch, "chromium-"));
        const chromium = await launchPrintingChromium(display.display, folder,
          {paperLocale: kSheets[sheet].locale, localePath: locales});
        try {
          await chromium.page.goto(`${server.origin}/`);
          const printed = await printWithName(chromium.page,
            () => readdirSync(folder).filter((entry) => entry.endsWith(".pdf")).map((entry) => join(folder, entry))[0]);
          shares[sheet] = assertPrinted(printed, sheet, 0.91);
        } finally {
          await chromium.close();
        }
      }
    } finally {
      await display.close();
    }
    assert.ok(Math.abs(shares.A4 - shares.Letter) < 0.02, JSON.stringify(shares));
  });

test("Firefox's own print puts the window on one landscape A4 or Letter sheet at 88 % of its width alike, the name in black",
  async () => {
    const shares = {};
    for (const sheet of ["A4", "Letter"]) {
      const file = join(scratch, `firefox-${sheet}.pdf`);
      const firefox = await launchFirefox(firefoxPrintPrefs(kSheets[sheet], file));
      try {
        const page = await firefox.newPage();
        await page.setViewport(kWindowSize);
        await page.goto(`${server.origin}/`);
        const printed = await printWithName(page, () => file);
        shares[sheet] = assertPrinted(printed, sheet, 0.88);
      } finally {
        await firefox.close();
      }
    }
    assert.ok(Math.abs(shares.A4 - shares.Letter) < 0.02, JSON.stringify(shares));
  });
