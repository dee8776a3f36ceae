// Level progression: the level map, the level page from the progress store, choosing and
// finishing levels, the rating and end pages, and damaged saves.
#include "platform/json_read.hpp"
#include "tests/unit/shell_fixture.hpp"

namespace tr::shelltest {
namespace {

TEST(ShellLevels, FnGivesTheSceneAndWritesTheRoom) {
  // One row per level: what fn must return for it, and what the shared label cell must hold
  // afterwards.
  struct Case {
    int level, scene;
    std::string room;  // "" = the cell keeps what it held
  };
  // Twenty levels fall into four scenes of five rooms: the scene is (level - 1) / 5 + 1 and the
  // room (level - 1) % 5 + 1. Level 12 gives 11 / 5 + 1 = 3 and 11 % 5 + 1 = 2, so scene 3 and
  // main2. Levels 5 and 6 sit on either side of a scene change. Levels outside 1 to 20 return 0
  // and write no room.
  const Case cases[] = {{1, 1, "main1"},  {5, 1, "main5"},  {6, 2, "main1"},  {8, 2, "main3"},
                        {12, 3, "main2"}, {16, 4, "main1"}, {20, 4, "main5"}, {0, 0, ""},
                        {21, 0, ""},      {-3, 0, ""}};
  Main shell;
  for (const Case& c : cases) {
    // The cell is shared and keeps its text between calls, so it is set anew for each case.
    // Otherwise a case that must write nothing would find the previous case's room there.
    sharedCurrentLabel() = "untouched";
    EXPECT_EQ(shell.fn(c.level), c.scene) << "level " << c.level;
    EXPECT_EQ(sharedCurrentLabel(), c.room.empty() ? "untouched" : c.room) << "level " << c.level;
  }
}

// With an empty store, level 1 alone is open: a button on frame 2 can be chosen, one on frame 1 is
// locked.
TEST(ShellLevels, FirstLaunchOpensOnlyLevelOne) {
  ShellGame game;
  game.run(
      "tap playbtn\n"
      "expect screen levelpage\n"
      "expect frame N1 2\n"
      "expect frame N2 1\n"
      "expect frame N20 1\n"
      // A locked button does nothing, not even click.
      "tap N2\n"
      "expect screen levelpage\n"
      "expect nosound but1\n");
  // Tapping the locked N2 chose nothing, so levSec is still 0 in memory, and neither that tap nor
  // opening the page wrote it to the store.
  EXPECT_EQ(game.main()->levSec, 0);
  EXPECT_FALSE(game.progress()->has("levSec"));
  game.run(
      "tap N1\n"
      "expect screen game1\n"
      "expect store level levSec 1\n"
      "expect flag resumed false\n");
  // The scene that started last must have found the room that choosing level 1 put in the label
  // cell.
  EXPECT_EQ(sceneLog().labels.back(), "main1");
}

// Each case starts from a progress store, chooses a level, walks through its exit door and
// follows the shell to wherever it leads.
struct FinishCase {
  const char* name;
  Value levVar;  // in the store at launch (null: empty store)
  const char* script;
  std::vector<std::string> roomsEntered;  // `Data.currentlabel` of each scene start
  // How many scenes were torn down by the end of the script, one for each exit door walked
  // through.
  int teardowns;
};

// GoogleTest calls this to print a parameter, so a failing case shows its name rather than its raw
// bytes.
void PrintTo(const FinishCase& c, std::ostream* os) {
  *os << c.name;
}

// Holds no state of its own; it only carries the FinishCase that each run reads with GetParam.
class ShellFinish : public ::testing::TestWithParam<FinishCase> {};

TEST_P(ShellFinish, LeadsOnAndRecordsProgress) {
  const FinishCase& c = GetParam();
  // A stored levVar comes with levSec 1, which differs from the level these cases choose, so a
  // levSec found later was written by the run. A null levVar goes with a null levSec.
  ShellGame game({.store = progressStore(c.levVar, c.levVar.is_null() ? Value() : Value(1))});
  game.run(c.script, c.name);
  EXPECT_EQ(sceneLog().labels, c.roomsEntered);
  EXPECT_EQ(sceneLog().teardowns, c.teardowns);
  // A level entered after a finished one always starts fresh.
  for (size_t i = 0; i < sceneLog().startVars.size(); ++i)
    EXPECT_FALSE(sceneLog().startVars[i]) << "scene start " << i;
}

// Finishing level n makes n + 1 the chosen level (levSec) and raises levVar only if n + 1 is
// higher. Replaying 3 with levVar 9 therefore gives levSec 4 and leaves levVar at 9. A next level
// divisible by four shows the rating page first, and the level with its music starts after
// bck_btn1. Level 20 has no successor: both values stay 20 and the end page shows, the second time
// too. Finishing 5 opens 6, the first room of the next scene, with no rating page between.
INSTANTIATE_TEST_SUITE_P(
    ShellLevels, ShellFinish,
    ::testing::Values(FinishCase{"level1_first_play",
                                 nullptr,
                                 "tap playbtn\ntap N1\ntap exitdoor\n"
                                 "expect screen game1\n"
                                 "expect store level levVar 2\nexpect store level levSec 2\n"
                                 "expect sound bgSound\n",
                                 {"main1", "main2"},
                                 1},
                      FinishCase{"replay3_with_levVar9",
                                 9,
                                 "tap playbtn\ntap N3\ntap exitdoor\n"
                                 "expect screen ratepage\n"
                                 "expect frame levelbadge 4\n"
                                 "expect nosound bgSound\n"
                                 "expect store level levSec 4\nexpect store level levVar 9\n"
                                 "tap bck_btn1\n"
                                 "expect screen game1\nexpect sound but1\nexpect sound bgSound\n",
                                 {"main3", "main4"},
                                 1},
                      FinishCase{"level19_highest",
                                 19,
                                 "tap playbtn\ntap N19\nexpect screen game4\ntap exitdoor\n"
                                 "expect screen ratepage\n"
                                 "expect store level levVar 20\nexpect store level levSec 20\n"
                                 "tap bck_btn1\nexpect screen game4\n",
                                 {"main4", "main5"},
                                 1},
                      FinishCase{"level20_twice",
                                 20,
                                 "tap playbtn\ntap N20\ntap exitdoor\n"
                                 "expect screen endpage\n"
                                 "expect store level levVar 20\nexpect store level levSec 20\n"
                                 "tap plagain\nexpect screen start\n"
                                 "tap playbtn\ntap N20\ntap exitdoor\n"
                                 "expect screen endpage\n"
                                 "expect store level levVar 20\nexpect store level levSec 20\n",
                                 {"main5", "main5"},
                                 2},
                      FinishCase{"scene_change_after_level5",
                                 5,
                                 "tap playbtn\ntap N5\ntap exitdoor\n"
                                 "expect screen game2\nexpect store level levVar 6\n",
                                 {"main5", "main1"},
                                 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShellLevels, RatingPageComesBeforeLevelsFourToTwenty) {
  // Walk from level 1 to the end page; the rating page shows exactly before 4, 8, 12, 16, 20.
  ShellGame game;
  // Levels are entered through the exit door from here on; N1 is the only level button tapped.
  game.run("tap playbtn\ntap N1\n");
  std::vector<int> rated;
  // `level` is the room being finished in this pass, so the checks below look at level + 1.
  for (int level = 1; level <= 20; ++level) {
    game.run("tap exitdoor\n");
    std::string screen = probe().screen();
    if (screen == "ratepage") {
      // levSec has already moved on while the rating page shows, so this records the level about
      // to start: finishing 3 records 4.
      rated.push_back(game.main()->levSec);
      // The rating page holds the next level back until this button is tapped; without the tap the
      // next exit door would not be there.
      game.run("tap bck_btn1\n");
    }
    // After level 20 there is no next room to check; the pass ends on the end page.
    if (level < 20) {
      // These stop the test at the first wrong step, since each later pass builds on the room
      // reached here.
      ASSERT_EQ(game.main()->levSec, level + 1);
      // level / 5 + 1 is the scene of level + 1. Finishing 4 gives 4 / 5 + 1 = 1, so level 5 is
      // still in game1; finishing 5 gives 2, so level 6 is in game2.
      ASSERT_EQ(probe().screen(), "game" + std::to_string((level) / 5 + 1));
    }
  }
  EXPECT_EQ(rated, (std::vector<int>{4, 8, 12, 16, 20}));
  EXPECT_EQ(probe().screen(), "endpage");
  EXPECT_EQ(game.main()->levVar, 20);
  // One teardown for each of the twenty rooms, with none added by the rating pages between them.
  EXPECT_EQ(sceneLog().teardowns, 20);
}

// Finishing level 1 must be in the store by the time of the restart: afterwards N2 is open and N3
// still locked.
TEST(ShellLevels, ProgressSurvivesARestart) {
  ShellGame game;
  game.run(
      "tap playbtn\ntap N1\ntap exitdoor\n"
      "restart\n"
      "expect screen start\n"
      "tap playbtn\n"
      "expect frame N2 2\nexpect frame N3 1\n"
      "expect store level levVar 2\nexpect store level levSec 2\n");
  // No level has been chosen since the restart, so Main can only have this value from the store.
  EXPECT_EQ(game.main()->levSec, 2);
}

// Every room starts fresh: choosing a level resets the scenes' states, and so does escaping
// one (the next room must not find the last one's flags).
TEST(ShellLevels, ChoosingAndFinishingALevelResetTheRooms) {
  ShellGame game;
  game.run("tap playbtn\n");
  // Opening the level page does not reset anything; the choice of a level does.
  EXPECT_EQ(sceneLog().resets, 0);
  game.run("tap N1\n");
  EXPECT_EQ(sceneLog().resets, 1);
  game.run("tap exitdoor\nexpect screen game1\n");
  // One more reset for the escape, not two: finishing a room and entering the next count as a
  // single step.
  EXPECT_EQ(sceneLog().resets, 2);
}

// A levVar is accepted if it is a whole number from 1 to 20; otherwise it is replaced by 1, in
// memory and in the store. A levSec that is no usable number, or lies above levVar, is removed.
TEST(ShellLevels, DamagedProgressStoreOpensWhatIsSafe) {
  struct Case {
    Value levVar, levSec;
    int open;            // levels the page opens
    Value storedLevVar;  // afterwards
    bool keepsLevSec;    // levSec still in the store
  };
  // 4.0 is whole and stays as stored, while 3.5 falls back to 1. With levVar 3, a levSec of 9
  // names a locked level and is dropped. 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32
  // bits, so the stored value afterwards shows that it was really replaced. Where levSec starts as
  // null there is none in the store, and the repair must not add one.
  const Case cases[] = {{"abc", 1, 1, 1, true},
                        {57, nullptr, 1, 1, false},
                        {0, nullptr, 1, 1, false},
                        {3.5, nullptr, 1, 1, false},
                        {4.0, 2, 4, 4.0, true},
                        {3, 9, 3, 3, false},
                        {3, "two", 3, 3, false},
                        {Value::array({1}), 1, 1, 1, true},
                        // Damage far out of range, shown cut in the message.
                        {std::string(1000000, '9'), 1, 1, 1, true},
                        {Value(uint64_t(4294967297)), nullptr, 1, 1, false},
                        {1e308, 4294967298.0, 1, 1, false}};
  for (const Case& c : cases) {
    // The dump is cut here too, or a failure in the case with a million nines would print them
    // all.
    SCOPED_TRACE("levVar " + shownCut(c.levVar.dump()) + ", levSec " + c.levSec.dump());
    ShellGame game({.store = progressStore(c.levVar, c.levSec)});
    testing::internal::CaptureStderr();
    game.run("tap playbtn\nexpect screen levelpage\n");
    std::istringstream err(testing::internal::GetCapturedStderr());
    // Whatever is reported about a damaged value must stay short, even for the text of a million
    // characters.
    for (std::string line; std::getline(err, line);) EXPECT_LT(line.size(), 300u);
    EXPECT_EQ(game.main()->levVar, c.open);
    for (int i = 1; i <= 20; ++i) {
      auto button = game.main()->childAs<Clip>("N" + std::to_string(i));
      ASSERT_TRUE(button);
      // Levels up to levVar stand on frame 2, open, and the rest on frame 1, locked.
      EXPECT_EQ(button->currentFrame(), i <= c.open ? 2 : 1) << "N" << i;
    }
    // Checked in the store as well as in Main, because a repair made only in memory would meet the
    // same damage at the next start.
    EXPECT_EQ(*game.progress()->get("levVar"), c.storedLevVar);
    EXPECT_EQ(game.progress()->has("levSec"), c.keepsLevSec);
    // The open levels still play.
    game.run("tap N1\nexpect screen game1\n");
  }
}

// Finished rooms carry a tick; the open room not yet finished and the locked ones do not.
TEST(ShellLevels, FinishedRoomsCarryATick) {
  // levVar 4 means that rooms 1 to 3 are finished and 4 is open but not finished. The loop goes to
  // 5 to take in one locked button.
  ShellGame game({.store = progressStore(4, nullptr)});
  game.run("tap playbtn\nexpect screen levelpage\n");
  for (int i = 1; i <= 5; ++i) {
    auto button = game.main()->childAs<Clip>("N" + std::to_string(i));
    ASSERT_TRUE(button);
    auto done = button->childAs<DisplayObject>("done");
    if (i > 4) {
      // A locked button may lack the tick altogether or have it hidden; both count as no tick.
      EXPECT_FALSE(done && done->visible) << "N" << i;
      continue;
    }
    ASSERT_TRUE(done) << "N" << i;
    // On an open button the tick must exist, and its visibility tells finished from unfinished:
    // shown on 1 to 3, hidden on 4.
    EXPECT_EQ(done->visible, i < 4) << "N" << i;
  }
}

TEST(ShellLevels, LevupOutsideALevelChangesNothing) {
  // With levSec 1, a levup taken for a finished level would write levSec 2 and leave the page.
  // levVar 3 alone would not show it, since finishing level 1 does not raise it.
  ShellGame game({.store = progressStore(3, 1)});
  game.run("tap playbtn\nexpect screen levelpage\n");
  // Called directly, as no scene is running on the level page that could do it.
  shellLink().levup();
  EXPECT_EQ(probe().screen(), "levelpage");
  EXPECT_EQ(*game.progress()->get("levVar"), 3);
  EXPECT_EQ(*game.progress()->get("levSec"), 1);
  EXPECT_EQ(sceneLog().teardowns, 0);
}

}  // namespace
}  // namespace tr::shelltest
