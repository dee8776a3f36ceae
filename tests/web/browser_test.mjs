// The web build in headless chromium: level 1 of each scene by its runner script in the page,
// a room continued after a relaunch, a touch tap handled once, a reload that keeps progress,
// a refused save told on screen, damaged saves and values set aside, and the start screen and
// a room against the window build's screenshots.
//
//   node tests/web/browser_test.mjs [--native BIN] [--only NAME]
// BIN is the native game (default build-test/twentyrooms, else build/twentyrooms).
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "./serve.mjs";

const ROOT = resolve(import.meta.dirname ?? new URL(".", import.meta.url).pathname, "../..");
const DIST = join(ROOT, "build-web/dist");
const args = process.argv.slice(2);
const arg = (name) => (args.includes(name) ? args[args.indexOf(name) + 1] : null);
const only = arg("--only");
// Largest mean difference per channel (0-255) between the browser's and the window build's
// screenshot: SVG and text rasterisers differ in edge anti-aliasing only.
const MAX_MEAN_DIFF = 1.5;
const MAX_FAR_PIXELS = 0.005; // share of pixels more than 64 apart in some channel

function chromium() {
  for (const p of [process.env.CHROMIUM, "/usr/bin/chromium", "/usr/bin/chromium-browser"])
    if (p && existsSync(p)) return p;
  throw new Error("chromium is missing (apt-get install chromium)");
}

const results = [];
async function test(name, fn) {
  if (only && !name.includes(only)) return;
  const t0 = Date.now();
  try {
    await fn();
    results.push([name, true]);
    console.log(`ok    ${name} (${Date.now() - t0} ms)`);
  } catch (e) {
    results.push([name, false]);
    console.log(`FAIL  ${name}: ${e.message}`);
  }
}
function check(cond, what) {
  if (!cond) throw new Error(what);
}

if (!existsSync(join(DIST, "index.html"))) {
  console.error("browser_test: build-web/dist is missing: run tools/web.sh first");
  process.exit(1);
}
const { server, url } = await serve(DIST, join(ROOT, "tests"));
const browser = await puppeteer.launch({
  executablePath: chromium(),
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"],
});

async function openPage(query = "", { touch = false } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 1, hasTouch: touch,
                           isMobile: touch });
  await page.goto(url + query);
  return { page, context, errors };
}

async function runScript(script, seed = 1) {
  const { page, context } = await openPage(`?script=tests/${script}&seed=${seed}`);
  await page.waitForFunction(() => window.TR && TR.script, { timeout: 240000 });
  const r = await page.evaluate(() => TR.script);
  return { r, page, context };
}

const probe = (page, path = "") =>
  page.evaluate((p) => JSON.parse(Module.UTF8ToString(Module._tr_probe_ptr(p))), path);

async function gameReady(page) {
  await page.waitForFunction(() => window.TR && TR.firstFrameMs !== null, { timeout: 30000 });
  await page.evaluate(() => {
    Module._tr_probe_ptr = (p) => Module.ccall("tr_probe", "number", ["string"], [p]);
  });
}

// Waits until the game shows the screen (Main's frame label), or fails saying what it shows.
async function untilScreen(page, screen, timeout = 15000) {
  const end = Date.now() + timeout;
  let s;
  while (Date.now() < end) {
    s = await probe(page);
    if (s.screen === screen) return s;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`expected screen ${screen} but it shows ${s && s.screen}`);
}

// Taps PATH with a real touch through the browser (CSS pixels = canvas pixels at ratio 1).
async function touchTap(page, path) {
  const s = await probe(page, path);
  check(s.at, `nothing to tap at ${path} on screen ${s.screen}`);
  await page.touchscreen.tap(s.at[0], s.at[1]);
  await new Promise((r) => setTimeout(r, 250));
}

// From the start screen: Play, then level 1 on the level page, until its room shows.
async function enterLevel1(page) {
  await touchTap(page, "playbtn");
  await untilScreen(page, "levelpage");
  await touchTap(page, "N1");
  await untilScreen(page, "game1");
}

// ---- Level 1 of each scene, and a failing script ---------------------------------------
// Levels 11 and 16 start at their level ("# open: N" on the browser's save entry); the whole
// game plays from a fresh save to the end page; the progress script restarts the app on the
// browser's save entry.
const levels = ["scripts/scene1/level1.txt", "scripts/scene2/level6.txt",
                "scripts/scene3/level11.txt", "scripts/scene4/level16.txt",
                "scripts/whole_game.txt", "scripts/shell/progress.txt",
                "scripts/shell/continue.txt"];
for (const script of levels) {
  await test(`script ${script}`, async () => {
    const { r, context } = await runScript(script);
    await context.close();
    check(r.ok && /^script ok: \d+ lines$/.test(r.message), r.message);
  });
}
await test("script failure names the line", async () => {
  const { r, context } = await runScript("web/fails.txt");
  await context.close();
  check(!r.ok && r.message.startsWith("fails.txt:3: expect screen nowhere: "), r.message);
});

// ---- Touch: one tap is one press and one release, and the game acts on it once -----------
await test("touch tap handled once", async () => {
  const { page, context, errors } = await openPage("", { touch: true });
  await gameReady(page);
  await untilScreen(page, "start");
  await touchTap(page, "playbtn");
  await untilScreen(page, "levelpage");
  let sent = await page.evaluate(() => TR.sent);
  check(sent[0] === 1 && sent[2] === 1, `one tap sent ${sent[0]} presses, ${sent[2]} releases`);
  // A second handling of the same tap would land on the level page's button under it.
  const s = await probe(page);
  check(s.screen === "levelpage", `after one tap the screen is ${s.screen}`);
  await touchTap(page, "N1");
  const inGame = await untilScreen(page, "game1");
  sent = await page.evaluate(() => TR.sent);
  check(sent[0] === 2 && sent[2] === 2, `two taps sent ${sent[0]} presses, ${sent[2]} releases`);
  check(inGame.stores.level.levSec === 1, `levSec is ${inGame.stores.level.levSec}`);
  // The first tap started WebAudio, and the level's music plays through it.
  await new Promise((r) => setTimeout(r, 300));
  const audio = await page.evaluate(() => ({
    state: TR.audio.ctx && TR.audio.ctx.state,
    music: [...TR.audio.channels.values()].some((c) => c.music && !c.stopped && c.src),
  }));
  check(audio.state === "running" && audio.music, `audio ${JSON.stringify(audio)}`);
  check(errors.length === 0, errors.join("; "));
  await context.close();
});

// ---- Hidden page: background (music stops), shown again: the music goes on -----------------
await test("hidden page is background", async () => {
  const { page, context } = await openPage("", { touch: true });
  await gameReady(page);
  await untilScreen(page, "start");
  await enterLevel1(page);
  await new Promise((r) => setTimeout(r, 700));
  const music = () => page.evaluate(() =>
    [...TR.audio.channels.values()].filter((c) => c.music && !c.stopped && c.src).length);
  check((await music()) === 1, "no music before hiding the page");
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  check((await music()) === 0, "the music plays on in the background");
  const stoppedAt = await page.evaluate(() => Math.max(...[...TR.audio.channels.values()]
    .filter((c) => c.music).map((c) => c.stoppedAt)));
  // A minute away, longer than the idle threshold: coming back is not an idle spell.
  await page.evaluate(() => {
    const real = performance.now.bind(performance);
    performance.now = () => real() + 60000;
  });
  await setHidden(false);
  await new Promise((r) => setTimeout(r, 600));
  check((await music()) === 1, "the music did not come back, or stopped at once");
  const resumed = await page.evaluate(() => [...TR.audio.channels.values()]
    .filter((c) => c.music && !c.stopped)[0].startMs);
  check(Math.abs(resumed - stoppedAt) < 100, `music resumed at ${resumed} ms, stopped at ${stoppedAt} ms`);
  await context.close();
});

// ---- Reload: what was saved is what the game finds -----------------------------------------
await test("reload keeps progress", async () => {
  const { page, context } = await openPage("", { touch: true });
  await gameReady(page);
  await untilScreen(page, "start");
  await enterLevel1(page);
  // Open the desk drawer of room 1: a flag the scene writes through to its store.
  await new Promise((r) => setTimeout(r, 500));
  await touchTap(page, "zoom1");
  await new Promise((r) => setTimeout(r, 500));
  await touchTap(page, "drawer/mc");
  const before = await probe(page);
  check(before.stores.escape.open1 === true, "the drawer's flag open1 was not stored");
  await page.reload();
  await gameReady(page);
  const after = await probe(page);
  check(JSON.stringify(after.stores) === JSON.stringify(before.stores),
        `after the reload the game holds ${JSON.stringify(after.stores)}, ` +
        `before it held ${JSON.stringify(before.stores)}`);
  await context.close();
});

await test("a refused save is said once and lands later", async () => {
  const { page, context, errors } = await openPage("", { touch: true });
  await gameReady(page);
  await untilScreen(page, "start");
  // Storage full: every write throws, as a browser does at its quota.
  await page.evaluate(() => {
    window.realSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function () { throw new DOMException("full", "QuotaExceededError"); };
  });
  await enterLevel1(page);
  await new Promise((r) => setTimeout(r, 500));
  const said = errors.filter((e) => e.includes("could not save in this browser"));
  check(said.length === 1, `the failure was said ${said.length} times`);
  check((await probe(page, "savenote")).found === 1, "the player is not told progress is unsaved");
  await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
  await new Promise((r) => setTimeout(r, 300));
  check((await probe(page, "savenote")).found === 0, "the notice stays after saving works again");
  await touchTap(page, "zoom1");
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem("twentyrooms.save")));
  check(saved && saved.stores.level && saved.stores.level.levSec === 1,
        `after storage came back the save holds ${JSON.stringify(saved && saved.stores.level)}`);
  await context.close();
});

await test("a browser that keeps no saves says so on screen", async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 960, height: 540, deviceScaleFactor: 1, hasTouch: true,
                           isMobile: true });
  // Storage turned off: touching localStorage throws, as it does in some private modes.
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, "localStorage", {
      get() { throw new DOMException("denied", "SecurityError"); },
    });
  });
  await page.goto(url);
  await gameReady(page);
  await untilScreen(page, "start");
  await enterLevel1(page);
  check((await probe(page, "savenote")).found === 1, "nothing tells the player progress is not kept");
  await context.close();
});

await test("a value the game cannot read is dropped, the save kept aside first", async () => {
  const { page, context } = await openPage();
  await gameReady(page);
  let deep = "1";
  for (let i = 0; i < 40; ++i) deep = `[${deep}]`;
  const text = `{"version":1,"stores":{"level":{"levVar":3,"junk":${deep}},"escape":{}}}`;
  await page.evaluate((t) => localStorage.setItem("twentyrooms.save", t), text);
  await page.reload();
  await gameReady(page);
  const seen = await page.evaluate(() => ({
    kept: Object.keys(localStorage).filter((k) => k.startsWith("twentyrooms.save.damaged-"))
      .map((k) => localStorage.getItem(k)),
    save: JSON.parse(localStorage.getItem("twentyrooms.save")),
  }));
  check(seen.kept.length === 1 && seen.kept[0] === text, "the save as it was was not kept");
  check(seen.save.stores.level.levVar === 3 && !("junk" in seen.save.stores.level),
        `the save holds ${JSON.stringify(seen.save.stores.level)}`);
  await untilScreen(page, "start");
  await context.close();
});

await test("damaged save is set aside", async () => {
  const { page, context } = await openPage();
  await gameReady(page);
  await page.evaluate(() => localStorage.setItem("twentyrooms.save", "{\"stores\": [broken"));
  await page.reload();
  await gameReady(page);
  const seen = await page.evaluate(() => ({
    notice: document.getElementById("notice").hidden ? "" : document.querySelector("#notice p").textContent,
    kept: Object.keys(localStorage).filter((k) => k.startsWith("twentyrooms.save.damaged-"))
      .map((k) => localStorage.getItem(k)),
    save: JSON.parse(localStorage.getItem("twentyrooms.save")),
  }));
  check(/unusable \(not JSON\)/.test(seen.notice), `notice: "${seen.notice}"`);
  check(seen.kept.length === 1 && seen.kept[0] === "{\"stores\": [broken", "the damaged text was not kept");
  check(seen.save && seen.save.version === 1, "no fresh save was written");
  await untilScreen(page, "start");
  await context.close();
});

// ---- Links: window.open behind the native filter; the walkthrough is the site's own page ---
await test("links open in a new tab", async () => {
  const { page, context } = await openPage("", { touch: true });
  await page.evaluateOnNewDocument(() => {
    window.opened = [];
    window.open = (u, target, features) => { window.opened.push([u, target, features]); return null; };
  });
  await page.reload();
  await gameReady(page);
  await untilScreen(page, "start");
  await touchTap(page, "optionbtn");
  await untilScreen(page, "optionpage");
  await touchTap(page, "ratbtn");
  await touchTap(page, "bck_btn4");
  await untilScreen(page, "start");
  await enterLevel1(page);
  await new Promise((r) => setTimeout(r, 500));
  await touchTap(page, "walkbtn");
  await untilScreen(page, "helppage");
  await touchTap(page, "video_button");
  const opened = await page.evaluate(() => window.opened);
  check(opened.length === 2, `opened ${JSON.stringify(opened)}`);
  check(opened[0][0] === "https://store.example.com/details?id=com.example.twentyrooms" &&
        opened[0][2] === "noopener", `rating link ${JSON.stringify(opened[0])}`);
  check(/^assets\/walkthrough\/level0?1\.html$/.test(opened[1][0]), `walkthrough ${opened[1][0]}`);
  const status = await page.evaluate(async (u) => (await fetch(u)).status, opened[1][0]);
  check(status === 200, `the walkthrough page answers ${status}`);
  await context.close();
});

// ---- Adverts: "not supported" by default, the simulated service when the address asks ----
await test("adverts off by default, simulated with ?ads=sim", async () => {
  for (const [query, want] of [["", 0], ["?ads=sim", 1]]) {
    const { page, context } = await openPage(query);
    await gameReady(page);
    await untilScreen(page, "start");
    await new Promise((r) => setTimeout(r, 1500));
    const s = await probe(page, "adbanner");
    check(s.found === want, `${query || "no query"}: ${s.found} banners on stage`);
    await context.close();
  }
});

// ---- The look: browser against the window build's renderer ---------------------------------
await test("screenshots match the window build", async () => {
  const native = [arg("--native"), join(ROOT, "build-test/twentyrooms"), join(ROOT, "build/twentyrooms")]
    .find((p) => p && existsSync(p));
  check(native, "no native build to compare with (build-test/twentyrooms)");
  const dir = mkdtempSync(join(tmpdir(), "tr-look-"));
  try {
    execFileSync(native, ["--headless", "--script", join(ROOT, "tests/web/look.txt"),
                          "--screenshots", dir],
                 { env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" }, stdio: "pipe" });
    const { r, page, context } = await runScript("web/look.txt");
    check(r.ok, r.message);
    for (const shot of ["start.png", "room1.png", "selected.png", "help.png"]) {
      const web = await page.evaluate((n) => TR.capturePng(n), shot);
      const nat = "data:image/png;base64," + readFileSync(join(dir, shot)).toString("base64");
      const d = await page.evaluate(async (a, b) => {
        const load = (src) => new Promise((ok, no) => {
          const i = new Image(); i.onload = () => ok(i); i.onerror = no; i.src = src; });
        const [ia, ib] = [await load(a), await load(b)];
        if (ia.width !== ib.width || ia.height !== ib.height)
          return { size: `${ia.width}x${ia.height} against ${ib.width}x${ib.height}` };
        const px = (img) => {
          const c = document.createElement("canvas");
          c.width = img.width; c.height = img.height;
          const g = c.getContext("2d"); g.drawImage(img, 0, 0);
          return g.getImageData(0, 0, img.width, img.height).data;
        };
        const [pa, pb] = [px(ia), px(ib)];
        let sum = 0, far = 0;
        for (let i = 0; i < pa.length; i += 4) {
          let m = 0;
          for (let k = 0; k < 3; ++k) { const v = Math.abs(pa[i + k] - pb[i + k]); sum += v; m = Math.max(m, v); }
          if (m > 64) far++;
        }
        const n = pa.length / 4;
        return { mean: sum / (3 * n), far: far / n };
      }, web, nat);
      check(!d.size, `${shot}: sizes differ (${d.size})`);
      console.log(`      ${shot}: mean difference ${d.mean.toFixed(2)}, far pixels ${(100 * d.far).toFixed(2)}%`);
      check(d.mean <= MAX_MEAN_DIFF && d.far <= MAX_FAR_PIXELS,
            `${shot}: mean difference ${d.mean.toFixed(2)} (at most ${MAX_MEAN_DIFF}), ` +
            `far pixels ${(100 * d.far).toFixed(2)}% (at most ${100 * MAX_FAR_PIXELS}%)`);
    }
    await context.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

// ---- Offline: after the first visit the game starts with no network (the last test: the
// server is gone after it) ----------------------------------------------------------------
await test("installable, and offline after the first visit", async () => {
  const { page, context } = await openPage();
  await gameReady(page);
  // The service worker has cached every file once it is active.
  await page.waitForFunction(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!(r && r.active && r.active.state === "activated");
  }, { timeout: 60000, polling: 200 });
  // Installable to the home screen, as the browser judges it (manifest, icons, worker).
  const cdp = await page.createCDPSession();
  // (The test's own fresh profiles count as incognito: that one is not the site's doing.)
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  const errs = installabilityErrors.filter((e) => e.errorId !== "in-incognito");
  check(errs.length === 0, `not installable: ${JSON.stringify(errs)}`);
  const manifest = await cdp.send("Page.getAppManifest");
  check(manifest.errors.length === 0, `manifest: ${JSON.stringify(manifest.errors)}`);
  // No network at all: the server goes away.
  server.close();
  server.closeAllConnections();
  await page.reload();
  await gameReady(page);
  await page.waitForFunction(() => TR.settled(), { timeout: 15000 });
  const broken = await page.evaluate(() => [...TR.gfx.pictures.values()].filter((p) => p.state === 2).length);
  check(broken === 0, `${broken} pictures could not be loaded offline`);
  // The sound worker came from the offline copy too and made the music.
  await page.waitForFunction(() => TR.audio.sounds.has("bgSound"), { timeout: 15000 });
  await untilScreen(page, "start");
  await context.close();
});

await browser.close();
server.close();
const failed = results.filter(([, ok]) => !ok).length;
console.log(`browser tests: ${results.length - failed} of ${results.length} passed`);
process.exit(failed ? 1 : 0);
