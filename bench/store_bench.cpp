// Cost of saving: the inventory compaction rewrites all 30 slot records in one tick, which
// must cost one commit to the save file, not thirty.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/sqlite_store.hpp"

namespace {

namespace fs = std::filesystem;

struct BenchDir {
  fs::path path;
  BenchDir() {
    std::string tmpl = (fs::temp_directory_path() / "tr_store_bench_XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void writeSlots(tr::Store& escape, int round, int first, int last) {
  for (int i = first; i <= last; ++i)
    escape.set("inv" + std::to_string(i), tr::Value::array({true, i, (i + round) % 30 + 1, 1}));
}

// One tick of the compaction: 30 writes, one commit.
void BM_StoreCommitOf30Writes(benchmark::State& state) {
  BenchDir dir;
  tr::StoreSystem stores(tr::openSaveStore(dir.path));
  auto escape = stores.open("escape");
  int round = 0;
  for (auto _ : state) {
    writeSlots(*escape, ++round, 1, 30);
    stores.commit();
  }
  state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_StoreCommitOf30Writes)->Unit(benchmark::kMicrosecond);

// For comparison: the same 30 writes committed one by one.
void BM_Store30CommitsOfOneWrite(benchmark::State& state) {
  BenchDir dir;
  tr::StoreSystem stores(tr::openSaveStore(dir.path));
  auto escape = stores.open("escape");
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 1; i <= 30; ++i) {
      writeSlots(*escape, round, i, i);
      stores.commit();
    }
  }
  state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_Store30CommitsOfOneWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
