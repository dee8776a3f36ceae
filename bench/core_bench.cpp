// Costs of the display core: frame changes, hit tests and loading the clip library.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/platform.hpp"

namespace tr {
namespace {

struct BenchPlatform {
  VirtualClock clock;
  std::unique_ptr<Platform> platform;
  BenchPlatform() {
    PlatformParts parts;
    parts.clock = &clock;
    platform = std::make_unique<Platform>(std::move(parts));
  }
};

// A view clip of two frames with 50 children, half of them living on one frame only, so a
// goto both removes and builds children.
std::string fiftyChildLibrary() {
  std::string kids;
  for (int i = 0; i < 50; ++i) {
    if (!kids.empty()) kids += ",";
    std::string span = i % 2 ? R"(, "span": [1, 1])" : "";
    kids += R"({"name": "c)" + std::to_string(i) + R"(", "clip": "Leaf", "x": )" +
            std::to_string(i * 10) + span + "}";
  }
  return R"({"clips": {"View": {"frames": 2, "children": [)" + kids +
         R"(]}, "Leaf": {"frames": 2, "children": [{"name": "h", "hit": true, "w": 8, "h": 8}]}}})";
}

void BM_GotoFiftyChildren(benchmark::State& state) {
  BenchPlatform bp;
  bp.platform->library.loadText(fiftyChildLibrary(), "bench.json");
  auto view = bp.platform->library.create("View");
  bp.platform->stage->addChild(view);
  int f = 1;
  for (auto _ : state) {
    f = 3 - f;
    view->gotoAndStop(f);
    benchmark::DoNotOptimize(view->numChildren());
  }
}
BENCHMARK(BM_GotoFiftyChildren);

// 500 objects: 25 containers of 19 hit areas each, the probe point under the last one.
void BM_HitTestFiveHundred(benchmark::State& state) {
  BenchPlatform bp;
  auto& stage = *bp.platform->stage;
  int count = 0;
  for (int g = 0; g < 25; ++g) {
    auto c = std::make_shared<Container>();
    c->x = g * 30;
    stage.addChild(c);
    ++count;
    for (int i = 0; i < 19; ++i) {
      auto h = std::make_shared<HitArea>();
      h->x = i;
      h->y = i * 20;
      h->width = 10;
      h->height = 10;
      c->addChild(h);
      ++count;
    }
  }
  state.counters["objects"] = count;
  for (auto _ : state) benchmark::DoNotOptimize(stage.hitTest({5, 5}));
}
BENCHMARK(BM_HitTestFiveHundred);

void BM_LoadLibrary(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path root = TR_SOURCE_ASSET_DIR;
  size_t clips = 0;
  for (auto _ : state) {
    Library lib;
    auto problems = lib.loadDirectory(root);
    clips = lib.clips().size();
    benchmark::DoNotOptimize(problems);
  }
  state.counters["clips"] = double(clips);
}
BENCHMARK(BM_LoadLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tr
