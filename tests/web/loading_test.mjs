// How the page loads, in the machine's own Chromium: a page whose files did
// not all arrive whole says so in its drawing area, over a server and from
// its folder; a page whose server gets a new build runs one version at a
// time, never the new page with the old scripts, and ends on the new one.
//   SITE_DIR=build-web/site CMAKE_COMMAND=cmake node --test loading_test.mjs
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {
  appendFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, truncateSync, utimesSync,
  writeFileSync,
} from "node:fs";
import {tmpdir} from "node:os";
import {join, relative} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";
import {after, before, test} from "node:test";

import {launchChromium, newWindow} from "./browser.mjs";
import {serveSite} from "./site_server.mjs";

const scratch = mkdtempSync(join(tmpdir(), "loading-test-"));
let browser;

before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser.close();
  rmSync(scratch, {recursive: true, force: true});
});

// The built site copied into the scratch folder under `name`, then changed.
function siteCopy(name, change) {
  const dir = join(scratch, name);
  cpSync(process.env.SITE_DIR, dir, {recursive: true});
  change(dir);
  return dir;
}

function cutInHalf(file) {
  truncateSync(file, Math.floor(readFileSync(file).length / 2));
}

// The module's WebAssembly with its first bytes overwritten: the script
// still runs, the module inside it does not compile.
function damageWebAssembly(file) {
  const wasm = "data:application/octet-stream;base64,AGFzbQ";
  const text = readFileSync(file, "latin1");
  assert.ok(text.includes(wasm), "lesson.js holds its WebAssembly");
  writeFileSync(file, text.replace(wasm, wasm.replace("AGFzbQ", "AAAAAA")), "latin1");
}

const kBrokenSites = [
  {name: "lesson.js missing", says: "lesson.js", change: (dir) => rmSync(join(dir, "lesson.js"))},
  {name: "lesson.js cut in half", says: "lesson.js", change: (dir) => cutInHalf(join(dir, "lesson.js"))},
  {name: "lesson.js cut in half, opened from its folder", says: "lesson.js", fromFolder: true,
    change: (dir) => cutInHalf(join(dir, "lesson.js"))},
  {name: "lesson.js with its WebAssembly damaged, opened from its folder", says: "lesson.js", fromFolder: true,
    change: (dir) => damageWebAssembly(join(dir, "lesson.js"))},
  {name: "page.js missing", says: "page.js", change: (dir) => rmSync(join(dir, "page.js"))},
  {name: "panel.js cut in half, opened from its folder", says: "panel.js", fromFolder: true,
    change: (dir) => cutInHalf(join(dir, "panel.js"))},
  {name: "the letters' font cut in half", says: "Panel Mincho",
    change: (dir) => cutInHalf(join(dir, "fonts", "panel-mincho.woff"))},
];

for (const [index, {name, says, fromFolder, change}] of kBrokenSites.entries()) {
  test(`${name}: the drawing area says what failed and what to do`, async () => {
    const dir = siteCopy(`broken-${index}`, change);
    const server = fromFolder ? null : await serveSite(dir);
    const {context, page} = await newWindow(browser);
    try {
      await page.goto(server ? `${server.origin}/` : pathToFileURL(join(dir, "index.html")).href);
      const message = page.locator("#drawingArea #loadFailure");
      await message.waitFor({state: "visible", timeout: 10000});
      const text = await message.innerText();
      assert.match(text, /ページを開けませんでした/);
      assert.ok(text.includes(says), `the message names ${says}: ${text}`);
      assert.match(text, /再読み込み/);
      assert.match(text, /フォルダー/);
      // It covers the drawing area, over the figure's canvas.
      const [area, box] = await Promise.all([page.locator("#drawingArea").boundingBox(), message.boundingBox()]);
      assert.ok(box.width >= area.width - 4 && box.height >= area.height - 4,
        `the message covers ${box.width} x ${box.height} of ${area.width} x ${area.height}`);
      assert.equal(await page.evaluate(() => {
        const box = document.getElementById("raster").getBoundingClientRect();
        return document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2).closest("#loadFailure") !== null;
      }), true, "the message lies over the canvas");
    } finally {
      await context.close();
      await server?.close();
    }
  });
}

// The scripts of the page, in the order its index.html loads them.
const kScripts = [...readFileSync(join(process.env.SITE_DIR, "index.html"), "utf8")
  .matchAll(/<script src="([^"]+)"/g)].map(([, src]) => src);

// Every file of a site folder but its service worker, as the build lists them.
function siteFiles(dir) {
  return readdirSync(dir, {recursive: true, withFileTypes: true}).filter((entry) => entry.isFile())
    .map((entry) => relative(dir, join(entry.parentPath ?? entry.path, entry.name)))
    .filter((name) => name !== "service-worker.js").sort();
}

// The build's service worker for the files of a site folder.
function writeServiceWorker(dir) {
  const web = fileURLToPath(new URL("../../web/", import.meta.url));
  execFileSync(process.env.CMAKE_COMMAND, [`-DSITE_DIR=${dir}`, `-DFILES=${siteFiles(dir).join(";")}`,
    `-DTEMPLATE=${join(web, "site", "service-worker.js")}`, `-DOUTPUT=${join(dir, "service-worker.js")}`,
    "-P", join(web, "service-worker.cmake")]);
}

// A copy of the built site as one version of the page, its files last
// changed at `modified`: the page, its stylesheet and each script say which
// version they are, and its service worker lists its files as the build does.
function siteVersion(version, modified) {
  return siteCopy(version, (dir) => {
    for (const script of kScripts) {
      appendFileSync(join(dir, script), `\n;(self.scriptVersions ??= []).push("${script} ${version}");\n`);
    }
    appendFileSync(join(dir, "page.css"), `\n:root { --page-version: "${version}"; }\n`);
    const index = join(dir, "index.html");
    writeFileSync(index, readFileSync(index, "utf8")
      .replace("<head>", `<head>\n<meta name="page-version" content="${version}">`));
    writeServiceWorker(dir);
    for (const name of siteFiles(dir).concat("service-worker.js")) utimesSync(join(dir, name), modified, modified);
  });
}

// Which version of each file the page runs, once it has started.
async function versionsRun(page) {
  await page.waitForSelector("body[data-ready=true]");
  return page.evaluate(() => ({
    page: document.querySelector('meta[name="page-version"]').content,
    stylesheet: getComputedStyle(document.documentElement).getPropertyValue("--page-version").trim(),
    scripts: self.scriptVersions,
  }));
}

async function assertRuns(page, version, when) {
  const run = await versionsRun(page);
  assert.deepEqual(run, {page: run.page, stylesheet: `"${run.page}"`,
    scripts: kScripts.map((script) => `${script} ${run.page}`)}, `${when}: one version throughout`);
  assert.equal(run.page, version, `${when}: the version`);
}

const kNote = "#drawingArea #updateNote";
const kDay = 24 * 3600 * 1000;

test("a new build on a caching server: the page runs one version at a time and ends on the new one", async () => {
  // Files ten days old, and then a new build, from a server that lets the
  // browser keep each file for a week.
  const caching = {maxAge: 7 * 24 * 3600};
  const v1 = siteVersion("v1", new Date(Date.now() - 10 * kDay));
  const v2 = siteVersion("v2", new Date(Date.now() - 60 * 1000));
  const server = await serveSite(v1, caching);
  const {context, page} = await newWindow(browser);
  try {
    await page.goto(`${server.origin}/`);
    await assertRuns(page, "v1", "the first visit");
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await assertRuns(page, "v1", "kept for offline use");
    assert.equal(await page.locator(kNote).count(), 0, "no note while the server has no new version");

    server.serve(v2, caching);
    await page.reload();
    await assertRuns(page, "v1", "reloaded after the new build");
    await page.locator(kNote).waitFor({state: "visible", timeout: 10000});
    const tab = await context.newPage();
    await tab.goto(`${server.origin}/`);
    await assertRuns(tab, "v1", "a new tab while the old version is in use");
    await tab.locator(kNote).waitFor({state: "visible", timeout: 10000});
    await tab.close();
    await context.setOffline(true);
    await page.reload();
    await assertRuns(page, "v1", "reloaded offline");
    await context.setOffline(false);

    await Promise.all([page.waitForEvent("load"), page.click(`${kNote} button:text-is("更新する")`)]);
    await assertRuns(page, "v2", "after the note's update");
    assert.equal(await page.locator(kNote).count(), 0, "no note on the new version");
    assert.equal((await page.evaluate(() => caches.keys())).length, 1, "the old version's cache dropped");
    await context.setOffline(true);
    await page.reload();
    await assertRuns(page, "v2", "the new version offline");
  } finally {
    await context.close();
    await server.close();
  }
});
