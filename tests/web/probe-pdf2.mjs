import {writeFileSync} from "node:fs";
import {launchChromium, openPage} from "./browser.mjs";
import {serveSite} from "./site_server.mjs";
const server = await serveSite(process.argv[2] ?? "/work/wt-31/build-web/site");
const browser = await launchChromium();
try {
  const {page} = await openPage(browser, `${server.origin}/`);
  for (const format of ["A4", "Letter"]) writeFileSync(`/tmp/i31/pp-${format}.pdf`, await page.pdf({format, preferCSSPageSize: true}));
} finally { await browser.close(); await server.close(); }
