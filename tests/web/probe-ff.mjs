import {mkdtempSync, readdirSync, existsSync} from "node:fs";
import {join} from "node:path";
import {tmpdir} from "node:os";
import puppeteer from "puppeteer-core";
import {serveSite} from "./site_server.mjs";
const [media, site = "/work/wt-31/build-web/site"] = process.argv.slice(2);
const out = mkdtempSync(join(tmpdir(), "ffprint-"));
const file = join(out, "sheet.pdf");
const paper = {A4: ["iso_a4", 210, 297], Letter: ["na_letter", 215.9, 279.4]}[media];
const server = await serveSite(site);
const browser = await puppeteer.launch({browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
  extraPrefsFirefox: {
    "print.always_print_silent": true, "print.show_print_progress": false,
    "print_printer": "Mozilla Save to PDF",
    "print.printer_Mozilla_Save_to_PDF.print_to_file": true,
    "print.printer_Mozilla_Save_to_PDF.print_to_filename": file,
    "print.printer_Mozilla_Save_to_PDF.print_paper_id": paper[0],
    "print.printer_Mozilla_Save_to_PDF.print_paper_size_unit": 1,
    "print.printer_Mozilla_Save_to_PDF.print_paper_width": String(paper[1]),
    "print.printer_Mozilla_Save_to_PDF.print_paper_height": String(paper[2]),
  }});
try {
  const page = await browser.newPage();
  await page.setViewport({width: 1014, height: 700});
  await page.goto(`${server.origin}/`);
  await page.waitForSelector("body[data-ready=true]");
  await page.evaluate(() => { setTimeout(() => window.print(), 0); });
  for (let i = 0; i < 100 && !existsSync(file); ++i) await new Promise((r) => setTimeout(r, 100));
  await new Promise((r) => setTimeout(r, 1500));
  console.log(file, readdirSync(out));
} finally {
  await browser.close();
  await server.close();
}
