// The real shell (assets/shell/shell.json and its classes) on the scripted runner, with small
// fixture scene clips (tests/data/shell) in place of the real scenes: each has an exit door
// that calls `levup`, a pickup spot that plays an effect, and a teardown that is counted.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/runner.hpp"
#include "engine/shell_link.hpp"
#include "platform/probe.hpp"
#include "shell/bind.hpp"
#include "shell/main.hpp"

namespace tr::shelltest {

// What the fixture scenes saw; cleared by every ShellGame.
struct SceneLog {
  int created = 0;
  int teardowns = 0;
  std::vector<std::string> classes;  // class of each scene clip made, in order
  std::vector<bool> startVars;       // `startVar` as each scene clip found it
  std::vector<std::string> labels;   // `Data.currentlabel` as each scene clip found it
  int resets = 0;                    // times the shell reset every scene's state
};
inline SceneLog& sceneLog() {
  static SceneLog log;
  return log;
}

class FixtureScene : public Clip, public SceneTeardown {
 public:
  void removel1() override {
    ++sceneLog().teardowns;
    pf().sound().stopAll();
  }

 protected:
  void init() override {
    auto& log = sceneLog();
    ++log.created;
    log.classes.push_back(className);
    log.startVars.push_back(shellLink().startVar && shellLink().startVar());
    log.labels.push_back(sharedCurrentLabel());
    if (auto door = child("exitdoor"))
      door->addEventListener(PointerType::Click, [](PointerEvent&) { shellLink().levup(); });
    if (auto spot = child("pickup"))
      spot->addEventListener(PointerType::Click, [](PointerEvent&) {
        if (!shellLink().soundVar()) pf().sound().play("itemcollect", 0, 0, 0.4);
      });
  }
};

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A store backend factory whose "level" store starts with these keys (absent when null).
inline std::function<std::unique_ptr<StoreBackend>()> progressStore(Value levVar = nullptr,
                                                                    Value levSec = nullptr) {
  auto factory = keptMemoryStore();
  Store::Changes seed;
  if (!levVar.is_null()) seed.writes["levVar"] = levVar;
  if (!levSec.is_null()) seed.writes["levSec"] = levSec;
  if (!seed.writes.empty()) factory()->commit({{"level", seed}});
  return factory;
}

struct ShellGameOptions {
  std::function<std::unique_ptr<StoreBackend>()> store = keptMemoryStore();
  bool withScenes = true;  // false: no scene class exists, as before the scenes are built
};

// The shell on the runner. `run` fails the test with the runner's message.
class ShellGame {
 public:
  explicit ShellGame(ShellGameOptions options = {}) : runner_(makeGameFactory(setup(options))) {
    sceneLog() = SceneLog{};
    // Counted on scene 1's entry (the shell resets all four at once); put back afterwards.
    scene1Resets_ = registerStateResets(1, [this] {
      ++sceneLog().resets;
      if (scene1Resets_) scene1Resets_();
    });
  }
  ~ShellGame() { registerStateResets(1, std::move(scene1Resets_)); }
  ShellGame(const ShellGame&) = delete;
  ShellGame& operator=(const ShellGame&) = delete;

  void run(const std::string& script, const std::string& label = "shell script") {
    RunResult r = runner_.run(script, label);
    ASSERT_TRUE(r.ok) << r.message;
  }
  Runner& runner() { return runner_; }
  Platform& platform() { return *runner_.game()->platform; }
  HeadlessSound& sound() { return *runner_.game()->sound(); }
  std::shared_ptr<Main> main() { return Main::current(); }
  std::shared_ptr<Store> progress() { return platform().stores.open("level"); }

  // Plays of one sound since the start, in order.
  std::vector<HeadlessSound::Played> plays(const std::string& name) {
    std::vector<HeadlessSound::Played> out;
    for (auto& p : sound().log())
      if (p.name == name) out.push_back(p);
    return out;
  }

 private:
  static GameSetup setup(const ShellGameOptions& options) {
    GameSetup s;
    static const std::filesystem::path empty = [] {
      auto dir = std::filesystem::temp_directory_path() / "tr_shell_no_scenes";
      std::filesystem::create_directories(dir);
      return dir;
    }();
    s.assetDir = options.withScenes ? std::string(TR_TEST_DATA_DIR "/shell") : empty.string();
    s.storeBackend = options.store;
    s.bindClasses = [withScenes = options.withScenes](Library& lib) {
      for (auto& p :
           lib.loadText(readText(TR_SOURCE_ASSET_DIR "/shell/shell.json"), "shell/shell.json"))
        ADD_FAILURE() << p;
      bindShellClasses(lib);
      for (const char* cls : Main::kSceneClass)
        if (*cls && withScenes) lib.bind(cls, [] { return std::make_shared<FixtureScene>(); });
      // `expect flag resumed true|false`: how the scene running now was started.
      probe().flag = [](const std::string& name) -> std::optional<bool> {
        if (name != "resumed" || sceneLog().startVars.empty()) return std::nullopt;
        return sceneLog().startVars.back();
      };
    };
    return s;
  }

  std::function<void()> scene1Resets_;
  Runner runner_;
};

}  // namespace tr::shelltest
