// Drawing one full view at 1920x1080 on the software renderer (the screenshot path, the
// slowest the game can draw with): cold (every SVG parsed and rasterised) and cached.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/platform.hpp"
#include "platform/sdl/stage_renderer.hpp"

namespace tr {
namespace {

struct View {
  VirtualClock clock;
  std::unique_ptr<Platform> platform;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  View(int w, int h) {
    PlatformParts parts;
    parts.clock = &clock;
    platform = std::make_unique<Platform>(std::move(parts));
    platform->library.loadDirectory(std::string(TR_BENCH_DATA_DIR) + "/sdl_view");
    auto root = platform->library.create("FixtureRoot");
    platform->stage->addChild(root);
    // The inventory strip as the game shows it: masked, one slot selected.
    if (auto strip = root->findAs<Container>("strip")) strip->clipRect = Rect{0, 0, 530, 90};
    if (auto slot = root->find("pos2")) slot->glow = Glow{0xffff66, 1, 8, 8, 2, 2, false};
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~View() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void BM_DrawViewCold1920x1080(benchmark::State& state) {
  View v(1920, 1080);
  for (auto _ : state) {
    clearSvgDocuments();
    StageRenderer r(v.renderer);
    r.draw(*v.platform->stage, v.platform->library.assetRoot());
    SDL_RenderPresent(v.renderer);
    benchmark::DoNotOptimize(v.surface->pixels);
  }
}
BENCHMARK(BM_DrawViewCold1920x1080)->Unit(benchmark::kMillisecond);

void BM_DrawViewCached1920x1080(benchmark::State& state) {
  View v(1920, 1080);
  StageRenderer r(v.renderer);
  r.draw(*v.platform->stage, v.platform->library.assetRoot());
  for (auto _ : state) {
    r.draw(*v.platform->stage, v.platform->library.assetRoot());
    SDL_RenderPresent(v.renderer);
    benchmark::DoNotOptimize(v.surface->pixels);
  }
  state.counters["rasterised"] = double(r.stats().rasterised);
}
BENCHMARK(BM_DrawViewCached1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tr
