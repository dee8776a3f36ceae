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

// What the deep monkey found stays fixed: each case plays the full playthrough up to the first
// line `after`, then the lines it found failing; nothing may be logged.
TEST(DeepMonkey, WhatItFoundStaysFixed) {
  struct Case {
    const char* what;
    const char* after;
    const char* then;
  };
  const Case cases[] = {
      // Level 12: a tap on the lock display beside its hotspot once led to a view of that
      // display's name, which is none.
      {"a display named like a view", "expect flag Clue5_saw true",
       "tap backbtn\nexpect view main2\ntap st_zoom19\nexpect view main2\n"},
  };
  const fs::path full = kLevel1.parent_path().parent_path() / "whole_game.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ifstream in(full);
    std::string script, line;
    while (std::getline(in, line)) {
      script += line + "\n";
      if (line == c.after) break;
    }
    Runner runner(realGame());
    testing::internal::CaptureStderr();
    RunResult r = runner.run(script + c.then, c.what);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(err, "");
  }
}

}  // namespace
}  // namespace tr
