// The inventory bar: taking, stacking, records, compaction, scrolling, caption, the flight.
#include "engine/layout.hpp"
#include "engine_fixture.hpp"

namespace tr::enginetest {
namespace {

TEST_F(EngineTest, TakingAnItemFliesItIntoTheFirstFreeSlotUnderTheInputLock) {
  start();
  // What every flight shows is named to the renderer ahead of the first pickup.
  auto hints = tp->stage->pictureHints();
  ASSERT_TRUE(hints.count("flight"));
  ASSERT_EQ(hints["flight"].size(), 1u);
  EXPECT_EQ(hints["flight"][0].source, "halo.svg");
  EXPECT_EQ(hints["flight"][0].w, 96);
  tap("zoom1");
  tap("lensspot", "pt1");
  EXPECT_TRUE(played("itemcollect"));
  EXPECT_FALSE(obj("lensspot", "pt1"));  // the spot hides at once
  EXPECT_TRUE(fixData().inputLocked());
  EXPECT_FALSE(fixData().get("lens_taken1"));  // set on landing
  tap("backbtn");                              // swallowed by the lock
  EXPECT_EQ(scene->view(), "zoom1");
  tp.waitMs(499);
  EXPECT_EQ(scene->objectId(1), 0);
  tp.waitMs(2);
  EXPECT_FALSE(fixData().inputLocked());
  EXPECT_TRUE(fixData().get("lens_taken1"));
  EXPECT_EQ(scene->objectId(1), int(Lens));
  EXPECT_EQ(scene->slot(1)->currentFrame(), int(Lens));
  EXPECT_EQ(record(1), Value::array({true, 1, int(Lens), 1}));
  EXPECT_EQ(*store().get("saved"), "saved");
  for (auto& c : scene->children()) EXPECT_NE(c->className, "FixFlight");
  tap("backbtn");
  tap("zoom1");
  EXPECT_FALSE(obj("lensspot", "pt1"));  // stays hidden when shown again
}

TEST_F(EngineTest, LikeItemsStackWithACount) {
  start();
  tap("zoom1");
  take("lensspot");
  take("coin1");
  take("coin2");
  EXPECT_EQ(scene->objectId(2), int(Coin));
  EXPECT_EQ(scene->slot(2)->childAs<TextField>("txt")->text, "2");
  EXPECT_TRUE(scene->slot(2)->child("badge")->visible);
  EXPECT_EQ(record(2), Value::array({true, 2, int(Coin), 2}));
  take("coin3");
  EXPECT_EQ(scene->slot(2)->childAs<TextField>("txt")->text, "3");
  EXPECT_EQ(record(2), Value::array({true, 2, int(Coin), 3}));
  EXPECT_TRUE(scene->slotFree(3));
  leave();
  resume();
  EXPECT_EQ(scene->itemCount(Coin), 3);
  EXPECT_EQ(scene->slot(2)->childAs<TextField>("txt")->text, "3");
  EXPECT_EQ(scene->itemCount(Lens), 1);
}

TEST_F(EngineTest, UsingUpCountsDownThenCompactsTheBar) {
  storeItems({{Lens, 1}, {Coin, 2}, {Handle, 1}, {Gem, 1}});
  start(true);
  // Two coins: one used leaves the count text empty and the coin in place.
  tap("zoom10");
  pressSlot(2);
  releaseOn("bat");
  EXPECT_TRUE(fixData().get("coin_hit1"));
  EXPECT_EQ(scene->objectId(2), int(Coin));
  EXPECT_EQ(scene->slot(2)->childAs<TextField>("txt")->text, "");
  EXPECT_FALSE(scene->slot(2)->child("badge")->visible);
  EXPECT_EQ(record(2), Value::array({true, 2, int(Coin), 1}));
  // The last one empties the slot and every later item moves down one.
  pressSlot(2);
  releaseOn("bat");
  EXPECT_EQ(scene->objectId(2), int(Handle));
  EXPECT_EQ(scene->objectId(3), int(Gem));
  EXPECT_TRUE(scene->slotFree(4));
  EXPECT_EQ(record(2), Value::array({true, 2, int(Handle), 1}));
  EXPECT_EQ(record(3), Value::array({true, 3, int(Gem), 1}));
  EXPECT_EQ(record(4), Value::array());
  leave();
  resume();
  EXPECT_EQ(scene->objectId(1), int(Lens));
  EXPECT_EQ(scene->objectId(2), int(Handle));
  EXPECT_EQ(scene->objectId(3), int(Gem));
  EXPECT_EQ(scene->storeMismatch(), "");
}

TEST_F(EngineTest, ARemovalInTheMiddleIsWhatResumes) {
  storeItems({{Lens, 1}, {Paper, 1}, {Coin, 3}, {Gem, 1}});
  start(true);
  scene->visiblefalse(Paper);
  EXPECT_EQ(scene->objectId(2), int(Coin));
  EXPECT_EQ(scene->slot(2)->childAs<TextField>("txt")->text, "3");
  scene->visiblefalse(Bell);  // not held: nothing happens
  leave();
  resume();
  EXPECT_EQ(scene->objectId(2), int(Coin));
  EXPECT_EQ(scene->itemCount(Coin), 3);
  EXPECT_EQ(scene->objectId(3), int(Gem));
  EXPECT_TRUE(scene->slotFree(4));
  EXPECT_EQ(record(3), Value::array({true, 3, int(Gem), 1}));
}

TEST_F(EngineTest, VisibletrueShowsAnItemStillHeldAndDropsTheSelection) {
  storeItems({{Lens, 1}, {Gem, 1}});
  start(true);
  pressSlot(2);
  ASSERT_TRUE(scene->clicked);
  scene->visibletrue(Gem);
  EXPECT_FALSE(scene->clicked);
  EXPECT_EQ(scene->slot(2)->alpha, 1.0);
  EXPECT_FALSE(scene->slot(2)->glow);
  EXPECT_EQ(scene->slot(2)->currentFrame(), int(Gem));
}

TEST_F(EngineTest, ScrollingStopsAtBothEnds) {
  storeItems({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
  start(true);
  auto y = [&](int i) { return scene->slot(i)->y; };
  auto down = std::dynamic_pointer_cast<Clip>(obj("downbtn"));
  auto up = std::dynamic_pointer_cast<Clip>(obj("upbtn"));
  EXPECT_EQ(down->currentFrame(), 2);  // more lies below
  EXPECT_EQ(down->childAs<TextField>("txt")->text, "+2");
  EXPECT_EQ(up->currentFrame(), 1);
  // Up on the first page: the click plays, nothing moves.
  tap("upbtn");
  EXPECT_TRUE(played("but1"));
  EXPECT_EQ(y(1), layout::slotHome(1).y);
  tap("downbtn");
  EXPECT_EQ(scene->invcnt, 1);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(y(i), kParkY) << i;
  EXPECT_EQ(scene->slot(6)->x, layout::slotHome(1).x);
  EXPECT_EQ(y(6), layout::slotHome(1).y);
  EXPECT_EQ(y(10), layout::slotHome(5).y);
  EXPECT_EQ(down->currentFrame(), 1);
  EXPECT_EQ(up->currentFrame(), 2);
  EXPECT_EQ(up->childAs<TextField>("txt")->text, "+5");
  // Down when the first slot of the next page is empty: the click plays, nothing moves.
  tp.sound().clearLog();
  tap("downbtn");
  EXPECT_TRUE(played("but1"));
  EXPECT_EQ(scene->invcnt, 1);
  EXPECT_EQ(y(6), layout::slotHome(1).y);
  tap("upbtn");
  EXPECT_EQ(scene->invcnt, 0);
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(y(i), layout::slotHome(i).y) << i;
  // A slot out of view takes no press: the mask hides it from the pointer too.
  EXPECT_NE(tp->stage->hitTest(centre(scene->slot(1))), nullptr);
}

TEST_F(EngineTest, ResumeShowsTheFirstPage) {
  storeItems({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
  start(true);
  tap("downbtn");
  ASSERT_EQ(scene->slot(1)->y, kParkY);
  leave();
  resume();
  EXPECT_EQ(scene->invcnt, 0);
  EXPECT_EQ(scene->slot(1)->y, layout::slotHome(1).y);
}

TEST_F(EngineTest, AnItemTakenWhileItsSlotIsScrolledAwayFliesToTheParkedPlace) {
  storeItems({{Handle, 1}, {Key, 1}, {Paper, 1}, {Torch, 1}, {Map, 1}, {Coin, 1}});
  start(true);
  tap("downbtn");
  tap("zoom1");
  auto flightTarget = [&](const std::string& spot) {
    tap(spot, "pt1");
    std::shared_ptr<DisplayObject> flight;
    for (auto& c : scene->children())
      if (c->className == "FixFlight") flight = c;
    EXPECT_TRUE(flight);
    tp.waitMs(500);
    return flight ? Point{flight->x, flight->y} : Point{};
  };
  auto aim = [&](int slot) { return scene->slot(slot)->localToGlobal({0, kFlightDropY}); };
  // The coins stack in slot 6, in view on page 1.
  Point p = flightTarget("coin1");
  EXPECT_NEAR(p.x, aim(6).x, 0.01);
  EXPECT_NEAR(p.y, aim(6).y, 0.01);
  EXPECT_EQ(scene->itemCount(Coin), 2);
  // The Handle stacks in slot 1, parked above the strip: it flies there.
  tap("drawer", "mc");
  tp.frames(2);
  p = flightTarget("drawer");
  EXPECT_EQ(scene->slot(1)->y, kParkY);
  EXPECT_NEAR(p.x, aim(1).x, 0.01);
  EXPECT_NEAR(p.y, aim(1).y, 0.01);
  EXPECT_EQ(scene->itemCount(Handle), 2);
  // A new item goes to the first free slot, 7, in view.
  take("lensspot");
  EXPECT_EQ(scene->objectId(7), int(Lens));
}

TEST_F(EngineTest, TheCaptionNamesTheItemUnderThePointer) {
  storeItems({{Gem, 1}});
  start(true);
  auto caption = std::dynamic_pointer_cast<TextField>(scene->find("name_txt"));
  tp->queuePointer(PointerAction::Move, centre(scene->slot(1)));
  tp->tick();
  EXPECT_TRUE(caption->visible);
  EXPECT_EQ(caption->text, "Gem");
  tp->queuePointer(PointerAction::Move, centre(scene->slot(2)));
  tp->tick();
  EXPECT_TRUE(caption->visible);
  EXPECT_EQ(caption->text, "");  // an empty slot has the empty caption
  tp->queuePointer(PointerAction::Move, {600, 300});
  tp->tick();
  EXPECT_FALSE(caption->visible);
}

TEST_F(EngineTest, TheFlightLandsAndIsRecordedAfterThePlayerLeaves) {
  start();
  tap("zoom1");
  tap("coin1", "pt1");
  tp.waitMs(100);
  leave();  // the shell's buttons stay live during the flight
  tp.waitMs(500);
  EXPECT_TRUE(fixData().get("coin_taken1"));
  EXPECT_EQ(*store().get("coin_taken1"), true);
  EXPECT_EQ(record(1), Value::array({true, 1, int(Coin), 1}));
  resume();
  EXPECT_EQ(scene->itemCount(Coin), 1);
  EXPECT_EQ(scene->view(), "zoom1");
  EXPECT_FALSE(obj("coin1", "pt1"));
  EXPECT_FALSE(fixData().inputLocked());
}

TEST_F(EngineTest, AFlightThatLandsAfterTheLevelResumedStillReachesTheBar) {
  start();
  tap("zoom1");
  take("lensspot");
  tap("coin1", "pt1");
  leave();
  resume();  // back within the half second
  EXPECT_EQ(scene->itemCount(Coin), 0);
  tp.waitMs(600);
  EXPECT_EQ(scene->itemCount(Coin), 1);
  EXPECT_EQ(scene->itemCount(Lens), 1);
  EXPECT_EQ(scene->storeMismatch(), "");
}

}  // namespace
}  // namespace tr::enginetest
