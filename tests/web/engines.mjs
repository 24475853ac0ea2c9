// The browser engines besides headless Chromium, each from Debian's own
// packages, nothing downloaded: Firefox ESR through WebDriver BiDi
// (puppeteer-core), Safari's engine (WebKitGTK's MiniBrowser) through its W3C
// WebDriver, and Chromium with a window of its own, which the browser's own
// print needs. The windowed ones run on a private Xvfb. An engine that does
// not start fails the test that asked for it, with the reason.
import {execFileSync, spawn} from "node:child_process";
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from "node:fs";
import {createServer} from "node:net";
import {tmpdir} from "node:os";
import {join} from "node:path";

import {chromium} from "playwright-core";
import puppeteer from "puppeteer-core";

import {chromiumPath, kQuietFlags} from "./browser.mjs";

// The first of the names on PATH, or the path in the environment variable.
function programPath(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const name of names) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], {encoding: "utf8"}).trim();
    } catch {
      // not on PATH; try the next name
    }
  }
  throw new Error(`none of ${names.join(", ")} on PATH; set ${variable} to its path`);
}

function until(seconds, what, ready) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const look = async () => {
      if (await ready().catch(() => false)) return resolve();
      if (Date.now() - started > seconds * 1000) return reject(new Error(`${what} within ${seconds} s`));
      setTimeout(look, 50);
    };
    look();
  });
}

// An X server of the test's own; `close` ends it.
export async function startPrivateDisplay(screen = "1920x1200x24") {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
    {stdio: ["ignore", "ignore", "pipe", "pipe"]});
  let log = "";
  xvfb.stderr.on("data", (data) => {
    log += data;
  });
  const display = await new Promise((resolve, reject) => {
    xvfb.stdio[3].on("data", (data) => resolve(`:${String(data).trim()}`));
    xvfb.on("error", (error) => reject(new Error(`Xvfb did not start: ${error.message}`)));
    xvfb.on("exit", (code) => reject(new Error(`Xvfb ended with ${code}: ${log}`)));
  });
  return {
    display,
    close: () => new Promise((resolve) => {
      if (xvfb.exitCode !== null) return resolve();
      xvfb.once("exit", resolve);
      xvfb.kill();
    }),
  };
}

// Firefox ESR, headless, asking pages for Japanese as a Japanese class's
// browser does, with settings of the test's own added.
export function launchFirefox(prefs = {}) {
  return puppeteer.launch({
    browser: "firefox", executablePath: programPath("FIREFOX", ["firefox-esr", "firefox"]), headless: true,
    extraPrefsFirefox: {"browser.startup.page": 0, "network.captive-portal-service.enabled": false,
      "intl.accept_languages": "ja", ...prefs},
  });
}

// Firefox's own print to its Save-to-PDF printer on a sheet of this size,
// silently, as the print dialog's OK sends it, into `file`.
export function firefoxPrintPrefs(sheet, file) {
  const printer = "print.printer_Mozilla_Save_to_PDF.";
  return {
    "print.always_print_silent": true, "print.show_print_progress": false, "print_printer": "Mozilla Save to PDF",
    [`${printer}print_to_file`]: true, [`${printer}print_to_filename`]: file,
    [`${printer}print_paper_id`]: sheet.id, [`${printer}print_paper_size_unit`]: 1,
    [`${printer}print_paper_width`]: String(sheet.width), [`${printer}print_paper_height`]: String(sheet.height),
  };
}

// Chromium with a window on `display`, printing at once to Save as PDF
// (its print dialog's choice where a machine has no printer) into `folder`,
// as a page's print in kiosk mode does, on the paper of the locale
// `paperLocale`, as its print dialog offers it first; `localePath` holds
// the locales the machine may not have.
export async function launchPrintingChromium(display, folder, {paperLocale, localePath}) {
  const profile = mkdtempSync(join(tmpdir(), "printing-chromium-"));
  mkdirSync(join(profile, "Default"));
  const appState = {version: 2, recentDestinations: [{id: "Save as PDF", origin: "local", account: ""}],
    selectedDestinationId: "Save as PDF"};
  writeFileSync(join(profile, "Default", "Preferences"), JSON.stringify({
    printing: {print_preview_sticky_settings: {appState: JSON.stringify(appState)}},
    savefile: {default_directory: folder}, download: {default_directory: folder, prompt_for_download: false},
  }));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: false, args: [...kQuietFlags, "--kiosk-printing"],
    env: {...paperEnvironment(paperLocale, localePath), DISPLAY: display}, viewport: {width: 1014, height: 700},
    locale: "ja-JP",
  });
  return {
    page: context.pages()[0] ?? await context.newPage(),
    close: async () => {
      await context.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// The environment with no locale but C.UTF-8, which every glibc has, and
// the paper's: a locale the folder lacks would leave all of them C.
function paperEnvironment(paperLocale, localePath) {
  const others = Object.entries(process.env).filter(([name]) => !name.startsWith("LC_") && name !== "LANG");
  return {...Object.fromEntries(others), LANG: "C.UTF-8", LC_PAPER: paperLocale, LOCPATH: localePath};
}

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const {port} = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// WebKitGTK's MiniBrowser through WebKitWebDriver, on `display`, with the
// few W3C WebDriver commands the tests use. Scripts run as functions of the
// arguments given.
export async function startWebKit(display) {
  const port = await freePort();
  const driverPath = programPath("WEBKIT_WEBDRIVER", ["WebKitWebDriver"]);
  // Its pages' languages are the environment's; Japanese, as a Japanese
  // class's browser, whatever the machine that runs the tests speaks. It
  // heeds LANGUAGE only under a locale the machine has that is not plain C,
  // and every glibc has C.UTF-8.
  const japanese = {LANGUAGE: "ja", LC_ALL: "", LC_MESSAGES: "", LANG: "C.UTF-8"};
  const driver = spawn(driverPath, [`--port=${port}`], {stdio: ["ignore", "ignore", "pipe"],
    env: {...process.env, DISPLAY: display, ...japanese}});
  let log = "";
  driver.stderr.on("data", (data) => {
    log += data;
  });
  // A driver that cannot start or ends says why, in place of a wait for it.
  let failed = null;
  driver.on("error", (error) => {
    failed = `WebKitWebDriver did not start: ${error.message}`;
  });
  driver.on("exit", (code) => {
    failed ??= `WebKitWebDriver ended with ${code}`;
  });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {method, headers: {"Content-Type": "application/json"},
      body: body === undefined ? undefined : JSON.stringify(body)});
    const {value} = await response.json();
    if (!response.ok) throw new Error(`WebKit: ${method} ${path}: ${value.error}: ${value.message}`);
    return value;
  };
  try {
    await until(10, "WebKitWebDriver answered", async () => failed !== null || (await call("GET", "/status")).ready);
    if (failed) throw new Error(failed);
  } catch (error) {
    driver.kill();
    throw new Error(`${failed ?? error.message}: ${log}`);
  }
  const browserPath = programPath("WEBKIT_BROWSER", ["MiniBrowser",
    "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser"]);
  const {sessionId} = await call("POST", "/session", {capabilities: {alwaysMatch: {
    "webkitgtk:browserOptions": {binary: browserPath, args: ["--automation"]}}}}).catch((error) => {
    driver.kill();
    throw error;
  });
  const session = `/session/${sessionId}`;
  const run = (script, args) => call("POST", `${session}/execute/sync`,
    {script: `return (${script}).apply(null, arguments);`, args});
  const webKit = {
    run,
    // The page at `url`, once it has started or failed.
    async open(url) {
      await call("POST", `${session}/url`, {url});
      await until(20, `the page at ${url} started`, () => run(() => document.body?.dataset.ready === "true" ||
        document.getElementById("loadFailure") !== null, []));
    },
    async evaluate(fn, ...args) {
      return run(String(fn), args);
    },
    // The browser's window at a size that gives the page this much room.
    async setRoom({width, height}) {
      const inner = await run("() => [innerWidth, innerHeight, outerWidth, outerHeight]", []);
      await call("POST", `${session}/window/rect`, {width: width + inner[2] - inner[0], height: height + inner[3] - inner[1]});
      await until(5, "the window took its size", async () => {
        const [w, h] = await run("() => [innerWidth, innerHeight]", []);
        return w === width && h === height;
      });
    },
    // W3C actions of one input source: {type: "pointer" | "key", actions}.
    async perform(source) {
      const id = source.type === "key" ? "keyboard" : "mouse";
      await call("POST", `${session}/actions`, {actions: [{id, ...source}]});
      await call("DELETE", `${session}/actions`);
    },
    async screenshot() {
      return Buffer.from(await call("GET", `${session}/screenshot`), "base64");
    },
    async close() {
      await call("DELETE", session).catch(() => {});
      await new Promise((resolve) => {
        if (driver.exitCode !== null) return resolve();
        driver.once("exit", resolve);
        driver.kill();
      });
    },
  };
  return webKit;
}
