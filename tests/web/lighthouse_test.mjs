// Lighthouse's accessibility audits of the built page once it has started, in
// the machine's own Chromium, which Lighthouse reaches through a debugging
// port:
//   SITE_DIR=build-web/site node --test lighthouse_test.mjs
import assert from "node:assert/strict";
import {mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {test} from "node:test";

import {snapshot} from "lighthouse";
import {chromium} from "playwright-core";
import puppeteer from "puppeteer-core";

import {chromiumPath, kQuietFlags, kWindowSize} from "./browser.mjs";
import {serveSite} from "./site_server.mjs";

// The audits the page fails by design, each with its reason: the window's
// own colours (bright green on dark green in the title, red notes on pale
// green) are the desktop's and stay as they are.
const kKnownFailures = ["color-contrast"];

test("Lighthouse scores the page's accessibility at 0.95 or more", async () => {
  const profile = mkdtempSync(join(tmpdir(), "lighthouse-"));
  const server = await serveSite(process.env.SITE_DIR);
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args: [...kQuietFlags, "--remote-debugging-port=0"],
  });
  try {
    const port = Number(readFileSync(join(profile, "DevToolsActivePort"), "utf8").split("\n")[0]);
    const connection = await puppeteer.connect({browserURL: `http://127.0.0.1:${port}`});
    const page = await connection.newPage();
    await page.setViewport(kWindowSize);
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("body[data-ready=true]");
    const {lhr} = await snapshot(page, {
      config: {extends: "lighthouse:default", settings: {onlyCategories: ["accessibility"]}},
      flags: {logLevel: "error", screenEmulation: {disabled: true}},
    });
    await connection.disconnect();
    for (const item of lhr.audits["color-contrast"].details?.items ?? []) {
      console.log(`contrast: ${item.node.selector} ${item.node.explanation.split("\n")[1] ?? ""}`);
    }
    const failed = Object.values(lhr.audits).filter((audit) => audit.score !== null && audit.score < 1)
      .map((audit) => audit.id);
    const score = lhr.categories.accessibility.score;
    console.log(`accessibility ${score}; failed: ${failed.join(", ") || "none"}`);
    assert.deepEqual(failed.filter((id) => !kKnownFailures.includes(id)), []);
    assert.ok(score >= 0.95, `score ${score}`);
  } finally {
    await browser.close();
    await server.close();
    rmSync(profile, {recursive: true, force: true});
  }
});
