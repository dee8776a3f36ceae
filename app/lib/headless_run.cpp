// `twentyrooms --headless`: the real game on the runner, its stores in the save folder.
#include "app/lib/headless_run.hpp"

#include <set>

#include "platform/headless/headless_sound.hpp"
#include "platform/sdl/synth.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/lib/ad_backends.hpp"
#include "app/lib/crash_report.hpp"
#include "app/lib/game.hpp"
#include "app/lib/open_levels.hpp"
#include "app/lib/runner.hpp"
#include "platform/sqlite_store.hpp"
#include "shell/settings.hpp"

namespace tr {

namespace {

// The stores of a run: the save file in the save folder; without one, memory that lasts the
// run (a restart still finds what was saved), so a test never touches a player's save.
std::function<std::unique_ptr<StoreBackend>()> saveStoreFor(const std::string& saveDir) {
  if (!saveDir.empty()) return [saveDir] { return openSaveStore(saveDir); };
  return keptMemoryStore();
}

}  // namespace

int runHeadless(const RunOptions& options) {
  if (options.script.empty() && options.monkey <= 0) {
    std::cerr << "twentyrooms: --headless needs --script FILE or --monkey N\n";
    return 2;
  }
  // The advert service: the environment's choice, unless the script's header names one.
  AdChoice ads = adChoiceFromEnvironment();
  int openLevels = 0;
  if (!options.script.empty()) {
    std::string why;
    if (!scriptFileOk(options.script, why)) {
      std::cerr << options.script << ": " << why << "\n";
      return 1;
    }
    std::ifstream in(options.script, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (in && !adChoiceForScript(text.str(), ads, why)) {
      std::cerr << options.script << ": " << why << "\n";
      return 1;
    }
    if (in) openLevels = openLevelsForScript(text.str(), why);
    if (openLevels < 0) {
      std::cerr << options.script << ": " << why << "\n";
      return 1;
    }
  }
  GameSetup setup;
  setup.configureParts = [ads](PlatformParts& parts) {
    installAdBackends(parts, ads);
    // The real game knows only the sounds the synthesiser makes, as in the window.
    if (auto* hs = dynamic_cast<HeadlessSound*>(parts.sound.get())) {
      const auto& names = synth::soundNames();
      hs->setKnown(std::set<std::string>(names.begin(), names.end()));
    }
  };
  setup.assetDir = options.assetDir;
#ifdef TR_SOURCE_ASSET_DIR
  if (setup.assetDir.empty()) setup.assetDir = TR_SOURCE_ASSET_DIR;
#endif
  setup.bindClasses = bindGameClasses;
  setup.start = startGame;
  setup.seed = options.seed;
  setup.storeBackend = withLevelsOpen(saveStoreFor(options.saveDir), openLevels);

  RunnerOptions ro;
  ro.screenshotsDir = options.screenshotsDir;
  Runner runner(makeGameFactory(setup), ro);
  runner.setProgressHook(noteDoing);
  noteDoing("the start of the game");
  installCrashReport();

  RunResult result;
  bool monkeying = options.script.empty();
  if (!options.from.empty()) {
    // FILE:LINE, or FILE alone for every key step; a file name may hold colons itself.
    std::string file = options.from;
    int line = 0;
    if (auto colon = file.rfind(':');
        colon != std::string::npos && colon + 1 < file.size() && file.size() - colon <= 8 &&
        file.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
      line = std::stoi(file.substr(colon + 1));
      file.resize(colon);
    }
    result = runner.runDeep(file, options.monkey, line, options.seed, nullptr, options.firstLevel,
                            options.lastLevel);
    removeCrashReport();
    if (result.ok) {
      std::cout << result.message << "\n";
      return 0;
    }
    std::cerr << result.message << "\n";
    std::cerr << "deep monkey failed: " << result.lines << " of " << result.total
              << " lines held (rerun with --seed " << options.seed << ")\n";
    return 1;
  }
  if (!options.script.empty()) result = runner.runFile(options.script);
  if (result.ok && options.monkey > 0) {
    monkeying = true;
    result = runner.monkey(options.monkey, options.seed);
  }
  removeCrashReport();

  if (result.ok) {
    std::cout << result.message << "\n";
    return 0;
  }
  std::cerr << result.message << "\n";
  if (monkeying)
    std::cerr << "monkey failed: " << result.lines << " of " << result.total
              << " steps held (rerun with --seed " << options.seed << ")\n";
  else
    std::cerr << "script failed: " << result.lines << " of " << result.total << " lines held\n";
  return 1;
}

}  // namespace tr
