// The deep monkey: from the key steps of a real playthrough, then back, and on to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/ad_backends.hpp"
#include "app/lib/game.hpp"
#include "app/lib/runner.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

const fs::path kLevel1 = fs::path(TR_TEST_DATA_DIR).parent_path() / "scripts/scene1/level1.txt";

GameFactory realGame() {
  GameSetup setup;
  setup.assetDir = TR_SOURCE_ASSET_DIR;
  setup.bindClasses = bindGameClasses;
  setup.start = startGame;
  setup.configureParts = [](PlatformParts& parts) { installAdBackends(parts, AdChoice{}); };
  setup.storeBackend = keptMemoryStore();
  return makeGameFactory(setup);
}

TEST(DeepMonkey, RunsFromEveryKeyStepAndThePlaythroughStillFinishes) {
  Runner runner(realGame());
  DeepFigures fig;
  RunResult r = runner.runDeep(kLevel1.string(), 25, 0, 1, &fig);
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_TRUE(fig.levels.count(1));
  const DeepLevel& d = fig.levels.at(1);
  // A key step is each line after which level 1 has a new flag, outside an inner view.
  EXPECT_GE(d.keySteps, 10);
  EXPECT_EQ(d.steps, 25L * d.keySteps);
  EXPECT_EQ(d.playthroughFlags.size(), 16u);
  EXPECT_GT(d.monkeyFlags.size(), 10u);
  EXPECT_NE(r.message.find("level 1: "), std::string::npos) << r.message;
  // The playthrough went on to level 2 after every run.
  EXPECT_EQ(runner.run("expect view main2\nexpect store level levVar 2\n").message,
            "script ok: 2 lines");
}

TEST(DeepMonkey, AMonkeyLineRunsWhereItStandsAndNeedsALevel) {
  std::ifstream in(kLevel1);
  std::stringstream whole;
  whole << in.rdbuf();
  std::string text = whole.str();
  // After the chest has taken the Handle: the monkey, then the rest of the playthrough.
  std::string mark = "expect sound fit\n";
  size_t at = text.find(mark);
  ASSERT_NE(at, std::string::npos);
  text.insert(at + mark.size(), "monkey 60\n");
  Runner runner(realGame());
  RunResult r = runner.run(text, "level1+monkey");
  EXPECT_TRUE(r.ok) << r.message;

  Runner outside(realGame());
  r = outside.run("monkey 5\n", "start");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message,
            "start:1: monkey 5: expected a running level for the monkey to start in, but none "
            "runs");
}

}  // namespace
}  // namespace tr
