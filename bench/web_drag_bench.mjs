// One drag step of P on the page in Chromium against the desktop's offscreen
// step, in one run, with the same figure: the arc band on, the radius at the
// desktop bench's, the largest, P swinging over the far arc so that every
// step paints all marks.
//   node bench/web_drag_bench.mjs SITE_DIR DESKTOP_DRAG_BENCH
// The page's step is its move handler (the WebAssembly step, the canvas, the
// overlay and the panel), and then also the style and layout that the
// browser owes for it before it can paint.
import {execFileSync} from "node:child_process";

import {launchChromium, openPage} from "../tests/web/browser.mjs";
import {serveSite} from "../tests/web/site_server.mjs";

const [site, desktopBench] = process.argv.slice(2);
const kSteps = 3000;
const kWarmUp = 300;

// The desktop's step in microseconds, and the radius it was measured at.
function desktopStep() {
  const json = execFileSync(desktopBench, ["--benchmark_filter=BM_DragStepLargestBand/",
    "--benchmark_format=json", "--benchmark_repetitions=3",
    "--benchmark_report_aggregates_only=true"], {
    encoding: "utf8", env: {...process.env, QT_QPA_PLATFORM: "offscreen"}, stdio: ["ignore", "pipe", "ignore"],
  });
  const median = JSON.parse(json).benchmarks.find((run) => run.aggregate_name === "median");
  return {microseconds: median.real_time, radius: median.radius};
}

// The page's clock ticks in tenths of a millisecond, so each figure is the
// time of many steps in a row, divided.
function timeSteps({steps, warmUp, origin, centre, radius}) {
  const canvas = document.getElementById("raster");
  let angle = 110;
  let step = 1;
  const moveP = () => {
    angle += step;
    if (angle > 200 || angle < 20) step = -step;
    const radians = angle * Math.PI / 180;
    canvas.dispatchEvent(new PointerEvent("pointermove", {
      pointerId: 1, pointerType: "mouse", isPrimary: true, buttons: 1, bubbles: true,
      clientX: origin.x + centre.x + radius * Math.cos(radians),
      clientY: origin.y + centre.y - radius * Math.sin(radians),
    }));
  };
  const perStep = (run) => {
    for (let i = 0; i < warmUp; ++i) run();
    const start = performance.now();
    for (let i = 0; i < steps; ++i) run();
    return 1000 * (performance.now() - start) / steps;
  };
  return {
    handler: perStep(moveP),
    laidOut: perStep(() => {
      moveP();
      document.body.getBoundingClientRect();
    }),
  };
}

async function pageStepMicroseconds(radius) {
  const server = await serveSite(site);
  const browser = await launchChromium();
  try {
    const {page} = await openPage(browser, `${server.origin}/`);
    await page.click("#arcBandBox");
    const origin = await page.evaluate(() => {
      const box = document.getElementById("raster").getBoundingClientRect();
      return {x: box.left, y: box.top};
    });
    const at = (x, y) => [origin.x + x, origin.y + y];
    // The radius handle out to the desktop's radius.
    const {radiusHandle: handle, circle} = await page.evaluate(() => window.shownItems);
    const centre = {x: circle.left + circle.width / 2, y: circle.top + circle.height / 2};
    await page.mouse.move(...at(handle.left, handle.top));
    await page.mouse.down();
    await page.mouse.move(...at(centre.x + radius, handle.top));
    await page.mouse.up();
    const reached = await page.evaluate(() => window.shownItems.circle.width / 2);
    if (reached !== radius) throw new Error(`the page's radius handle reached ${reached}, not ${radius}`);
    const p = await page.evaluate(() => ({x: window.shownItems.chordPA.x1, y: window.shownItems.chordPA.y1}));
    await page.mouse.move(...at(p.x, p.y));
    await page.mouse.down();
    const times = await page.evaluate(timeSteps, {steps: kSteps, warmUp: kWarmUp, origin, centre, radius});
    await page.mouse.up();
    return times;
  } finally {
    await browser.close();
    await server.close();
  }
}

const {microseconds: desktop, radius} = desktopStep();
const web = await pageStepMicroseconds(radius);
const fixed = (value) => value.toFixed(0).padStart(5);
console.log(`drag step of P, arc band on, radius ${radius} (desktop: median of 3 runs; page: mean of ${kSteps} steps):`);
console.log(`  desktop, offscreen Qt window:              ${fixed(desktop)} µs`);
console.log(`  page in Chromium, move handler:            ${fixed(web.handler)} µs  ` +
  `(${(web.handler / desktop).toFixed(2)} × the desktop)`);
console.log(`  page in Chromium, with style and layout:   ${fixed(web.laidOut)} µs  ` +
  `(${(web.laidOut / desktop).toFixed(2)} × the desktop; target at most 1.5)`);
