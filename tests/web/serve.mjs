// A static server for the browser tests and the bench: the built site at /, the tests
// folder (runner scripts) at /tests/. Only 127.0.0.1, only files inside those folders.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".svg": "image/svg+xml",
  ".png": "image/png", ".ttf": "font/ttf", ".css": "text/css", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".txt": "text/plain; charset=utf-8",
  ".play": "text/plain; charset=utf-8",
};

export async function serve(dist, tests) {
  const roots = [["/tests/", resolve(tests)], ["/", resolve(dist)]];
  const server = createServer(async (req, res) => {
    try {
      const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
      const [prefix, root] = roots.find(([p]) => path.startsWith(p));
      let file = resolve(join(root, normalize(path.slice(prefix.length))));
      if (file !== root && !file.startsWith(root + sep)) throw new Error("outside");
      if ((await stat(file)).isDirectory()) file = join(file, "index.html");
      let body = await readFile(file);
      const headers = { "Content-Type": TYPES[extname(file)] || "application/octet-stream",
                        "Cache-Control": "no-cache" };
      // Compressed like any real web server, so the transfer sizes are true.
      if ((req.headers["accept-encoding"] || "").includes("gzip")) {
        body = gzipSync(body);
        headers["Content-Encoding"] = "gzip";
      }
      res.writeHead(200, headers);
      res.end(body);
    } catch {
      res.writeHead(404, { "Content-Type": "text/plain" });
      res.end("not found");
    }
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}
