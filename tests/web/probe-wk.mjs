import {spawn} from "node:child_process";
import {serveSite} from "./site_server.mjs";
const port = 4444 + Math.floor(Math.random() * 1000);
const driver = spawn("WebKitWebDriver", [`--port=${port}`], {stdio: ["ignore", "inherit", "inherit"]});
const base = `http://127.0.0.1:${port}`;
async function call(method, path, body) {
  const response = await fetch(base + path, {method, headers: {"Content-Type": "application/json"}, body: body && JSON.stringify(body)});
  const json = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json)}`);
  return json.value;
}
const server = await serveSite("/work/wt-31/build-web/site");
try {
  for (let i = 0; i < 50; ++i) { try { await call("GET", "/status"); break; } catch { await new Promise((r) => setTimeout(r, 100)); } }
  const {sessionId, capabilities} = await call("POST", "/session", {capabilities: {alwaysMatch: {
    "webkitgtk:browserOptions": {binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", args: ["--automation"]}}}});
  console.log(capabilities.browserName, capabilities.browserVersion);
  const s = `/session/${sessionId}`;
  await call("POST", `${s}/window/rect`, {width: 1014, height: 700});
  await call("POST", `${s}/url`, {url: `${server.origin}/`});
  for (let i = 0; i < 100; ++i) {
    const ready = await call("POST", `${s}/execute/sync`, {script: "return document.body.dataset.ready === 'true'", args: []});
    if (ready) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  console.log(await call("POST", `${s}/execute/sync`, {script: "return [innerWidth, innerHeight, devicePixelRatio, JSON.stringify(window.drawnItems.letterP), 'serviceWorker' in navigator]", args: []}));
  const shot = await call("GET", `${s}/screenshot`);
  (await import("node:fs")).writeFileSync("/tmp/i31/wk.png", Buffer.from(shot, "base64"));
  await call("DELETE", s);
} finally {
  driver.kill();
  await server.close();
}
