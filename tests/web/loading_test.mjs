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

import {kWindowSize, launchChromium, newWindow} from "./browser.mjs";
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

function removeFiles(...names) {
  return (dir) => {
    for (const name of names) rmSync(join(dir, name));
  };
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
  // The file that tells of failures gone too: index.html's first script does.
  {name: "load-failure.js and page.js missing", says: "load-failure.js", change: removeFiles("load-failure.js", "page.js")},
  {name: "load-failure.js and page.js missing, opened from its folder", says: "load-failure.js", fromFolder: true,
    change: removeFiles("load-failure.js", "page.js")},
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

// A page cut short: whatever of it arrived says so, over the window or,
// where the drawing area arrived placed, over it.
for (const share of [0.25, 0.5, 0.9]) {
  for (const fromFolder of [false, true]) {
    test(`index.html cut at ${share * 100} %${fromFolder ? ", opened from its folder" : ""}: the page says so`, async () => {
      const dir = siteCopy(`cut-${share}-${fromFolder}`, (dir) => {
        const index = join(dir, "index.html");
        truncateSync(index, Math.floor(readFileSync(index).length * share));
      });
      const server = fromFolder ? null : await serveSite(dir);
      const {context, page} = await newWindow(browser);
      try {
        await page.goto(server ? `${server.origin}/` : pathToFileURL(join(dir, "index.html")).href);
        const message = page.locator("#loadFailure");
        await message.waitFor({state: "visible", timeout: 10000});
        const text = await message.innerText();
        assert.match(text, /ページを開けませんでした/);
        assert.ok(text.includes("index.html"), text);
        const [box, area] = await page.evaluate(() => ["loadFailure", "drawingArea"]
          .map((id) => document.getElementById(id)?.getBoundingClientRect().toJSON()));
        const covers = area ?? {width: kWindowSize.width, height: kWindowSize.height};
        assert.ok(box.width >= covers.width - 4 && box.height >= covers.height - 4,
          `the message covers ${box.width} x ${box.height} of ${covers.width} x ${covers.height}`);
      } finally {
        await context.close();
        await server?.close();
      }
    });
  }
}

// Without load-failure.js the page runs, and says that its folder is not
// whole; no script stops on what that file held.
test("load-failure.js missing alone: the page starts, names the file and throws nothing", async () => {
  const dir = siteCopy("no-load-failure", removeFiles("load-failure.js"));
  const server = await serveSite(dir);
  const {context, page} = await newWindow(browser);
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  try {
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("body[data-ready=true]");
    assert.match(await page.locator("#drawingArea #loadFailure").innerText(), /load-failure\.js/);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});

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

// The cache of this version, by its name's prefix, and how many files it
// holds.
async function keptFiles(page) {
  return page.evaluate(async () => {
    const names = (await caches.keys()).filter((name) => name.startsWith("inscribed-angle "));
    return names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0;
  });
}

// The version before versioned caches kept one cache for the page under
// this name.
test("the first versions' single cache goes once this version takes over", async () => {
  const dir = siteCopy("first-cache", (dir) => writeFileSync(join(dir, "blank.html"), "<!DOCTYPE html>"));
  const server = await serveSite(dir);
  const {context, page} = await newWindow(browser);
  try {
    await page.goto(`${server.origin}/blank.html`);
    await page.evaluate(async () => (await caches.open("inscribed-angle")).put("index.html", new Response("old")));
    await page.goto(`${server.origin}/`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => !(await caches.keys()).includes("inscribed-angle"), null, {timeout: 5000})
      .catch(() => {});
    assert.deepEqual((await page.evaluate(() => caches.keys())).filter((name) => !name.startsWith("inscribed-angle ")), []);
  } finally {
    await context.close();
    await server.close();
  }
});

// A browser that clears the site's data wipes the caches and may keep the
// worker: one visit online fills the cache again, for the next offline.
test("with its cache wiped under a running worker, one visit online keeps the page for offline use again", async () => {
  const dir = siteCopy("wiped", () => {});
  const server = await serveSite(dir);
  const {context, page} = await newWindow(browser);
  try {
    await page.goto(`${server.origin}/`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), "a worker serves the page");
    await page.evaluate(async () => Promise.all((await caches.keys()).map((name) => caches.delete(name))));
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    const files = siteFiles(dir).length;
    for (let tries = 0; tries < 50 && await keptFiles(page) < files; ++tries) await page.waitForTimeout(100);
    assert.equal(await keptFiles(page), files, "the files kept again");
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("body[data-ready=true]", {timeout: 10000});
  } finally {
    await context.close();
    await server.close();
  }
});

// A browser that blocks the site's data throws at the first look at its
// workers. The page works, only not offline, and says nothing of it.
test("a browser that refuses the page its workers: the page works and says nothing", async () => {
  const server = await serveSite(process.env.SITE_DIR);
  const {context, page} = await newWindow(browser);
  try {
    await page.addInitScript(() => Object.defineProperty(Navigator.prototype, "serviceWorker", {
      get() {
        throw new DOMException("The user denied permission to use Service Worker.", "SecurityError");
      },
    }));
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("body[data-ready=true]");
    await page.waitForTimeout(300);
    assert.equal(await page.locator("#loadFailure").count(), 0);
  } finally {
    await context.close();
    await server.close();
  }
});
