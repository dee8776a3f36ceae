// The web build measured: transfer sizes (raw and gzip), page load to the first frame in
// headless chromium, and frame time in a room, next to the native figures of tr_bench.
//
//   node bench/web_bench.mjs [--runs N] [--native build-rel/bench/tr_bench]
// Goals: first frame within 1.5 s, transfer under 10 MB compressed.
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import puppeteer from "puppeteer-core";
import { serve } from "../tests/web/serve.mjs";

const ROOT = resolve(new URL(".", import.meta.url).pathname, "..");
const DIST = join(ROOT, "build-web/dist");
const args = process.argv.slice(2);
const arg = (n, d) => (args.includes(n) ? args[args.indexOf(n) + 1] : d);
const runs = parseInt(arg("--runs", "5"), 10);
const nativeBench = arg("--native", join(ROOT, "build-rel/bench/tr_bench"));

if (!existsSync(join(DIST, "index.html"))) {
  console.error("web_bench: build-web/dist is missing: run tools/web.sh first");
  process.exit(1);
}

// ---- Transfer sizes -----------------------------------------------------------------------
function files(dir) {
  return readdirSync(dir).flatMap((n) => {
    const p = join(dir, n);
    return statSync(p).isDirectory() ? files(p) : [p];
  });
}
const groups = { wasm: [], js: [], "library (.data)": [], pictures: [], fonts: [], other: [] };
for (const f of files(DIST)) {
  const rel = f.slice(DIST.length + 1);
  const g = rel.endsWith(".wasm") ? "wasm" : rel.endsWith(".data") ? "library (.data)"
    : rel.endsWith(".js") ? "js" : rel.startsWith("assets/") && rel.endsWith(".svg") ? "pictures"
    : rel.startsWith("fonts/") ? "fonts" : "other";
  groups[g].push(f);
}
const mb = (n) => (n / 1048576).toFixed(2).padStart(7) + " MB";
let rawAll = 0, gzAll = 0;
console.log("transfer size            raw          gzip   files");
for (const [g, list] of Object.entries(groups)) {
  let raw = 0, gz = 0;
  for (const f of list) {
    const b = readFileSync(f);
    raw += b.length;
    gz += gzipSync(b, { level: 9 }).length;
  }
  rawAll += raw;
  gzAll += gz;
  console.log(`  ${g.padEnd(18)} ${mb(raw)}  ${mb(gz)}  ${String(list.length).padStart(5)}`);
}
console.log(`  ${"all".padEnd(18)} ${mb(rawAll)}  ${mb(gzAll)}   (goal: under 10 MB gzip)`);

// ---- Times in headless chromium -------------------------------------------------------------
const { server, url } = await serve(DIST, join(ROOT, "tests"));
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
                                         headless: true, args: ["--no-sandbox"] });
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const firsts = [];
let sentBytes = 0;
for (let i = 0; i < runs; ++i) {
  // A fresh profile each time: nothing cached, no service worker yet.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => (bytes += e.encodedDataLength));
  await page.goto(url);
  await page.waitForFunction(() => window.TR && TR.firstFrameMs !== null, { timeout: 30000 });
  firsts.push(await page.evaluate(() => TR.firstFrameMs));
  sentBytes = Math.max(sentBytes, bytes);
  await context.close();
}
console.log(`first frame (page load to the first complete frame, ${runs} cold loads, 1280x720):`);
console.log(`  median ${median(firsts).toFixed(0)} ms, min ${Math.min(...firsts).toFixed(0)} ms, ` +
            `max ${Math.max(...firsts).toFixed(0)} ms   (goal: within 1500 ms)`);
console.log(`  received by the first frame: ${mb(sentBytes)} (gzip, before the offline copy is made)`);

// Frame time in room 1 at 1920x1080: steady (nothing changes, no repaint) and with a repaint
// forced every frame (the whole view drawn from the cached rasters).
{
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1920, height: 1080 });
  await page.goto(url);
  await page.waitForFunction(() => window.TR && TR.firstFrameMs !== null, { timeout: 30000 });
  const at = (p) => page.evaluate((q) =>
    JSON.parse(Module.UTF8ToString(Module.ccall("tr_probe", "number", ["string"], [q]))), p);
  const until = async (screen) => {
    for (let i = 0; i < 300 && (await at("")).screen !== screen; ++i) await new Promise((r) => setTimeout(r, 50));
  };
  for (const [tap, screen] of [[null, "start"], ["playbtn", "levelpage"], ["N1", "game1"]]) {
    if (tap) {
      const s = await at(tap);
      await page.mouse.click(s.at[0], s.at[1]);
    }
    await until(screen);
  }
  await new Promise((r) => setTimeout(r, 1500));
  const sample = async (force) => {
    await page.evaluate((f) => { TR.forceRepaint = f; TR.frameMs = []; }, force);
    await new Promise((r) => setTimeout(r, 3000));
    return page.evaluate(() => TR.frameMs.slice());
  };
  const steady = await sample(false), repaint = await sample(true);
  const fmt = (xs) => `median ${median(xs).toFixed(2)} ms, 95% ${[...xs].sort((a, b) => a - b)[Math.floor(xs.length * 0.95)].toFixed(2)} ms over ${xs.length} frames`;
  console.log("frame time in room 1 at 1920x1080 (tick + draw + paint):");
  console.log(`  steady:          ${fmt(steady)}`);
  console.log(`  repaint forced:  ${fmt(repaint)}`);
  await context.close();
}
await browser.close();
server.close();

// ---- Native figures -------------------------------------------------------------------------
if (existsSync(nativeBench)) {
  const out = execFileSync(nativeBench, ["--benchmark_filter=DrawView|StartToFirstFrame",
                                         "--benchmark_format=json"], { encoding: "utf8",
                                         stdio: ["ignore", "pipe", "ignore"] });
  console.log("native (tr_bench, same machine):");
  for (const b of JSON.parse(out).benchmarks)
    console.log(`  ${b.name.padEnd(34)} ${b.real_time.toFixed(2)} ${b.time_unit}`);
} else {
  console.log(`native: ${nativeBench} is missing (see README "Benchmarks" to build it)`);
}
