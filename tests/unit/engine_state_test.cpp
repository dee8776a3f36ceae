// Scene state and store: start, resume views, write-through, teardown, the input lock, probes.
#include "engine_fixture.hpp"
#include "platform/probe.hpp"

namespace tr::enginetest {
namespace {

// The keys are planted before the start, so their absence afterwards shows that start(false) wiped
// them. The view label is written again at once, for the new room.
TEST_F(EngineTest, FreshStartClearsTheStoreAndShowsTheRoom) {
  store().set("open1", true);
  store().set("saved", "saved");
  store().set("inv1", Value::array({true, 1, 2, 1}));
  start(false, "main2");
  EXPECT_EQ(scene->view(), "main2");
  EXPECT_FALSE(store().has("open1"));
  EXPECT_FALSE(store().has("saved"));
  EXPECT_EQ(scene->itemCount(Lens), 0);
  EXPECT_EQ(*store().get("currentlabel"), "main2");
  EXPECT_EQ(fixData().stageIns.lock(), scene);
}

// Builds the scene by hand instead of through start(), to look at it between being added to the
// stage and its deferred start, which runs once time moves on.
TEST_F(EngineTest, NothingIsInteractiveUntilTheStartHasRun) {
  startVar = false;
  auto c = tp.lib().create("FixScene");
  scene = std::dynamic_pointer_cast<SceneClip>(c);
  tp->stage->addChild(c);
  EXPECT_EQ(scene->currentFrame(), 1);
  EXPECT_FALSE(scene->started());
  EXPECT_FALSE(tp->stage->hasEventListener(PointerType::Click));
  tp.waitMs(1);
  EXPECT_TRUE(scene->started());
  EXPECT_EQ(scene->view(), "main1");
}

// The engine writes a flag to memory and store together, and the probe compares the two. Setting
// fixData() directly bypasses the store, which is how the mismatch is planted.
TEST_F(EngineTest, EveryFlagIsWrittenThroughAtOnce) {
  start();
  tap("zoom1");
  tap("drawer", "mc");
  EXPECT_TRUE(fixData().get("open1"));
  EXPECT_EQ(*store().get("open1"), true);
  EXPECT_EQ(probe().storeMismatch(), "");
  // A flag set in memory only shows up as a mismatch.
  fixData().set("open5", true);
  EXPECT_NE(probe().storeMismatch().find("open5"), std::string::npos);
}

// Showing iner1 leaves the recorded label at zoom3, so a resume has an ordinary view to return to,
// but the clue of the inner view is still stored.
TEST_F(EngineTest, ViewsAreRecordedButInnerViewsAreNot) {
  start();
  tap("zoom3");
  EXPECT_EQ(fixData().currentlabel(), "zoom3");
  EXPECT_EQ(sharedCurrentLabel(), "zoom3");  // the shared cell itself
  EXPECT_EQ(*store().get("currentlabel"), "zoom3");
  EXPECT_EQ(scene->backstr, "main1");
  scene->gotoAndStop("iner1");
  EXPECT_EQ(*store().get("currentlabel"), "zoom3");
  EXPECT_TRUE(fixData().get("Clue7_saw"));  // a view that sets a clue when shown
  EXPECT_EQ(*store().get("Clue7_saw"), true);
}

TEST_F(EngineTest, ResumeShowsTheLastViewWhereTheSceneRecordsIt) {
  start();
  tap("zoom3");
  leave();
  resume();
  EXPECT_EQ(scene->view(), "zoom3");
  tap("backbtn");
  EXPECT_EQ(scene->view(), "main1");
}

// With `resumeRecordedView` off, the stored zoom3 is passed over in favour of the room.
TEST_F(EngineTest, ResumeShowsTheRoomInOtherScenes) {
  cat.resumeRecordedView = false;
  start();
  tap("zoom3");
  leave();
  resume();  // the shell wrote the room of the level into the shared cell
  EXPECT_EQ(scene->view(), "main1");
}

// The examined Paper is drawn as an empty slot while iner1 is open. No inner view is open after
// the resume, so the slot must show its item again, and the count must still be 1.
TEST_F(EngineTest, ResumeFromAnInnerViewShowsWhereItWasOpenedWithTheItemInItsSlot) {
  for (bool records : {true, false}) {
    SCOPED_TRACE(records ? "records its view" : "shows its room");
    cat.resumeRecordedView = records;
    storeItems({{Paper, 1}});
    start(true, "main1");
    tap("zoom2");
    pressSlot(1);
    ASSERT_EQ(scene->view(), "iner1");
    EXPECT_EQ(scene->slot(1)->currentFrame(), scene->slot(1)->totalFrames());  // looks empty
    leave();
    // Puts the room in the shared cell, so that the two passes differ: zoom2 can be told from a
    // mere fall back to main1.
    sharedCurrentLabel() = "main1";
    resume();
    EXPECT_EQ(scene->view(), records ? "zoom2" : "main1");
    EXPECT_EQ(scene->slot(1)->currentFrame(), int(Paper));
    EXPECT_EQ(scene->itemCount(Paper), 1);
    leave();
  }
}

// Memory and store must both be empty, or the Lens would be held already or its spot would show as
// taken.
TEST_F(EngineTest, ChoosingTheLevelAgainStartsEmpty) {
  start();
  tap("zoom1");
  take("lensspot");
  ASSERT_EQ(scene->itemCount(Lens), 1);
  leave();
  fixData().resets();  // the shell resets the state classes when a level is chosen
  start(false);
  EXPECT_EQ(scene->itemCount(Lens), 0);
  EXPECT_FALSE(store().has("lens_taken1"));
  EXPECT_EQ(scene->view(), "main1");
  tap("zoom1");
  EXPECT_TRUE(obj("lensspot", "pt1"));
}

// Resuming takes the flags from the store alone: open1, true only in memory, is lost; open5, true
// only in the store, comes back; and "yes" does not pass for true.
TEST_F(EngineTest, AFlagWithNoStoreKeyResumesFalse) {
  start();
  leave();
  fixData().set("open1", true);  // never stored
  store().set("open5", true);
  store().set("Clue1_saw", "yes");  // not a boolean: taken as false
  resume();
  EXPECT_FALSE(fixData().get("open1"));
  EXPECT_TRUE(fixData().get("open5"));
  EXPECT_FALSE(fixData().get("Clue1_saw"));
}

// Tries a hotspot, a slot and a button in turn after removel1(), each of which would otherwise
// change the view, select the Handle or play a sound.
TEST_F(EngineTest, AfterTeardownNoHandlerReacts) {
  storeItems({{Handle, 1}});
  start(true);
  scene->removel1();
  EXPECT_GE(tp.sound().stopAllCount(), 1);
  tap("zoom2");
  EXPECT_EQ(scene->view(), "main1");
  pressSlot(1);
  EXPECT_FALSE(scene->clicked);
  tap("downbtn");
  EXPECT_FALSE(played("but1"));
  EXPECT_EQ(SceneClip::running(), nullptr);
  EXPECT_EQ(probe().scene(), nullptr);
}

TEST_F(EngineTest, TheInputLockSwallowsTapsDuringAnAnimation) {
  start();
  fixData().set("key_hit1", true);  // the exit door opens when its room is shown
  // Leaves the room so that the tap on main1 shows it anew; the door looks at key_hit1 when it is
  // shown.
  scene->gotoAndStop("main2");
  tap("main1");
  tp.frames(2);
  EXPECT_TRUE(fixData().inputLocked());
  EXPECT_TRUE(probe().inputLocked());
  tap("zoom1");
  EXPECT_EQ(scene->view(), "main1");
  // The door starts at frame 2 and frees the input at frame 15, 13 frames on. The 2 frames above
  // and these 14 make 16, enough to finish.
  tp.frames(14);
  EXPECT_FALSE(fixData().inputLocked());
  EXPECT_TRUE(fixData().get("open8"));
  tap("zoom1");
  EXPECT_EQ(scene->view(), "zoom1");
}

// The switch silences the effect but not the action: the back button still changes the view.
TEST_F(EngineTest, EffectsObeyTheShellSwitch) {
  start();
  tap("zoom1");
  EXPECT_TRUE(played("short"));
  ASSERT_FALSE(tp.sound().log().empty());
  EXPECT_DOUBLE_EQ(tp.sound().log().back().volume, 0.4);
  tp.sound().clearLog();
  soundOff = true;
  tap("backbtn");
  EXPECT_EQ(scene->view(), "main1");
  EXPECT_TRUE(tp.sound().log().empty());
}

TEST_F(EngineTest, ProbesSeeTheRunningScene) {
  start();
  EXPECT_EQ(probe().scene(), scene);
  EXPECT_EQ(probe().flag("open1"), false);
  // An unknown name gives no value at all, which keeps a misspelt flag apart from one that is
  // false.
  EXPECT_EQ(probe().flag("nosuchflag"), std::nullopt);
  tap("zoom1");
  take("coin1");
  take("coin2");
  EXPECT_EQ(probe().itemCount(Coin), 2);
  EXPECT_EQ(probe().itemCount(Lens), 0);
  EXPECT_EQ(probe().storeMismatch(), "");
  // Empties the record of slot 1 behind the scene's back while the scene still holds the coins
  // there.
  store().set("inv1", Value::array());
  EXPECT_NE(probe().storeMismatch().find("slot 1"), std::string::npos);
}

// Both checkers return a list of problems, and each entry is reported as its own failure, so one
// run names them all.
TEST_F(EngineTest, TheFixtureLibraryMeetsWhatTheEngineExpects) {
  for (auto& p : tp.lib().check()) ADD_FAILURE() << p;
  for (auto& p : checkSceneCatalogue(tp.lib(), cat)) ADD_FAILURE() << p;
}

TEST_F(EngineTest, TheCheckerNamesWhatIsMissing) {
  // Works on a copy, with three faults planted: a view without a room, a wrong slot class and a
  // clue flag that does not exist.
  SceneCatalogue bad = cat;
  bad.rooms.erase("zoom4");
  bad.slotClass = "FixFlight";
  bad.viewClues["main2"] = "no_such_flag";
  auto problems = checkSceneCatalogue(tp.lib(), bad);
  auto has = [&](const std::string& s) {
    for (auto& p : problems)
      if (p.find(s) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("'zoom4' has no room"));
  EXPECT_TRUE(has("the catalogue says 'FixFlight'"));
  EXPECT_TRUE(has("'no_such_flag' unknown"));
  ClipTable table = {{"X", ToggleClip{.flag = "open99"}}};
  // Binding does not fail on the unknown flag; it notes the problem in a list that outlives this
  // call and is read through kindProblems().
  bindClips(tp.lib(), fixData(), table);
  bool named = false;
  for (auto& p : kindProblems())
    named |= p.find("'open99' is not a flag of FixData") != std::string::npos;
  EXPECT_TRUE(named);
  forgetKindProblems();  // (planted: the scenes' own binding checks must not see it)
}

}  // namespace
}  // namespace tr::enginetest
