// The machine's own Chromium under Playwright: nothing downloads a browser,
// and the flags keep it from calling any host of its own.
import {execFileSync} from "node:child_process";
import {chromium} from "playwright-core";

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], {encoding: "utf8"}).trim();
    } catch {
      // not on PATH; try the next name
    }
  }
  throw new Error("no Chromium found on PATH; set CHROMIUM to its path");
}

export const kQuietFlags = ["--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--disable-default-apps", "--disable-features=Translate,OptimizationHints,MediaRouter"];

export function launchChromium() {
  return chromium.launch({executablePath: chromiumPath(), headless: true, args: kQuietFlags});
}

// The window's size, which the page takes whole at scale 1.
export const kWindowSize = {width: 1014, height: 700};

// A browser window of its own at the window's size, one window pixel a
// device pixel, in a Japanese classroom's browser unless the options give
// another locale. Every request its pages make, their service workers' too,
// lands in `requests`.
export async function newWindow(browser, options = {}, requests = []) {
  const context = await browser.newContext({viewport: kWindowSize, deviceScaleFactor: 1, locale: "ja-JP",
    ...options});
  context.on("request", (request) => requests.push(request.url()));
  return {context, page: await context.newPage()};
}

// The page at `url` in a new window, once it has started.
export async function openPage(browser, url, options = {}, requests = []) {
  const {context, page} = await newWindow(browser, options, requests);
  await page.goto(url);
  await page.waitForSelector("body[data-ready=true]");
  return {context, page};
}
