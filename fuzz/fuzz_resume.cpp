// libFuzzer target: resume from a hostile save. The input is a JSON object of the two
// stores ({"level": {...}, "escape": {...}}); the real game starts on it, Continue resumes
// the level from the scene store, and the bar and the store must agree afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/lib/ad_backends.hpp"
#include "app/lib/game.hpp"
#include "app/lib/runner.hpp"
#include "platform/json_read.hpp"
#include "platform/probe.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  tr::JsonLimits limits;
  limits.maxBytes = 1 << 20;
  limits.maxDepth = tr::kMaxStoreDepth + 2;
  std::string why;
  auto doc = tr::readJson(text, limits, why);
  if (!doc || !doc->is_object()) return 0;
  auto backend = std::make_shared<tr::MemoryStoreBackend>();
  for (const char* store : {"level", "escape"}) {
    if (!doc->contains(store) || !(*doc)[store].is_object()) continue;
    tr::Store s(store);
    for (auto& [k, v] : (*doc)[store].items()) s.set(k, v);
    backend->commit({{store, s.takeChanges()}});
  }
  tr::GameSetup setup;
  setup.assetDir = TR_SOURCE_ASSET_DIR;
  setup.bindClasses = tr::bindGameClasses;
  setup.start = tr::startGame;
  setup.configureParts = [](tr::PlatformParts& p) { tr::installAdBackends(p, tr::AdChoice{}); };
  setup.storeBackend = [backend] {
    // Each build reads what the input put there.
    auto copy = std::make_unique<tr::MemoryStoreBackend>();
    for (const char* store : {"level", "escape"}) {
      tr::Store::Changes c;
      for (auto& [k, v] : backend->load(store)) c.writes[k] = v;
      copy->commit({{store, c}});
    }
    return copy;
  };
  tr::Runner runner(tr::makeGameFactory(setup));
  // Continue is offered only for a level quit unfinished; either way nothing may break.
  tr::RunResult r = runner.run("expect visible continuebtn\ntap continuebtn\n", "fuzz");
  if (r.ok) {
    auto& pr = tr::probe();
    std::string diff = pr.storeMismatch ? pr.storeMismatch() : "";
    if (!diff.empty()) {
      fprintf(stderr, "fuzz_resume: the store differs from the game after resume: %s\n",
              diff.c_str());
      abort();
    }
    if (pr.inputLocked && pr.inputLocked()) {
      fprintf(stderr, "fuzz_resume: the input lock is on after resume\n");
      abort();
    }
  }
  return 0;
}
