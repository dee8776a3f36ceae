// Time from starting the game command to its first frame on screen, in a real window (on the
// display in DISPLAY, else on a private Xvfb), with the test view as the stage.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/lib/assets_dir.hpp"
#include "tests/unit/sdl_xvfb.hpp"

namespace tr {
namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
  testing::Xvfb xvfb;
  std::string why;
  if (!std::getenv("DISPLAY") && !xvfb.start(why)) {
    state.SkipWithError(("no display: " + why).c_str());
    return;
  }
  // bench/tr_bench sits one folder below the game binary.
  auto game = executablePath().parent_path().parent_path() / "twentyrooms";
  std::string cmd = "TR_ASSET_DIR='" + std::string(TR_BENCH_DATA_DIR) + "/sdl_view' '" +
                    game.string() + "' --windowed --first-frame-exit 2>/dev/null";
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
      state.SkipWithError("cannot start the game");
      return;
    }
    char line[256] = {};
    bool shown = fgets(line, sizeof line, p) && std::string(line).rfind("first frame", 0) == 0;
    auto shownAt = std::chrono::steady_clock::now();
    pclose(p);
    if (!shown) {
      state.SkipWithError(("the game showed no frame: " + cmd).c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(shownAt - start).count());
  }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tr
