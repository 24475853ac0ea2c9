// A drag of P on the page beside the same drag in the desktop program, in
// one run: 10 s of pointer moves at 60 a second along the circle of the
// start-up figure, as a mouse sends them.
// - CPU a move: the page's renderer thread in headless Chromium (its moves
//   through the browser's own input path), and all of Chromium's processes;
//   the desktop program on a private Xvfb with the X server's own pointer
//   moved (XTest), and the program with the X server.
// - Frames at a 6 x CPU slowdown (Chromium's, a low-end Chromebook): the
//   frames a second and the longest frame over the drag, by mouse at the
//   window's size and by touch on an iPad-sized screen.
//   node bench/web_drag_bench.mjs SITE_DIR DESKTOP_PROGRAM
import {execFileSync, spawn} from "node:child_process";
import {readdirSync, readFileSync} from "node:fs";

import {kWindowSize, launchChromium, newWindow} from "../tests/web/browser.mjs";
import {startPrivateDisplay} from "../tests/web/engines.mjs";
import {serveSite} from "../tests/web/site_server.mjs";

const [site, desktopProgram] = process.argv.slice(2);
const kMovesPerSecond = 60;
const kSeconds = 10;
const kMoves = kMovesPerSecond * kSeconds;
const kSlowdown = 6;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// P's path: back and forth over the far arc, in surface pixels.
function pathOfP(centre, radius, moves) {
  const places = [];
  let angle = 110;
  let step = 1;
  for (let i = 0; i < moves; ++i) {
    angle += step;
    if (angle > 200 || angle < 20) step = -step;
    places.push({x: centre.x + radius * Math.cos(angle * Math.PI / 180),
      y: centre.y - radius * Math.sin(angle * Math.PI / 180)});
  }
  return places;
}

// Nanoseconds on the CPU of a process's threads, or of its main thread
// alone (a renderer's main thread, which runs the page's script, style,
// layout and paint), from the scheduler's own count.
function cpuNanoseconds(pid, {mainThread = false} = {}) {
  const threads = mainThread ? [String(pid)] : readdirSync(`/proc/${pid}/task`);
  let total = 0;
  for (const tid of threads) {
    try {
      total += Number(readFileSync(`/proc/${pid}/task/${tid}/schedstat`, "utf8").split(" ")[0]);
    } catch {
      // a thread that ended meanwhile
    }
  }
  return total;
}

// The processes below `pid`, itself among them.
function processTree(pid) {
  const children = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const parent = Number(readFileSync(`/proc/${entry}/stat`, "utf8").split(") ")[1].split(" ")[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
    } catch {
      // a process that ended meanwhile
    }
  }
  const tree = [pid];
  for (let i = 0; i < tree.length; ++i) tree.push(...(children.get(tree[i]) ?? []));
  return tree;
}

function isRenderer(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("--type=renderer");
  } catch {
    return false;
  }
}

// What the processes spent while `work` ran, in ms a move.
async function perMove(counters, work) {
  const before = counters.map((count) => count());
  await work();
  return counters.map((count, i) => (count() - before[i]) / 1e6 / kMoves);
}

// Moves at their times, without waiting for each to be taken, as a mouse
// sends them.
async function atSixtyASecond(places, send) {
  const start = performance.now();
  const sent = [];
  for (const [i, place] of places.entries()) {
    const due = start + i * 1000 / kMovesPerSecond;
    const now = performance.now();
    if (due > now) await sleep(due - now);
    sent.push(send(place));
  }
  await Promise.all(sent);
}

// The page's figure: where P, the circle and the surface are.
async function pageFigure(page) {
  return page.evaluate(() => {
    const {chordPA, circle} = window.shownItems;
    const raster = document.getElementById("raster").getBoundingClientRect();
    const frame = document.getElementById("clientArea").getBoundingClientRect();
    return {p: {x: chordPA.x1, y: chordPA.y1}, centre: {x: circle.left + circle.width / 2, y: circle.top + circle.height / 2},
      radius: circle.width / 2, origin: {x: raster.left, y: raster.top},
      inWindow: {x: raster.left - frame.left, y: raster.top - frame.top}};
  });
}

// The page's CPU a move, with the surface's place in the window for the
// desktop's drag.
async function pageCpu(origin, browser) {
  const {context, page} = await newWindow(browser);
  try {
    await page.goto(`${origin}/`);
    await page.waitForSelector("body[data-ready=true]");
    const figure = await pageFigure(page);
    const cdp = await context.newCDPSession(page);
    const mouse = (type, {x, y}) => cdp.send("Input.dispatchMouseEvent", {type, button: "left", buttons: 1,
      x: figure.origin.x + x, y: figure.origin.y + y, clickCount: type === "mouseMoved" ? 0 : 1});
    await mouse("mousePressed", figure.p);
    const renderers = processTree(process.pid).filter(isRenderer);
    const [rendererThread, all] = await perMove([
      () => renderers.reduce((sum, pid) => sum + cpuNanoseconds(pid, {mainThread: true}), 0),
      () => processTree(process.pid).filter((pid) => pid !== process.pid)
        .reduce((sum, pid) => sum + cpuNanoseconds(pid), 0),
    ], () => atSixtyASecond(pathOfP(figure.centre, figure.radius, kMoves), (at) => mouse("mouseMoved", at)));
    await mouse("mouseReleased", figure.p);
    return {rendererThread, all, figure};
  } finally {
    await context.close();
  }
}

// The desktop program's CPU a move of the X server's pointer, the same drag.
async function desktopCpu(figure) {
  const display = await startPrivateDisplay("1280x800x24");
  const env = {...process.env, DISPLAY: display.display};
  delete env.QT_QPA_PLATFORM;
  const program = spawn(desktopProgram, [], {env, stdio: "ignore"});
  try {
    const window = execFileSync("xdotool", ["search", "--sync", "--onlyvisible", "--class", "inscribed-angle"],
      {env, encoding: "utf8"}).split("\n")[0];
    await sleep(1000);
    const geometry = execFileSync("xdotool", ["getwindowgeometry", "--shell", window], {env, encoding: "utf8"});
    const at = (name) => Number(geometry.match(new RegExp(`^${name}=(\\d+)`, "m"))[1]);
    const screen = ({x, y}) => [String(Math.round(at("X") + figure.inWindow.x + x)),
      String(Math.round(at("Y") + figure.inWindow.y + y))];
    const xvfb = processTree(process.pid).find((pid) =>
      readFileSync(`/proc/${pid}/cmdline`, "utf8").startsWith("Xvfb"));
    // One xdotool for the whole drag, its own pauses between the moves.
    const moves = pathOfP(figure.centre, figure.radius, kMoves)
      .flatMap((place) => ["mousemove", ...screen(place), "sleep", String(1 / kMovesPerSecond)]);
    const [programCpu, withServer] = await perMove([
      () => cpuNanoseconds(program.pid),
      () => cpuNanoseconds(program.pid) + cpuNanoseconds(xvfb),
    ], async () => {
      execFileSync("xdotool", ["mousemove", ...screen(figure.p), "mousedown", "1", ...moves, "mouseup", "1"], {env});
    });
    return {programCpu, withServer};
  } finally {
    program.kill();
    await display.close();
  }
}

// Frames over a 10-s drag at a 6 x slowdown: the frames a second and the
// longest frame, from the page's own animation frames.
async function slowFrames(origin, browser, {touch}) {
  const options = touch ? {viewport: {width: 1024, height: 768}, deviceScaleFactor: 2, isMobile: true, hasTouch: true}
    : {viewport: kWindowSize};
  const {context, page} = await newWindow(browser, options);
  try {
    await page.goto(`${origin}/`);
    await page.waitForSelector("body[data-ready=true]");
    const figure = await pageFigure(page);
    const scale = await page.evaluate(() => document.getElementById("raster").getBoundingClientRect().width /
      document.getElementById("raster").width);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", {rate: kSlowdown});
    const screen = ({x, y}) => ({x: figure.origin.x + x * scale, y: figure.origin.y + y * scale});
    const send = touch
      ? (type, at) => cdp.send("Input.dispatchTouchEvent", {type, touchPoints: type === "touchEnd" ? [] : [screen(at)]})
      : (type, at) => cdp.send("Input.dispatchMouseEvent", {type, button: "left", buttons: 1, ...screen(at),
        clickCount: type === "mouseMoved" ? 0 : 1});
    const [down, move, up] = touch ? ["touchStart", "touchMove", "touchEnd"]
      : ["mousePressed", "mouseMoved", "mouseReleased"];
    await send(down, figure.p);
    await page.evaluate(() => {
      window.frameTimes = [];
      const frame = (time) => {
        window.frameTimes.push(time);
        requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    });
    await atSixtyASecond(pathOfP(figure.centre, figure.radius, kMoves), (at) => send(move, at));
    const times = await page.evaluate(() => window.frameTimes);
    await send(up, figure.p);
    const gaps = times.slice(1).map((time, i) => time - times[i]);
    const moved = await page.evaluate(() => window.shownItems.chordPA.x1);
    return {perSecond: 1000 * gaps.length / (times.at(-1) - times[0]), longest: Math.max(...gaps),
      followed: moved !== figure.p.x};
  } finally {
    await context.close();
  }
}

const server = await serveSite(site);
const browser = await launchChromium();
try {
  const page = await pageCpu(server.origin, browser);
  const desktop = await desktopCpu(page.figure);
  const mouse = await slowFrames(server.origin, browser, {touch: false});
  const touch = await slowFrames(server.origin, browser, {touch: true});
  const ms = (value) => value.toFixed(3).padStart(6);
  console.log(`a drag of P, ${kMoves} moves at ${kMovesPerSecond} a second, CPU a move:`);
  console.log(`  page, Chromium's renderer thread:   ${ms(page.rendererThread)} ms  ` +
    `(${(page.rendererThread / desktop.programCpu).toFixed(2)} × the desktop program; target at most 1.5)`);
  console.log(`  page, all of Chromium's processes:  ${ms(page.all)} ms  ` +
    `(${(page.all / desktop.withServer).toFixed(2)} × the desktop program with the X server)`);
  console.log(`  desktop program, X pointer moves:   ${ms(desktop.programCpu)} ms`);
  console.log(`  desktop program and the X server:   ${ms(desktop.withServer)} ms`);
  for (const [what, frames] of [["mouse, the window's size", mouse], ["touch, an iPad-sized screen", touch]]) {
    console.log(`at ${kSlowdown} × CPU slowdown, ${what}: ${frames.perSecond.toFixed(1)} frames a second, ` +
      `longest frame ${frames.longest.toFixed(1)} ms${frames.followed ? "" : " (P did not follow!)"} ` +
      "(target 60 a second, none over 50 ms)");
  }
} finally {
  await browser.close();
  await server.close();
}
