// A static server for the built site on a free localhost port, inside the
// test's own process, so nothing is left running when the test ends.
//
// With `caching`, it answers as an ordinary static web server does: each file
// with its modification time as Last-Modified, a 304 to a request whose
// If-Modified-Since is not older, and `caching.maxAge` as a Cache-Control
// lifetime when given. `serve` switches the folder (and the caching) it
// serves, as a teacher's upload of a new build does.
import {createServer} from "node:http";
import {readFile, stat} from "node:fs/promises";
import {extname, join, normalize} from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".css": "text/css", ".js": "text/javascript",
  ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
  ".png": "image/png", ".woff": "font/woff", ".txt": "text/plain; charset=utf-8",
};

// The headers of a static server's answer for a file, and whether the
// browser's copy is still the file's.
function cachingHeaders(file, request, caching) {
  if (!caching) return {headers: {}, unchanged: false};
  const modified = new Date(Math.floor(file.mtimeMs / 1000) * 1000);
  const headers = {"Last-Modified": modified.toUTCString()};
  if (caching.maxAge !== undefined) headers["Cache-Control"] = `max-age=${caching.maxAge}`;
  const since = Date.parse(request.headers["if-modified-since"] ?? "");
  return {headers, unchanged: since >= modified.getTime()};
}

export async function serveSite(root, caching = null) {
  let site = {root, caching};
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(site.root, path.endsWith("/") ? join(path, "index.html") : path);
    try {
      const {headers, unchanged} = cachingHeaders(await stat(file), request, site.caching);
      if (unchanged) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      const body = await readFile(file);
      response.writeHead(200, {"Content-Type": kTypes[extname(file)] || "application/octet-stream", ...headers});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    serve: (newRoot, newCaching = null) => {
      site = {root: newRoot, caching: newCaching};
    },
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
