// The fixture level played through by the scripted runner, with a minimal shell around it,
// and the monkey on the same game.
#include <gtest/gtest.h>

#include "app/lib/runner.hpp"
#include "engine_fixture.hpp"
#include "platform/probe.hpp"

namespace tr::enginetest {
namespace {

bool g_startVar = false;
const SceneCatalogue& runnerCatalogue() {
  static const SceneCatalogue c = fixCatalogue(true);
  return c;
}

// What the shell does around a level: `setbtn` tears the scene down and shows the options page,
// whose back button enters the level again as a resume; the exit door's level-up ends it.
class FixShell : public Clip {
  void init() override {
    stop();
    child("setbtn")->addEventListener(PointerType::Click, [this](PointerEvent&) {
      tearDown();
      g_startVar = true;
      gotoAndStop("options");
    });
    addFrameScript("options", [this] {
      if (auto b = child("bck_btn4"))
        b->addEventListener(PointerType::Click, [this](PointerEvent&) { gotoAndStop("game"); });
    });
    addFrameScript("game", [this] {
      if (auto b = child("setbtn"); b && !b->hasEventListener(PointerType::Click))
        b->addEventListener(PointerType::Click, [this](PointerEvent&) {
          tearDown();
          g_startVar = true;
          gotoAndStop("options");
        });
    });
  }
  void tearDown() {
    if (auto s = std::dynamic_pointer_cast<SceneTeardown>(child("gameMc"))) s->removel1();
  }

 public:
  void levelUp() {
    tearDown();
    fixData().resets();
    g_startVar = false;
    gotoAndStop("levelup");
  }
};

GameSetup engineGame() {
  GameSetup s;
  s.assetDir = TR_TEST_DATA_DIR "/engine";
  s.bindClasses = [](Library& lib) {
    g_startVar = false;
    fixData().resets();
    sharedCurrentLabel() = "main1";
    lib.bind("FixtureRoot", [] { return std::make_shared<FixShell>(); });
    bindSceneClip(lib, runnerCatalogue());
    bindClips(lib, fixData(), fixClips());
    shellLink().startVar = [] { return g_startVar; };
    shellLink().soundVar = [] { return false; };
    shellLink().levup = [] {
      if (auto root = pf().stage->findAs<FixShell>("FixtureRoot")) root->levelUp();
    };
    probe().screen = [] {
      auto root = pf().stage->findAs<Clip>("FixtureRoot");
      return root ? root->currentLabel() : std::string();
    };
  };
  s.storeBackend = keptMemoryStore();
  return s;
}

class EngineRunnerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    shellLink() = ShellLink{};
    fixData().resets();
    sharedCurrentLabel() = "main1";
  }
};

TEST_F(EngineRunnerTest, TheFixtureLevelPlaysThroughAndResumesAtEveryStage) {
  Runner runner(makeGameFactory(engineGame()));
  RunResult r = runner.runFile(TR_TEST_DATA_DIR "/engine/scripts/playthrough.txt");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.lines, r.total);
}

TEST_F(EngineRunnerTest, TheMonkeyFindsNoStuckLockAndNoStoreMismatch) {
  for (uint64_t seed : {1u, 7u, 42u}) {
    Runner runner(makeGameFactory(engineGame()));
    RunResult r = runner.monkey(300, seed);
    EXPECT_TRUE(r.ok) << "seed " << seed << ": " << r.message;
  }
}

}  // namespace
}  // namespace tr::enginetest
