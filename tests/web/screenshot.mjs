// Saves a screenshot of the page in headless Chromium: screenshot.mjs SITE_DIR PNG
import {launchChromium, openPage} from "./browser.mjs";
import {serveSite} from "./site_server.mjs";

const [site, output] = process.argv.slice(2);
const server = await serveSite(site);
const browser = await launchChromium();
try {
  const {page} = await openPage(browser, `${server.origin}/`);
  await page.screenshot({path: output});
} finally {
  await browser.close();
  await server.close();
}
