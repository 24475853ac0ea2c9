// Saves a screenshot of the page in headless Chromium, with both readouts,
// the grid and the auxiliary line switched on from the panel, and P dragged
// on from where it left a trace:
//   screenshot.mjs SITE_DIR PNG
import {launchChromium, openPage} from "./browser.mjs";
import {serveSite} from "./site_server.mjs";

const [site, output] = process.argv.slice(2);
const server = await serveSite(site);
const browser = await launchChromium();
try {
  const {page} = await openPage(browser, `${server.origin}/`);
  for (const control of ["inscribedBox", "centralBox", "gridButton", "leaveTraceButton", "auxiliaryLineBox"]) {
    await page.click(`#${control}`);
  }
  const surface = await page.locator("#raster").boundingBox();
  const onCircle = (angle) => [surface.x + 425 + 250 * Math.cos(angle * Math.PI / 180),
    surface.y + 325 - 250 * Math.sin(angle * Math.PI / 180)];
  await page.mouse.move(...onCircle(110));
  await page.mouse.down();
  for (let angle = 115; angle <= 150; angle += 5) await page.mouse.move(...onCircle(angle));
  await page.mouse.up();
  await page.screenshot({path: output});
} finally {
  await browser.close();
  await server.close();
}
