// The page side of the web backend: canvas drawing, pointer input, WebAudio, lifecycle and
// start-up. The game (twentyrooms.js / .wasm) calls into the global TR; the page calls the
// game through Module._tr_* exports.
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("stage");
  const ctx2d = canvas.getContext("2d", { alpha: false });
  const coarse = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;

  const TR = (window.TR = {
    started: performance.now(),
    firstFrameMs: null, // page load to the first frame with every picture in it
    script: null, // {ok, message} once a ?script= run has finished
  });

  TR.param = (name) => params.get(name);

  // --- Canvas size: as many pixels as the screen has under it ---------------------------
  let pixelW = 0, pixelH = 0;
  function fitCanvas() {
    const dpr = window.devicePixelRatio || 1;
    const r = canvas.getBoundingClientRect();
    const w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
    if (w !== pixelW || h !== pixelH) {
      pixelW = canvas.width = w;
      pixelH = canvas.height = h;
      gfx.dirty = true;
    }
  }
  TR.canvasWidth = () => pixelW;
  TR.canvasHeight = () => pixelH;
  TR.cursor = (hand) => (canvas.style.cursor = hand ? "pointer" : "default");

  // --- Messages the player should see (a damaged save) ------------------------------------
  TR.notice = (text) => {
    const box = document.getElementById("notice");
    box.querySelector("p").textContent = text;
    box.hidden = false;
  };
  document.querySelector("#notice button").addEventListener("click", () => {
    document.getElementById("notice").hidden = true;
  });

  // --- Drawing -------------------------------------------------------------------------------
  const hex = (c) => "#" + (c & 0xffffff).toString(16).padStart(6, "0");
  const FAMILY = { sans: "DejaVu Sans", _sans: "DejaVu Sans", "": "DejaVu Sans",
                   serif: "DejaVu Serif", _serif: "DejaVu Serif",
                   mono: "DejaVu Sans Mono", _typewriter: "DejaVu Sans Mono" };

  const gfx = (TR.gfx = {
    pictures: new Map(), // id -> {src, img, state: 0 loading, 1 ready, 2 broken}
    rasters: new Map(), // key -> canvas, in order of last use
    rasterBytes: 0,
    budget: 128 << 20, // phones give canvases little memory
    fontsReady: false,
    dirty: true,
    frame: null,
    shown: null, // the op list last painted, as text
    captures: new Map(), // name -> frame
    layers: [],
  });

  gfx.definePicture = (id, src) => {
    const p = { src, img: new Image(), state: 0 };
    gfx.pictures.set(id, p);
    p.img.decoding = "async";
    p.img.onload = () => { p.state = 1; gfx.dirty = true; repaintLast(); };
    p.img.onerror = () => {
      p.state = 2;
      gfx.dirty = true;
      console.error("twentyrooms: picture " + src + ": cannot be loaded; it is not drawn");
      repaintLast();
    };
    p.img.src = "assets/" + src.split("/").map(encodeURIComponent).join("/");
  };

  // Without the game loop (after a script run) nothing draws again: the last frame is painted
  // once more as its pictures arrive.
  let repaintQueued = false;
  function repaintLast() {
    if (TR.gameStarted || !gfx.last || repaintQueued) return;
    repaintQueued = true;
    requestAnimationFrame(() => {
      repaintQueued = false;
      paint(ctx2d, gfx.last);
    });
  }

  gfx.begin = (w, h, sx, sy, sw, sh, bar, fill) => {
    gfx.frame = { w, h, sx, sy, sw, sh, bar, fill, ops: [], capture: null };
  };
  gfx.captureAs = (name) => (gfx.frame.capture = name);
  gfx.op = (o) => gfx.frame.ops.push(o);
  gfx.end = () => {
    const f = gfx.frame;
    gfx.frame = null;
    if (f.capture) {
      gfx.captures.set(f.capture, f);
      return;
    }
    const text = JSON.stringify(f.ops) + f.w + "x" + f.h;
    if (text === gfx.shown && !gfx.dirty && !TR.forceRepaint) return;
    gfx.dirty = false;
    gfx.shown = text;
    gfx.last = f;
    const complete = paint(ctx2d, f);
    if (complete && TR.firstFrameMs === null && TR.gameStarted) {
      TR.firstFrameMs = performance.now();
      audio.startMaker();
      document.getElementById("loading").hidden = true;
    }
  };

  // True when everything in the frame could be drawn (pictures loaded, fonts ready).
  function ready(f) {
    for (const o of f.ops) {
      if (o[0] === 0 && gfx.pictures.get(o[1]).state === 0) return false;
      if (o[0] === 1 && !gfx.fontsReady) return false;
    }
    return true;
  }

  function keep(key, c) {
    gfx.rasters.set(key, c);
    gfx.rasterBytes += c.width * c.height * 4;
    // Least recently used first in a Map's order: drop from the front beyond the budget.
    for (const [k, old] of gfx.rasters) {
      if (gfx.rasterBytes <= gfx.budget || k === key) break;
      gfx.rasters.delete(k);
      gfx.rasterBytes -= old.width * old.height * 4;
    }
    return c;
  }
  function cached(key) {
    const c = gfx.rasters.get(key);
    if (c) { gfx.rasters.delete(key); gfx.rasters.set(key, c); }
    return c;
  }
  function surface(w, h) {
    const c = document.createElement("canvas");
    c.width = w;
    c.height = h;
    return c;
  }

  function pictureRaster(id, pw, ph) {
    const p = gfx.pictures.get(id);
    if (!p || p.state !== 1) return null;
    const key = id + "|" + pw + "x" + ph;
    let c = cached(key);
    if (c) return c;
    c = surface(pw, ph);
    // The browser rasterises the SVG at exactly the size shown.
    c.getContext("2d").drawImage(p.img, 0, 0, pw, ph);
    return keep(key, c);
  }

  // Line breaks and wrapping at spaces as the window build does it.
  function layoutLines(g, text, maxWidth) {
    const lines = [];
    for (let para of text.split("\n")) {
      if (para.endsWith("\r")) para = para.slice(0, -1);
      let line = "", any = false;
      for (const word of para.split(" ")) {
        const tryLine = any ? line + " " + word : word;
        if (any && g.measureText(tryLine).width > maxWidth) {
          lines.push(line);
          line = word;
        } else {
          line = tryLine;
        }
        any = true;
      }
      lines.push(line);
    }
    return lines;
  }

  function textRaster(o) {
    const [, text, font, size, color, bold, align, w, h, pw, ph] = o;
    const key = "T|" + text + "|" + font + "|" + size + "|" + color + "|" + bold + "|" + align +
                "|" + w + "x" + h + "|" + pw + "x" + ph;
    let c = cached(key);
    if (c) return c;
    c = surface(pw, ph);
    const g = c.getContext("2d");
    g.scale(pw / w, ph / h);
    g.beginPath();
    g.rect(0, 0, w, h);
    g.clip();
    const family = FAMILY[font] || font;
    g.font = (bold ? "bold " : "") + size + 'px "' + family + '", sans-serif';
    g.fillStyle = hex(color);
    g.textBaseline = "alphabetic";
    // The window build sets glyphs one by one at their own advances: no kerning, no ligatures.
    g.fontKerning = "none";
    g.textRendering = "optimizeSpeed";
    const gutter = 2; // the editor's text boxes keep 2 px free on each side
    const m = g.measureText("Hg");
    const ascent = m.fontBoundingBoxAscent, height = ascent + m.fontBoundingBoxDescent;
    let y = gutter + ascent;
    for (const line of layoutLines(g, text, w - 2 * gutter)) {
      const adv = g.measureText(line).width;
      let x = gutter;
      if (align === 1) x = (w - adv) / 2;
      if (align === 2) x = w - gutter - adv;
      g.fillText(line, x, y);
      y += height;
      if (y - ascent > h) break;
    }
    return keep(key, c);
  }

  function place(g, r, w, h, a, b, c, d, tx, ty, alpha) {
    g.globalAlpha = Math.min(1, Math.max(0, alpha));
    if (Math.abs(b) < 1e-9 && Math.abs(c) < 1e-9 && a > 0 && d > 0) {
      // Whole pixels, one texel per pixel: exactly as rasterised.
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.drawImage(r, Math.round(tx), Math.round(ty));
    } else {
      g.setTransform(a, b, c, d, tx, ty);
      g.drawImage(r, 0, 0, w, h);
    }
  }

  // Separable box blur of an alpha map, `passes` times, as the window build does it.
  function boxBlur(a, w, h, rx, ry, passes) {
    const tmp = new Float32Array(a.length);
    const blur1d = (src, dst, off, n, stride, r) => {
      let sum = 0;
      const inv = 1 / (2 * r + 1);
      for (let i = -r; i <= r; ++i) if (i >= 0 && i < n) sum += src[off + i * stride];
      for (let i = 0; i < n; ++i) {
        dst[off + i * stride] = sum * inv;
        const add = i + r + 1, sub = i - r;
        if (add < n) sum += src[off + add * stride];
        if (sub >= 0) sum -= src[off + sub * stride];
      }
    };
    for (let p = 0; p < passes; ++p) {
      for (let y = 0; y < h; ++y) blur1d(a, tmp, y * w, w, 1, rx);
      for (let x = 0; x < w; ++x) blur1d(tmp, a, x, h, w, ry);
    }
  }

  // The glow of a layer's shape inside the box x0..x1, y0..y1, the window build's way: the
  // shape's alpha blurred, times the strength, in the glow's colour.
  function glowFrom(layer, o) {
    const [, x0, y0, x1, y1, rx, ry, passes, color, alpha, strength, inner] = o;
    const w = x1 - x0, h = y1 - y0;
    const px = layer.getContext("2d", { willReadFrequently: true }).getImageData(x0, y0, w, h);
    const d = px.data, n = w * h;
    const shape = new Float32Array(n);
    for (let i = 0; i < n; ++i) shape[i] = d[4 * i + 3] / 255;
    const blurred = Float32Array.from(shape);
    boxBlur(blurred, w, h, rx, ry, passes);
    const r = (color >> 16) & 255, g = (color >> 8) & 255, b = color & 255;
    const clamp = (v) => Math.min(1, Math.max(0, v));
    for (let i = 0; i < n; ++i) {
      const v = inner ? shape[i] * clamp((1 - blurred[i]) * strength) : clamp(blurred[i] * strength);
      d[4 * i] = r;
      d[4 * i + 1] = g;
      d[4 * i + 2] = b;
      d[4 * i + 3] = Math.round(v * alpha * 255);
    }
    const glow = surface(w, h);
    glow.getContext("2d").putImageData(px, 0, 0);
    return glow;
  }

  // Paints a frame; returns whether everything in it could be drawn.
  function paint(target, f) {
    const complete = ready(f);
    let g = target;
    const stack = [];
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = 1;
    g.fillStyle = hex(f.bar);
    g.fillRect(0, 0, f.w, f.h);
    g.fillStyle = hex(f.fill);
    g.fillRect(f.sx, f.sy, f.sw, f.sh);
    for (const o of f.ops) {
      switch (o[0]) {
        case 0: {
          const r = pictureRaster(o[1], o[2], o[3]);
          if (r) place(g, r, o[4], o[5], o[6], o[7], o[8], o[9], o[10], o[11], o[12]);
          break;
        }
        case 1:
          if (gfx.fontsReady)
            place(g, textRaster(o), o[7], o[8], o[11], o[12], o[13], o[14], o[15], o[16], o[17]);
          break;
        case 2:
          g.save();
          g.setTransform(1, 0, 0, 1, 0, 0);
          g.beginPath();
          g.rect(o[1], o[2], Math.max(0, o[3] - o[1]), Math.max(0, o[4] - o[2]));
          g.clip();
          break;
        case 3:
          g.restore();
          break;
        case 4: {
          stack.push(g);
          // One layer canvas per nesting depth, kept between frames.
          let layer = gfx.layers[stack.length - 1];
          if (!layer || layer.width !== f.w || layer.height !== f.h)
            layer = gfx.layers[stack.length - 1] = surface(f.w, f.h);
          g = layer.getContext("2d", { willReadFrequently: true });
          g.setTransform(1, 0, 0, 1, 0, 0);
          g.globalAlpha = 1;
          g.clearRect(0, 0, f.w, f.h);
          break;
        }
        case 5: {
          const layer = g.canvas;
          g = stack.pop();
          const glow = glowFrom(layer, o);
          g.setTransform(1, 0, 0, 1, 0, 0);
          g.globalAlpha = 1;
          if (o[11]) {
            g.drawImage(layer, 0, 0);
            g.drawImage(glow, o[1], o[2]);
          } else {
            g.drawImage(glow, o[1], o[2]);
            g.drawImage(layer, 0, 0);
          }
          break;
        }
      }
    }
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = 1;
    return complete;
  }

  // A runner screenshot as a PNG data address, once everything in it has loaded.
  TR.captureNames = () => [...gfx.captures.keys()];
  TR.capturePng = async (name) => {
    const f = gfx.captures.get(name);
    if (!f) return null;
    while (!ready(f)) await new Promise((r) => setTimeout(r, 20));
    const c = surface(f.w, f.h);
    paint(c.getContext("2d"), f);
    return c.toDataURL("image/png");
  };
  // True when every picture asked for so far has loaded (tests wait for it).
  TR.settled = () => gfx.fontsReady && [...gfx.pictures.values()].every((p) => p.state !== 0);

  // --- Sound -----------------------------------------------------------------------------------
  const audio = (TR.audio = { ctx: null, sounds: new Map(), channels: new Map() });

  audio.define = (name, pcm, rate) => {
    audio.sounds.set(name, { pcm, rate, buffer: null });
    if (audio.ctx && audio.ctx.state === "running") startWaiting();
  };
  // The sounds are made in a worker of their own and arrive one by one, effects first. It
  // starts once the first frame is up, so it does not slow that down.
  audio.startMaker = () => {
    if (audio.maker !== undefined) return;
    const silent = (why) => console.error("twentyrooms: the sounds cannot be made (" + why + "); the game is silent");
    try {
      audio.maker = new Worker("tr_synth.js");
      audio.maker.onmessage = (e) => audio.define(e.data.name, e.data.pcm, e.data.rate);
      audio.maker.onerror = (e) => silent(e.message);
    } catch (e) {
      audio.maker = null;
      silent(e);
    }
  };
  function bufferOf(name) {
    const s = audio.sounds.get(name);
    if (!s || !audio.ctx) return null;
    if (!s.buffer) {
      const frames = s.pcm.length / 2;
      const b = audio.ctx.createBuffer(2, frames, s.rate);
      const l = b.getChannelData(0), r = b.getChannelData(1);
      for (let i = 0; i < frames; ++i) {
        l[i] = s.pcm[2 * i] / 32768;
        r[i] = s.pcm[2 * i + 1] / 32768;
      }
      s.buffer = b;
    }
    return s.buffer;
  }
  const lengthMs = (name) => {
    const s = audio.sounds.get(name);
    return s ? (s.pcm.length / 2 / s.rate) * 1000 : 0;
  };
  function elapsed(ch) {
    return ch.startMs + (performance.now() - ch.startedAt);
  }
  // Music whose samples are still being made counts as playing (it comes in at its place);
  // an effect that could not sound is done.
  function finished(ch) {
    const len = lengthMs(ch.name);
    if (ch.stopped) return true;
    if (len <= 0) return !ch.music;
    return elapsed(ch) >= len * (ch.loops + 1);
  }
  function placeOf(ch) {
    const len = lengthMs(ch.name);
    return len > 0 ? elapsed(ch) % len : elapsed(ch);
  }
  function startSource(ch) {
    const buffer = bufferOf(ch.name);
    if (!buffer || audio.ctx.state !== "running") return;
    const len = buffer.duration * 1000, at = elapsed(ch), total = len * (ch.loops + 1);
    if (at >= total) return;
    ch.gain = audio.ctx.createGain();
    ch.gain.gain.value = ch.volume;
    ch.gain.connect(audio.ctx.destination);
    ch.src = audio.ctx.createBufferSource();
    ch.src.buffer = buffer;
    ch.src.loop = ch.loops > 0;
    ch.src.connect(ch.gain);
    ch.src.start(0, (at % len) / 1000);
    if (ch.loops > 0 && isFinite(total)) ch.src.stop(audio.ctx.currentTime + (total - at) / 1000);
    ch.src.onended = () => { if (!ch.stopped) ch.src = null; };
  }
  audio.play = (id, name, startMs, loops, volume, music) => {
    const ch = { name, startMs, loops, volume, music, startedAt: performance.now(),
                 stopped: false, src: null, gain: null };
    audio.channels.set(id, ch);
    // Before the first tap there is no sound: an effect is simply missed, the music runs on
    // silently and comes in at its place.
    if (audio.ctx && audio.ctx.state === "running") startSource(ch);
    else if (!music) {
      ch.stopped = true;
      ch.stoppedAt = 0;
    }
    for (const [k, c] of audio.channels) if (k !== id && finished(c) && !c.music) audio.channels.delete(k);
  };
  audio.volume = (id, v) => {
    const ch = audio.channels.get(id);
    if (!ch) return;
    ch.volume = v;
    if (ch.gain) ch.gain.gain.value = v;
  };
  audio.position = (id) => {
    const ch = audio.channels.get(id);
    if (!ch) return 0;
    return ch.stopped ? ch.stoppedAt : placeOf(ch);
  };
  audio.playing = (id) => {
    const ch = audio.channels.get(id);
    return !!ch && !finished(ch);
  };
  audio.stopAll = () => {
    for (const ch of audio.channels.values()) {
      if (ch.stopped) continue;
      ch.stoppedAt = placeOf(ch);
      ch.stopped = true;
      if (ch.src) try { ch.src.stop(); } catch (e) { /* already ended */ }
      ch.src = null;
    }
  };
  // The first tap: browsers allow audio from here on.
  function unlockAudio() {
    if (!audio.ctx) {
      const Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      audio.ctx = new Ctx();
    }
    if (audio.ctx.state === "running") return;
    audio.ctx.resume().then(startWaiting, () => {});
  }
  // Music asked for while audio was off comes in at its place once audio runs.
  function startWaiting() {
    for (const ch of audio.channels.values()) if (!ch.stopped && !ch.src) startSource(ch);
  }

  // --- Pointer: one pointer, each tap once, no browser gestures over the stage -------------
  let active = null;
  const toCanvas = (e) => {
    const r = canvas.getBoundingClientRect();
    return [((e.clientX - r.left) * pixelW) / r.width, ((e.clientY - r.top) * pixelH) / r.height];
  };
  TR.sent = [0, 0, 0]; // presses, moves and releases handed to the game (tests)
  const send = (action, e) => {
    if (!TR.gameStarted) return;
    TR.sent[action]++;
    const [x, y] = toCanvas(e);
    Module._tr_pointer(action, x, y);
  };
  canvas.addEventListener("pointerdown", (e) => {
    e.preventDefault();
    if (active !== null || (e.pointerType === "mouse" && e.button !== 0)) return;
    active = e.pointerId;
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* not capturable */ }
    unlockAudio();
    if (coarse && !document.fullscreenElement && document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    send(0, e);
  });
  canvas.addEventListener("pointermove", (e) => {
    if (e.pointerId === active || (active === null && e.pointerType === "mouse")) send(1, e);
  });
  const up = (e) => {
    if (e.pointerId !== active) return;
    active = null;
    unlockAudio(); // some mobile browsers let audio start only at the end of a touch
    send(2, e);
  };
  canvas.addEventListener("pointerup", up);
  // The browser took the touch after all: let go where nothing can be clicked.
  canvas.addEventListener("pointercancel", (e) => {
    if (e.pointerId !== active) return;
    active = null;
    if (TR.gameStarted) Module._tr_pointer(2, -1e6, -1e6);
  });
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"])
    canvas.addEventListener(type, (e) => e.preventDefault());
  for (const type of ["touchstart", "touchmove", "touchend"])
    canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });

  // --- Lifecycle ------------------------------------------------------------------------------
  const lifecycle = (shown) => {
    if (!TR.gameStarted) return;
    Module._tr_lifecycle(shown ? 1 : 0);
    if (audio.ctx) (shown ? audio.ctx.resume().then(startWaiting) : audio.ctx.suspend()).catch(() => {});
  };
  document.addEventListener("visibilitychange", () => lifecycle(!document.hidden));
  window.addEventListener("pagehide", () => lifecycle(false));
  window.addEventListener("pageshow", (e) => { if (e.persisted) lifecycle(true); });
  window.addEventListener("resize", fitCanvas);
  if (window.ResizeObserver) new ResizeObserver(fitCanvas).observe(canvas);

  // --- Start-up --------------------------------------------------------------------------------
  // Time of the last frames (tick, draw and paint), for the bench.
  TR.frameMs = [];
  TR.frameTime = (ms) => {
    TR.frameMs.push(ms);
    if (TR.frameMs.length > 1200) TR.frameMs.splice(0, 600);
  };
  TR.scriptDone = (ok, message) => {
    TR.script = { ok, message };
    const out = document.getElementById("result");
    out.textContent = message;
    out.hidden = false;
    document.getElementById("loading").hidden = true;
  };

  async function runScript(address) {
    // Scripts come from this site only: the address is resolved against the page.
    const url = new URL(address, location.href);
    if (url.origin !== location.origin) {
      TR.scriptDone(false, address + ": a script must come from this site");
      return;
    }
    let text;
    try {
      const r = await fetch(url);
      if (!r.ok) throw new Error("HTTP " + r.status);
      text = await r.text();
    } catch (e) {
      TR.scriptDone(false, address + ": cannot be read (" + e.message + ")");
      return;
    }
    const label = url.pathname.split("/").pop();
    const seed = parseInt(TR.param("seed") || "1", 10) || 1;
    Module.ccall("tr_run_script", null, ["string", "string", "number"], [text, label, seed]);
  }

  const fonts = document.fonts
    ? Promise.all(['16px "DejaVu Sans"', 'bold 16px "DejaVu Sans"'].map((f) => document.fonts.load(f)))
    : Promise.resolve();
  const fontsDone = () => { gfx.fontsReady = true; gfx.dirty = true; repaintLast(); };
  fonts.then(fontsDone, fontsDone);

  window.Module = {
    print: (t) => console.log(t),
    printErr: (t) => console.error(t),
    onRuntimeInitialized: () => {
      const script = TR.param("script");
      if (script) runScript(script);
      else TR.gameStarted = true;
    },
    onAbort: (what) => {
      if (TR.param("script")) TR.scriptDone(false, "the game stopped: " + what);
      else TR.notice("Twenty Rooms stopped (" + what + "). Reload the page to play on: " +
                     "what you did before is saved.");
      document.getElementById("loading").hidden = true;
    },
  };
  fitCanvas();
  if (!window.WebAssembly) {
    document.getElementById("loading").textContent =
      "This browser cannot run Twenty Rooms (it has no WebAssembly). Try a current browser.";
  }

  if ("serviceWorker" in navigator && !TR.param("script") && location.protocol !== "file:")
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("offline copy: " + e));
    });
})();
