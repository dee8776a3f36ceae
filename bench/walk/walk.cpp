// The walk of the lean bench: plays a scripted playthrough (from a fresh save: every level
// before it too) on the runner and shows the stage in a real window the way the game's loop
// does: pictures are made by the workers, a screen waits (the last frame staying up) until
// its pictures are there, uploads go a few per frame, and the views in reach are asked for
// ahead after every frame. The script's screens are shown in real time: after each line
// the player's pause, and while clips play the time between two shown frames passes as on
// the game's clock (each ends early once the workers have nothing left to do, since nothing
// would change meanwhile).
//
// A frame is one pass of the loop's work on the game thread: uploads, drawing and the
// present (where a software GL does its drawing), timed without waiting for the display's
// refresh (--vsync waits, as the game does); the first frame, drawn whole before anything
// can be ready, is a figure of its own. A screen that waited for its pictures reports that
// wait as a figure of its own too. Prints one line of figures, and with TR_WALK_FRAMES=1
// every frame, with TR_WALK_LEVELS=1 every level.
#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <set>
#include <string>

#include "app/lib/game.hpp"
#include "app/lib/runner.hpp"
#include "platform/sdl/stage_renderer.hpp"
#include "platform/sdl/synth.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double residentMiB() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The workers' "a picture is ready", as the game's loop gets it through an SDL event.
struct Notice {
  std::mutex m;
  std::condition_variable cv;
  bool ready = false;
  void post() {
    std::lock_guard<std::mutex> lock(m);
    ready = true;
    cv.notify_all();
  }
  void waitUntil(Clock::time_point until) {
    std::unique_lock<std::mutex> lock(m);
    cv.wait_until(lock, until, [this] { return ready; });
    ready = false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  int w = 1280, h = 720;
  std::string script, assets = TR_SOURCE_ASSET_DIR;
  bool onTheSpot = false, vsync = false;
  double pauseMs = 400, gapCapMs = 2000;
  for (int i = 1; i < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--no-lookahead" || a == "--on-the-spot") {
      // For comparison: every picture rasterised during the frame that first shows it.
      onTheSpot = true;
      --i;
      continue;
    }
    if (a == "--vsync") {
      vsync = true;
      --i;
      continue;
    }
    std::string v = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--size" && std::sscanf(v.c_str(), "%dx%d", &w, &h) == 2) continue;
    if (a == "--pause" && std::sscanf(v.c_str(), "%lf", &pauseMs) == 1 && pauseMs >= 0) continue;
    if (a == "--script")
      script = v;
    else if (a == "--assets")
      assets = v;
    else {
      std::cerr << "tr_walk: unknown option " << a << " " << v << "\n";
      return 2;
    }
  }
  if (script.empty()) {
    std::cerr << "usage: tr_walk --script FILE [--size WxH] [--assets DIR] [--pause MS] "
                 "[--vsync] [--on-the-spot]\n";
    return 2;
  }
  tr::keepLargeBuffersApart();  // as the game does
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::cerr << "tr_walk: no display (" << SDL_GetError() << ")\n";
    return 1;
  }
  SDL_Window* win = SDL_CreateWindow("walk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r =
      win ? SDL_CreateRenderer(win, -1,
                               SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0))
          : nullptr;
  if (!r) {
    std::cerr << "tr_walk: no renderer (" << SDL_GetError() << ")\n";
    return 1;
  }
  int code = 0;
  {
    tr::StageRenderer renderer(r);
    Notice notice;
    if (!onTheSpot) {
      renderer.setDeferPictures(true);
      renderer.setPrefetchNotice([&notice] { notice.post(); });
    }
    tr::GameSetup setup;
    setup.assetDir = assets;
    setup.bindClasses = tr::bindGameClasses;
    setup.configureParts = [](tr::PlatformParts& parts) {
      if (auto* hs = dynamic_cast<tr::HeadlessSound*>(parts.sound.get())) {
        const auto& names = tr::synth::soundNames();
        hs->setKnown(std::set<std::string>(names.begin(), names.end()));
      }
    };
    tr::Runner runner(tr::makeGameFactory(setup));
    int frames = 0, passes = 0, waits = 0;
    double longest = 0, total = 0, cpu = 0, afterFirst = -1, waitLongest = 0, waitTotal = 0;
    double firstFrame = -1;  // the start's frame is drawn whole at once: a figure of its own
    std::string longestAt, waitLongestAt;
    std::string line, lastLook;
    int levelShown = -1;
    double lastShownVirtual = 0;
    bool framesOut = std::getenv("TR_WALK_FRAMES") != nullptr;
    std::weak_ptr<tr::Stage> hooked;  // the stage of the app the frame hook is on

    // One pass of the loop; true when it presented a frame. roomless: its uploads took the
    // frame's time, and the screen is drawn on the next pass at once (as the game's loop does).
    bool roomless = false;
    auto pass = [&](tr::Platform& pf, bool drawIt) {
      auto before = renderer.stats();
      auto t0 = Clock::now();
      double c0 = cpuMs();
      bool shown = false;
      if (!onTheSpot) renderer.uploadForFrame(drawIt);
      auto tUp = Clock::now();
      auto tDraw = tUp, tShown = tUp;
      roomless = drawIt && !renderer.roomToDraw();
      if (drawIt && !roomless && renderer.draw(*pf.stage, pf.library.assetRoot())) {
        tDraw = Clock::now();
        renderer.present();
        tShown = Clock::now();
        shown = true;
        if (!onTheSpot) renderer.lookAhead(*pf.stage);
      }
      double ms = msSince(t0);
      cpu += cpuMs() - c0;
      ++passes;
      if (shown && firstFrame < 0) {
        firstFrame = ms;
        return true;
      }
      if (shown) {
        total += ms;
        ++frames;
      }
      if (framesOut)
        std::fprintf(
            stderr,
            "%s %.1f ms (up %.1f draw %.1f present %.1f) draws %llu blended %.2f Mpx raster %llu "
            "uploaded %llu text %llu %s\n",
            shown      ? "frame"
            : roomless ? "later"
            : drawIt   ? "waits"
                       : "pass",
            ms, std::chrono::duration<double, std::milli>(tUp - t0).count(),
            std::chrono::duration<double, std::milli>(tDraw - tUp).count(),
            shown ? std::chrono::duration<double, std::milli>(tShown - tDraw).count() : 0.0,
            (unsigned long long)(renderer.stats().draws - before.draws),
            double(renderer.stats().blendedPixels - before.blendedPixels) / 1e6,
            (unsigned long long)(renderer.stats().rasterised - before.rasterised),
            (unsigned long long)(renderer.stats().prefetched - before.prefetched),
            (unsigned long long)(renderer.stats().textsRendered - before.textsRendered),
            line.c_str());
      if (ms > longest) {
        longest = ms;
        longestAt = line;
      }
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      return shown;
    };
    // Real time passing on a still screen: what the workers finish is uploaded.
    auto idle = [&](tr::Platform& pf, double ms) {
      if (onTheSpot) return;
      auto until = Clock::now() + std::chrono::microseconds(int64_t(ms * 1000));
      while (Clock::now() < until) {
        if (renderer.readyToUpload()) {
          pass(pf, false);
          continue;
        }
        double dueMs = renderer.uploadDueInMs();
        if (renderer.prefetchPending() == 0 && dueMs >= ms) return;  // nothing would change
        auto due = Clock::now() + std::chrono::microseconds(int64_t(std::min(ms, dueMs) * 1000));
        notice.waitUntil(std::min(until, due));
      }
    };
    // A new screen: drawn, or waited for until its pictures are there.
    auto show = [&](tr::Platform& pf) {
      auto t0 = Clock::now();
      if (pass(pf, true)) return;
      while (!pass(pf, true))
        if (!roomless && !renderer.readyToUpload())
          notice.waitUntil(Clock::now() + std::chrono::microseconds(int64_t(
                                              std::min(100.0, renderer.uploadDueInMs()) * 1000)));
      double ms = msSince(t0);
      ++waits;
      waitTotal += ms;
      if (ms > waitLongest) {
        waitLongest = ms;
        waitLongestAt = line;
      }
    };
    runner.setProgressHook([&](const std::string& what) {
      tr::HeadlessGame* g = runner.game();
      if (!g) return;
      tr::Platform& pf = *g->platform;
      line = what;
      if (hooked.lock() != pf.stage) {
        // Every timeline frame that shows other pictures than the last one drawn is drawn
        // too (each view a `reach` passes through opens on screen), after the time the
        // clock says has passed since the last one.
        hooked = pf.stage;
        lastShownVirtual = pf.clock.nowMs();
        pf.scheduler.onFrame([&pf, &show, &idle, &lastLook, &lastShownVirtual, gapCapMs] {
          std::string look;
          std::function<void(tr::DisplayObject&)> walk = [&](tr::DisplayObject& o) {
            if (!o.visible || o.alpha <= 0) return;
            if (auto* p = dynamic_cast<tr::Picture*>(&o)) look += p->source + "|";
            if (auto* c = o.asContainer())
              for (auto& k : c->children()) walk(*k);
          };
          walk(*pf.stage);
          if (look == lastLook) return;
          lastLook = look;
          double now = pf.clock.nowMs();
          idle(pf, std::min(gapCapMs, now - lastShownVirtual));
          lastShownVirtual = now;
          show(pf);
        });
      }
      show(pf);
      lastShownVirtual = pf.clock.nowMs();
      auto level = pf.stores.open("level")->get("levSec");
      int now = level && level->is_number() ? level->get<int>() : 0;
      if (now != levelShown) {
        if (afterFirst < 0 && now >= 2) {
          afterFirst = residentMiB();
          if (const char* to = std::getenv("TR_WALK_SMAPS")) {
            // Where the memory is, by mapping, for a closer look (bench/smaps.py sums it up).
            std::ifstream in("/proc/self/smaps");
            std::ofstream(to) << in.rdbuf();
          }
        }
        if (std::getenv("TR_WALK_LEVELS")) {
          struct mallinfo2 mi = mallinfo2();
          std::fprintf(stderr,
                       "level %d: %.1f MiB resident, %.1f MiB of textures; malloc: %.1f MiB in "
                       "use, %.1f MiB free in its arenas, %.1f MiB in mappings of their own\n",
                       now, residentMiB(), double(renderer.stats().cachedBytes) / (1 << 20),
                       double(mi.uordblks) / (1 << 20), double(mi.fordblks) / (1 << 20),
                       double(mi.hblkhd) / (1 << 20));
        }
        levelShown = now;
      }
      // The player looks before the next tap.
      idle(pf, pauseMs);
    });
    tr::RunResult result = runner.runFile(script);
    if (!result.ok) {
      std::cerr << result.message << "\n";
      code = 1;
    }
    std::printf(
        "walk first_frame_ms=%.1f frames=%d passes=%d longest_ms=%.2f mean_ms=%.2f "
        "cpu_per_frame_ms=%.2f "
        "screens_waited=%d wait_longest_ms=%.1f wait_mean_ms=%.1f "
        "rss_after_level1_mib=%.1f rss_end_mib=%.1f texture_mib=%.1f rasterised=%llu "
        "prefetched=%llu on_demand=%llu covered=%llu reused=%llu longest_at=\"%s\" "
        "wait_longest_at=\"%s\"\n",
        firstFrame, frames, passes, longest, frames ? total / frames : 0, frames ? cpu / frames : 0,
        waits, waitLongest, waits ? waitTotal / waits : 0, afterFirst, residentMiB(),
        double(renderer.stats().cachedBytes) / (1 << 20),
        (unsigned long long)renderer.stats().rasterised,
        (unsigned long long)renderer.stats().prefetched,
        (unsigned long long)renderer.stats().madeOnDemand,
        (unsigned long long)renderer.stats().coveredFrames,
        (unsigned long long)renderer.stats().texturesReused, longestAt.c_str(),
        waitLongestAt.c_str());
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return code;
}
