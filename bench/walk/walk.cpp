// The walk of the lean bench: plays a scripted playthrough (from a fresh save: every level
// before it too) on the runner and draws the stage in a real window after every line, as the
// player would see it, with the idle time between taps given to the look-ahead rasteriser.
// Prints one line of figures: frames drawn, the longest and mean frame, CPU per frame, and
// the resident memory after the first level and at the end.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>

#include "app/lib/game.hpp"
#include "app/lib/runner.hpp"
#include "platform/sdl/stage_renderer.hpp"
#include "platform/sdl/synth.hpp"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  int w = 1280, h = 720;
  std::string script, assets = TR_SOURCE_ASSET_DIR;
  bool lookAhead = true;
  for (int i = 1; i < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--no-lookahead") {  // for comparison: every view rasterised when it opens
      lookAhead = false;
      --i;
      continue;
    }
    std::string v = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--size" && std::sscanf(v.c_str(), "%dx%d", &w, &h) == 2) continue;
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
    std::cerr << "usage: tr_walk --script FILE [--size WxH] [--assets DIR] [--no-lookahead]\n";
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
      win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
          : nullptr;
  if (!r) {
    std::cerr << "tr_walk: no renderer (" << SDL_GetError() << ")\n";
    return 1;
  }
  int code = 0;
  {
    tr::StageRenderer renderer(r);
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
    int frames = 0;
    double longest = 0, total = 0, cpu = 0, afterFirst = -1;
    std::string longestAt;
    std::string line, lastLook;
    int levelShown = -1;
    std::weak_ptr<tr::Stage> hooked;  // the stage of the app the frame hook is on
    // One frame as the window loop draws it, then the player's pause before the next tap, in
    // which what is reachable gets ready.
    auto drawFrame = [&](tr::Platform& pf) {
      auto before = renderer.stats();
      auto t0 = std::chrono::steady_clock::now();
      double c0 = cpuMs();
      renderer.draw(*pf.stage, pf.library.assetRoot());
      SDL_RenderPresent(r);
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      cpu += cpuMs() - c0;
      if (std::getenv("TR_WALK_FRAMES"))
        std::fprintf(stderr, "frame %.1f ms raster %llu text %llu %s\n", ms,
                     (unsigned long long)(renderer.stats().rasterised - before.rasterised),
                     (unsigned long long)(renderer.stats().textsRendered - before.textsRendered),
                     line.c_str());
      total += ms;
      ++frames;
      if (ms > longest) {
        longest = ms;
        longestAt = line;
      }
      // (Not pf.animating(): the frame hook below counts as animation.)
      if (lookAhead && !pf.stage->anyClipPlaying() && !pf.scheduler.hasTweens())
        renderer.prefetchWait(*pf.stage, 1000);
    };
    runner.setProgressHook([&](const std::string& what) {
      tr::HeadlessGame* g = runner.game();
      if (!g) return;
      tr::Platform& pf = *g->platform;
      line = what;
      if (hooked.lock() != pf.stage) {
        // Every timeline frame that shows other pictures than the last one drawn is drawn
        // too: each view a `reach` passes through opens on screen.
        hooked = pf.stage;
        pf.scheduler.onFrame([&pf, &drawFrame, &lastLook] {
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
          drawFrame(pf);
        });
      }
      drawFrame(pf);
      auto level = pf.stores.open("level")->get("levSec");
      int now = level && level->is_number() ? level->get<int>() : 0;
      if (now != levelShown) {
        if (afterFirst < 0 && now >= 2) afterFirst = residentMiB();
        if (std::getenv("TR_WALK_LEVELS"))
          std::fprintf(stderr, "level %d: %.1f MiB resident, %.1f MiB of textures\n", now,
                       residentMiB(), double(renderer.stats().cachedBytes) / (1 << 20));
        levelShown = now;
      }
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
    });
    tr::RunResult result = runner.runFile(script);
    if (!result.ok) {
      std::cerr << result.message << "\n";
      code = 1;
    }
    std::printf(
        "walk frames=%d longest_ms=%.2f mean_ms=%.2f cpu_per_frame_ms=%.2f "
        "rss_after_level1_mib=%.1f rss_end_mib=%.1f texture_mib=%.1f rasterised=%llu "
        "prefetched=%llu longest_at=\"%s\"\n",
        frames, longest, frames ? total / frames : 0, frames ? cpu / frames : 0, afterFirst,
        residentMiB(), double(renderer.stats().cachedBytes) / (1 << 20),
        (unsigned long long)renderer.stats().rasterised,
        (unsigned long long)renderer.stats().prefetched, longestAt.c_str());
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return code;
}
