// The hotspot kinds: pickup spot, toggle, page, switch, door close-up, exit door.
#include "engine_fixture.hpp"

namespace tr::enginetest {
namespace {

TEST_F(EngineTest, AToggleClipOpensStaysOpenAndClosesBackToFrameOne) {
  start();
  tap("zoom1");
  auto drawer = clipNamed("drawer");
  tap("drawer", "mc");
  EXPECT_TRUE(played("cap"));
  EXPECT_TRUE(fixData().get("open1"));
  tp.frames(1);
  EXPECT_EQ(drawer->currentFrame(), 2);
  tp.frames(3);
  EXPECT_EQ(drawer->currentFrame(), 2);  // the open frame stops
  tap("backbtn");
  tap("zoom1");
  drawer = clipNamed("drawer");
  EXPECT_EQ(drawer->currentFrame(), 2);  // shown open again
  EXPECT_TRUE(obj("drawer", "pt1"));
  tap("drawer", "mc");
  EXPECT_FALSE(fixData().get("open1"));
  EXPECT_EQ(*store().get("open1"), false);
  tp.frames(3);
  EXPECT_EQ(drawer->currentFrame(), 1);  // wrapped round and stopped closed
  EXPECT_FALSE(drawer->isPlaying());
}

// `mc` stands on frames 1 and 2: each frame binds its own click, never the one of the frame
// it came from (which would close the cover again).
TEST_F(EngineTest, AChildSpanningFramesTakesTheClickOfTheFrameShown) {
  start();
  tap("zoom1");
  auto cover = clipNamed("cover");
  auto mc = obj("cover", "mc");
  tap("cover", "mc");
  tp.frames(2);
  EXPECT_EQ(cover->currentFrame(), 2);
  EXPECT_TRUE(fixData().get("open2"));
  EXPECT_EQ(obj("cover", "mc"), mc);  // the same child, within its span
  tap("cover", "mc");
  EXPECT_EQ(cover->currentFrame(), 3);
  EXPECT_TRUE(fixData().get("open2"));
  EXPECT_EQ(*store().get("open2"), true);
  EXPECT_TRUE(fixData().get("Clue2_saw"));
  tap("backbtn");
  tap("zoom1");
  cover = clipNamed("cover");
  EXPECT_EQ(cover->currentFrame(), 2);  // shown open: one click to the clue
  tap("cover", "mc");
  EXPECT_EQ(cover->currentFrame(), 3);
  EXPECT_TRUE(fixData().get("open2"));
}

TEST_F(EngineTest, APageClipCyclesAndSetsItsClueOnTheThirdPage) {
  start();
  tap("zoom1");
  auto page = clipNamed("page");
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    tap("page", "mc");
    frames.push_back(page->currentFrame());
    EXPECT_EQ(fixData().get("Clue9_saw"), i >= 1) << "after click " << i + 1;
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
}

TEST_F(EngineTest, ASwitchClipFlipsBetweenItsPositions) {
  storeItems({{Cup, 1}});
  start(true);
  tap("zoom9");
  pressSlot(1);
  releaseOn("self1");
  settle();
  auto self1 = clipNamed("self1");
  ASSERT_EQ(self1->currentFrame(), 3);
  tap("self1", "mc");
  EXPECT_EQ(self1->currentFrame(), 4);
  EXPECT_TRUE(fixData().get("open5"));
  tap("self1", "mc1");
  EXPECT_EQ(self1->currentFrame(), 3);
  EXPECT_FALSE(fixData().get("open5"));
  tap("self1", "mc");
  tap("backbtn");
  tap("zoom9");
  EXPECT_EQ(clipNamed("self1")->currentFrame(), 4);
}

TEST_F(EngineTest, TheDoorCloseUpTurnsTheKeyAndReturnsToTheRoom) {
  storeItems({{Key, 1}});
  start(true);
  tap("exitdoor", "zoom4");  // the door's hotspot child leads to the close-up
  ASSERT_EQ(scene->view(), "zoom4");
  pressSlot(1);
  releaseOn("door1");
  EXPECT_TRUE(fixData().get("key_hit1"));
  auto door1 = clipNamed("door1");
  EXPECT_EQ(door1->currentFrame(), 2);
  EXPECT_TRUE(fixData().inputLocked());
  tp.frames(3);
  EXPECT_TRUE(fixData().inputLocked());  // frame 5
  tp.frames(1);
  EXPECT_FALSE(fixData().inputLocked());  // frame 6
  tp.frames(1);
  EXPECT_EQ(scene->view(), "main1");  // frame 7: back in the room, where the door opens
  auto door = clipNamed("exitdoor");
  EXPECT_EQ(door->currentFrame(), 2);
  EXPECT_TRUE(fixData().inputLocked());
  tp.frames(6);
  EXPECT_TRUE(played("dooropen"));  // frame 8
  tp.frames(7);
  EXPECT_EQ(door->currentFrame(), 15);
  EXPECT_TRUE(fixData().get("open8"));
  EXPECT_FALSE(fixData().inputLocked());
  // The close-up shown again sends the player straight back.
  scene->gotoAndStop("zoom4");
  EXPECT_EQ(scene->view(), "main1");
  tap("exitdoor", "mc");
  EXPECT_EQ(levups, 1);
  tap("exitdoor", "mc");
  EXPECT_EQ(levups, 1);  // the doorway's handler is gone after the first click
}

TEST_F(EngineTest, AnExitDoorCutShortPlaysItsOpeningAgain) {
  start();
  scene->setFlag("key_hit1", true);
  scene->gotoAndStop("main2");
  tap("main1");
  tp.frames(5);
  ASSERT_FALSE(fixData().get("open8"));
  leave();
  resume();
  auto door = clipNamed("exitdoor");
  EXPECT_EQ(door->currentFrame(), 2);
  EXPECT_TRUE(door->isPlaying());
  settle();
  EXPECT_TRUE(fixData().get("open8"));
  leave();
  resume();
  EXPECT_EQ(clipNamed("exitdoor")->currentFrame(), 15);  // open at once
  EXPECT_FALSE(fixData().inputLocked());
}

TEST_F(EngineTest, HandlersOfAKindDoNothingAfterTeardown) {
  start();
  tap("zoom1");
  scene->removel1();
  tap("drawer", "mc");
  EXPECT_FALSE(fixData().get("open1"));
  tap("lensspot", "pt1");
  EXPECT_FALSE(fixData().inputLocked());
}

}  // namespace
}  // namespace tr::enginetest
