import {mkdtempSync, mkdirSync, writeFileSync, readdirSync} from "node:fs";
import {join} from "node:path";
import {tmpdir} from "node:os";
import {chromium} from "playwright-core";
import {chromiumPath, kQuietFlags} from "./browser.mjs";
import {serveSite} from "./site_server.mjs";
const [media, site = "/work/wt-31/build-web/site"] = process.argv.slice(2);
const sizes = {A4: {width_microns: 210000, height_microns: 297000, name: "ISO_A4", custom_display_name: "A4"},
  Letter: {width_microns: 215900, height_microns: 279400, name: "NA_LETTER", custom_display_name: "Letter",
  imageable_area_left_microns: 0, imageable_area_bottom_microns: 0, imageable_area_right_microns: 215900, imageable_area_top_microns: 279400, vendor_id: "na_letter_8.5x11in"}};
const profile = mkdtempSync(join(tmpdir(), "print-"));
const out = join(profile, "out");
mkdirSync(out);
mkdirSync(join(profile, "Default"));
const appState = {version: 2, recentDestinations: [{id: "Save as PDF", origin: "local", account: ""}],
  selectedDestinationId: "Save as PDF", mediaSize: sizes[media], isHeaderFooterEnabled: false};
writeFileSync(join(profile, "Default", "Preferences"), JSON.stringify({
  printing: {print_preview_sticky_settings: {appState: JSON.stringify(appState)}},
  savefile: {default_directory: out}, download: {default_directory: out, prompt_for_download: false},
}));
const server = await serveSite(site);
const context = await chromium.launchPersistentContext(profile, {executablePath: chromiumPath(), headless: false,
  args: [...kQuietFlags, "--kiosk-printing", `--lang=${media === "Letter" ? "en-US" : "ja"}`], viewport: {width: 1014, height: 700}});
try {
  const page = context.pages()[0] ?? await context.newPage();
  await page.goto(`${server.origin}/`);
  await page.waitForSelector("body[data-ready=true]");
  await page.evaluate(() => setTimeout(() => window.print(), 0));
  for (let i = 0; i < 100 && readdirSync(out).length === 0; ++i) await new Promise((r) => setTimeout(r, 100));
  await new Promise((r) => setTimeout(r, 1000));
  console.log(out, readdirSync(out));
} finally {
  await context.close();
  await server.close();
}
