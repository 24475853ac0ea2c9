import {writeFileSync} from "node:fs";
import {launchChromium, openPage} from "./browser.mjs";
import {serveSite} from "./site_server.mjs";
const server = await serveSite("/work/wt-31/build-web/site");
const browser = await launchChromium();
try {
  const {page} = await openPage(browser, `${server.origin}/`);
  if (process.argv[2]) await page.evaluate(() => window.dispatchEvent(new Event("framescaled")));
  writeFileSync("/tmp/i31/p.pdf", await page.pdf({format: "A4", landscape: true}));
} finally { await browser.close(); await server.close(); }
