// Views, selection and item use: routing by name, the selected slot, inner views, the rules.
#include "engine_fixture.hpp"

namespace tr::enginetest {
namespace {

TEST_F(EngineTest, HotspotsAndBackButtonsRouteByName) {
  start();
  struct Case {
    std::string tap, view, sound;
  } cases[] = {
      {"zoom2", "zoom2", "short"}, {"backbtn", "main1", "but"},   {"main2", "main2", "but"},
      {"main1", "main1", "but"},   {"zoom11", "zoom11", "short"}, {"backbtn", "main1", "but"},
  };
  for (auto& c : cases) {
    tp.sound().clearLog();
    tap(c.tap);
    EXPECT_EQ(scene->view(), c.view) << c.tap;
    EXPECT_TRUE(played(c.sound)) << c.tap;
  }
  // A tap on something that is no hotspot does nothing.
  tp.sound().clearLog();
  tapAt({900, 520});
  EXPECT_EQ(scene->view(), "main1");
  EXPECT_TRUE(tp.sound().log().empty());
}

TEST_F(EngineTest, PressingASlotSelectsItAndPressingItAgainDeselects) {
  storeItems({{Handle, 1}});
  start(true);
  tap("zoom2");
  pressSlot(1);
  EXPECT_TRUE(scene->clicked);
  EXPECT_EQ(scene->selectedItem(), int(Handle));
  EXPECT_EQ(scene->slot(1)->alpha, 0.5);
  ASSERT_TRUE(scene->slot(1)->glow);
  EXPECT_EQ(scene->slot(1)->glow->color, 0xFFFFFFu);
  EXPECT_EQ(scene->slot(1)->glow->strength, 5);
  EXPECT_FALSE(scene->slot(1)->glow->inner);
  pressSlot(1);
  EXPECT_EQ(scene->slot(1)->alpha, 1.0);
  EXPECT_FALSE(scene->slot(1)->glow);
  EXPECT_EQ(scene->selectedItem(), 0);
  releaseOn("box");  // the right target, but nothing is selected any more
  EXPECT_FALSE(fixData().get("handle_hit1"));
  EXPECT_EQ(scene->itemCount(Handle), 1);
}

TEST_F(EngineTest, PressingAnEmptySlotDropsTheSelection) {
  storeItems({{Handle, 1}});
  start(true);
  tap("zoom2");
  pressSlot(1);
  pressSlot(2);
  EXPECT_EQ(scene->selectedItem(), 0);
  EXPECT_EQ(scene->slot(1)->alpha, 1.0);
  releaseOn("box");
  EXPECT_FALSE(fixData().get("handle_hit1"));
}

TEST_F(EngineTest, SelectAndUseInOneGesture) {
  storeItems({{Handle, 1}});
  start(true);
  tap("zoom2");
  drag(slotObj(1), obj("box", "hit"));
  EXPECT_TRUE(played("fit"));
  EXPECT_TRUE(fixData().get("handle_hit1"));
  EXPECT_EQ(*store().get("handle_hit1"), true);
  EXPECT_EQ(scene->itemCount(Handle), 0);
  EXPECT_FALSE(scene->clicked);
  settle();
  EXPECT_TRUE(played("cap"));
  EXPECT_EQ(clipNamed("box")->currentFrame(), 3);
  EXPECT_TRUE(obj("box", "pt1"));  // the reward: a pickup spot
}

TEST_F(EngineTest, TheRightItemInAnotherViewDoesNothing) {
  storeItems({{Lens, 1}});
  start(true);
  tap("zoom10");  // the lens rule is for zoom2
  pressSlot(1);
  releaseOn("bat");
  EXPECT_FALSE(fixData().get("lens_hit1"));
  EXPECT_TRUE(scene->clicked);
  EXPECT_EQ(scene->selectedItem(), int(Lens));  // still selected across views
  // The bottle itself, seen across the room in main2: the Lens reads it only close up.
  tap("backbtn");
  tap("main2");
  releaseOn("bottle");
  EXPECT_FALSE(fixData().get("lens_hit1"));
  EXPECT_FALSE(fixData().get("Clue1_saw"));
  EXPECT_EQ(clipNamed("bottle")->currentFrame(), 1);
  EXPECT_TRUE(played("refuse"));
  tap("main1");
  tap("zoom2");
  EXPECT_EQ(scene->selectedItem(), int(Lens));
  releaseOn("bottle");
  EXPECT_TRUE(fixData().get("lens_hit1"));
  EXPECT_TRUE(fixData().get("Clue1_saw"));
  EXPECT_EQ(scene->itemCount(Lens), 0);
}

TEST_F(EngineTest, AUsedRuleTakesNoSecondItem) {
  // The meter stays on the frame its rule waits on; only the use flag stops a second coin.
  storeItems({{Coin, 2}});
  start(true);
  tap("zoom1");
  pressSlot(1);
  releaseOn("meter");
  EXPECT_TRUE(fixData().get("coin_paid"));
  EXPECT_EQ(scene->itemCount(Coin), 1);
  tp.sound().clearLog();
  pressSlot(1);
  releaseOn("meter");
  EXPECT_EQ(scene->itemCount(Coin), 1);
  EXPECT_FALSE(played("fit"));
  EXPECT_TRUE(played("refuse"));
  // Nor after the level is left and resumed.
  leave();
  resume();
  ASSERT_EQ(scene->view(), "zoom1");
  pressSlot(1);
  releaseOn("meter");
  EXPECT_EQ(scene->itemCount(Coin), 1);
}

TEST_F(EngineTest, TheHintPlaysOnlyWhenNoRuleMovedTheTarget) {
  storeItems({{Gem, 1}, {Handle, 1}});
  start(true);
  tap("zoom2");
  auto tx = std::dynamic_pointer_cast<Clip>(obj("box", "tx"));
  ASSERT_TRUE(tx);
  tp.frames(3);
  EXPECT_EQ(tx->currentFrame(), 1);  // held still until touched
  pressSlot(1);                      // no rule takes the Gem here
  releaseOn("box");
  EXPECT_EQ(tx->currentFrame(), 2);
  tp.frames(5);
  EXPECT_EQ(tx->currentFrame(), 1);  // played once and back
  pressSlot(2);
  releaseOn("box");
  EXPECT_TRUE(fixData().get("handle_hit1"));
  EXPECT_EQ(tx->currentFrame(), 1);
}

TEST_F(EngineTest, AnInnerViewOpensAndCloses) {
  storeItems({{Handle, 1}, {Paper, 1}});
  start(true);
  tap("zoom2");
  pressSlot(2);
  EXPECT_EQ(scene->view(), "iner1");
  EXPECT_TRUE(fixData().get("Clue7_saw"));
  EXPECT_EQ(scene->lastFrame, "zoom2");
  EXPECT_EQ(scene->lastobj, "pos2");
  EXPECT_EQ(scene->slot(2)->currentFrame(), scene->slot(2)->totalFrames());  // looks empty
  EXPECT_EQ(scene->slot(2)->alpha, 1.0);                                     // no glow
  // Another inner-view item while an inner view is open: only selected.
  tap("closeBtn1");
  EXPECT_TRUE(played("close"));
  EXPECT_EQ(scene->view(), "zoom2");
  EXPECT_EQ(scene->slot(2)->currentFrame(), int(Paper));
  EXPECT_FALSE(scene->clicked);
}

TEST_F(EngineTest, AnInnerViewItemSelectedInsideAnInnerViewIsOnlySelected) {
  storeItems({{Paper, 1}, {Map, 1}});
  start(true);
  pressSlot(1);
  ASSERT_EQ(scene->view(), "iner1");
  pressSlot(2);
  EXPECT_EQ(scene->view(), "iner1");
  EXPECT_EQ(scene->selectedItem(), int(Map));
  EXPECT_EQ(scene->slot(2)->alpha, 1.0);
  EXPECT_FALSE(scene->slot(2)->glow);
  EXPECT_EQ(scene->slot(2)->currentFrame(), int(Map));
}

TEST_F(EngineTest, ClosingAnInnerViewAppliesItsRemovalEntry) {
  storeItems({{Map, 1}, {Stamp, 1}, {Gem, 1}});
  start(true);
  pressSlot(1);
  ASSERT_EQ(scene->view(), "iner2");  // sets map_read
  tap("closeBtn1");
  EXPECT_EQ(scene->view(), "main1");
  EXPECT_EQ(scene->itemCount(Stamp), 0);
  EXPECT_EQ(scene->objectId(1), int(Map));
  EXPECT_EQ(scene->objectId(2), int(Gem));
}

TEST_F(EngineTest, TheRemovalTableIsAppliedAtStart) {
  storeItems({{Map, 1}, {Stamp, 1}});
  store().set("map_read", true);  // left while the map's inner view was open
  start(true);
  EXPECT_EQ(scene->itemCount(Stamp), 0);
  EXPECT_EQ(scene->itemCount(Map), 1);
  EXPECT_EQ(record(2), Value::array());
}

TEST_F(EngineTest, ARemovalWhileAnInnerViewIsOpenKeepsTrackOfTheExaminedSlot) {
  storeItems({{Gem, 1}, {Paper, 1}});
  start(true);
  pressSlot(2);
  ASSERT_EQ(scene->lastobj, "pos2");
  scene->visiblefalse(Gem);  // the examined item moves down into slot 1
  EXPECT_EQ(scene->lastobj, "pos1");
  EXPECT_EQ(scene->slot(1)->currentFrame(), scene->slot(1)->totalFrames());
  tap("closeBtn1");
  EXPECT_EQ(scene->slot(1)->currentFrame(), int(Paper));
}

TEST_F(EngineTest, ATwoStepTargetTakesItsItemsInTurn) {
  storeItems({{Bell, 1}, {Cup, 1}});
  start(true);
  tap("zoom9");
  pressSlot(1);  // Bell first: the second step is not open yet
  releaseOn("self1");
  EXPECT_FALSE(fixData().get("open5"));
  EXPECT_EQ(scene->itemCount(Bell), 1);
  pressSlot(2);
  releaseOn("self1");
  EXPECT_TRUE(fixData().get("key_hit2"));
  settle();
  auto self1 = clipNamed("self1");
  EXPECT_EQ(self1->currentFrame(), 3);
  pressSlot(1);
  tap("self1", "mc");  // a release on the switch's mc also reaches no rule: it is a click
  EXPECT_EQ(self1->currentFrame(), 4);
  EXPECT_TRUE(fixData().get("open5"));
}

TEST_F(EngineTest, AMultiPartTargetFillsItsPartsAndMovesOnAfterTheLast) {
  storeItems({{Coin, 2}});
  start(true);
  tap("zoom10");
  auto bat = clipNamed("bat");
  pressSlot(1);
  releaseOn("bat");
  EXPECT_TRUE(fixData().get("coin_hit1"));
  EXPECT_EQ(obj("bat", "c1")->alpha, 1.0);
  EXPECT_EQ(obj("bat", "c2")->alpha, 0.3);
  // Left and shown again: the placed part shows.
  tap("backbtn");
  tap("zoom10");
  EXPECT_EQ(obj("bat", "c1")->alpha, 1.0);
  pressSlot(1);
  releaseOn("bat");
  EXPECT_TRUE(fixData().get("coin_hit"));
  EXPECT_EQ(clipNamed("bat")->currentFrame(), 1);
  tp.waitMs(199);
  EXPECT_EQ(clipNamed("bat")->currentFrame(), 1);
  tp.waitMs(2);
  EXPECT_EQ(clipNamed("bat")->currentFrame(), 2);
  EXPECT_TRUE(fixData().get("Clue8_saw"));
  EXPECT_EQ(scene->itemCount(Coin), 0);
}

TEST_F(EngineTest, APartBoundToAnItemTakesOnlyThatItem) {
  cat.rules = {MultiPartRule{.items = {Coin, Gem},
                             .view = "zoom10",
                             .target = "bat",
                             .parts = {{"coin_hit1", "c1", Coin}, {"coin_hit2", "c2", Gem}},
                             .choice = PartChoice::ByItem,
                             .combinedFlag = "coin_hit"}};
  storeItems({{Gem, 1}, {Coin, 2}});
  start(true);
  tap("zoom10");
  pressSlot(1);
  releaseOn("bat");
  EXPECT_TRUE(fixData().get("coin_hit2"));
  EXPECT_FALSE(fixData().get("coin_hit1"));
  EXPECT_EQ(obj("bat", "c2")->alpha, 1.0);
  pressSlot(1);  // the coins moved down into slot 1
  releaseOn("bat");
  EXPECT_TRUE(fixData().get("coin_hit1"));
  EXPECT_EQ(scene->itemCount(Coin), 1);
  pressSlot(1);  // its part is filled: the second coin does nothing
  releaseOn("bat");
  EXPECT_EQ(scene->itemCount(Coin), 1);
  settle(300);
  EXPECT_EQ(clipNamed("bat")->currentFrame(), 2);
}

TEST_F(EngineTest, AKeptItemServesEveryPartAndLeavesAfterTheLast) {
  storeItems({{Torch, 1}});
  start(true);
  tap("zoom11");
  pressSlot(1);
  releaseOn("candle", "hit2");
  EXPECT_TRUE(fixData().get("fire_hit2"));
  EXPECT_FALSE(fixData().get("fire_hit1"));
  EXPECT_EQ(clipNamed("k2")->currentFrame(), 2);
  EXPECT_EQ(scene->itemCount(Torch), 1);  // not used up
  EXPECT_FALSE(scene->clicked);           // selection dropped by visibletrue
  releaseOn("candle", "hit1");            // must be selected anew
  EXPECT_FALSE(fixData().get("fire_hit1"));
  pressSlot(1);
  releaseOn("candle", "hit2");  // that part is filled already
  EXPECT_FALSE(fixData().get("fire_hit1"));
  releaseOn("candle", "hit1");
  EXPECT_TRUE(fixData().get("fire_hit1"));
  EXPECT_TRUE(fixData().get("fire_hit"));
  EXPECT_EQ(scene->itemCount(Torch), 0);
  settle(300);
  EXPECT_EQ(clipNamed("candle")->currentFrame(), 2);
}

TEST_F(EngineTest, CheckvariablesReadsANumberedFamily) {
  start();
  EXPECT_FALSE(scene->checkvariables(0, "coin_hit"));
  EXPECT_FALSE(scene->checkvariables(2, "coin_hit"));
  scene->setFlag("coin_hit1", true);
  EXPECT_TRUE(scene->checkvariables(1, "coin_hit"));
  EXPECT_FALSE(scene->checkvariables(2, "coin_hit"));
  scene->setFlag("coin_hit2", true);
  EXPECT_TRUE(scene->checkvariables(2, "coin_hit"));
}

// ---- tap or drag -----------------------------------------------------------------------------

struct Gesture {
  const char* what;
  double moveBy;  // stage px between press and release, then back over the slot
  bool selectedFirst;
  bool isDrag;
};

TEST_F(EngineTest, APressIsATapUntilItMovesPastTheSlop) {
  // A drag that comes back over its slot is still a drag: it lifts the item and brings it
  // home, and the tap's outcome (a select, a deselect) does not happen.
  for (const Gesture& g :
       {Gesture{"still", 0, false, false}, Gesture{"wobbly tap", 11, false, false},
        Gesture{"short drag", 13, false, true}, Gesture{"tap deselects", 6, true, false},
        Gesture{"drag keeps it", 30, true, true}}) {
    SCOPED_TRACE(g.what);
    storeItems({{Handle, 1}});
    store().set("currentlabel", "zoom2");
    start(true);
    if (g.selectedFirst) pressSlot(1);
    Point at = centre(slotObj(1));
    tp->queuePointer(PointerAction::Down, at);
    tp->tick();
    EXPECT_EQ(scene->selectedItem(), g.selectedFirst ? int(Handle) : 0) << "nothing on the press";
    tp->queuePointer(PointerAction::Move, {at.x + g.moveBy, at.y});
    tp.waitMs(kFrameMs);  // the picture follows frame by frame
    EXPECT_EQ(scene->dragging(), g.isDrag);
    EXPECT_EQ(scene->find("dragged") != nullptr, g.isDrag) << "the picture follows the pointer";
    tp->queuePointer(PointerAction::Up, {at.x + g.moveBy, at.y});
    tp->tick();
    bool selected = g.isDrag || !g.selectedFirst;
    EXPECT_EQ(scene->selectedItem(), selected ? int(Handle) : 0);
    settle(600);
    EXPECT_EQ(scene->find("dragged"), nullptr) << "the picture glided home and went";
    EXPECT_FALSE(played("refuse")) << "released on no drop target: no refusal";
    EXPECT_EQ(scene->itemCount(Handle), 1);
    leave();
  }
}

TEST_F(EngineTest, TheSelectedItemAndAnInnerViewItemCanBeDraggedOntoATarget) {
  storeItems({{Handle, 1}, {Paper, 1}});
  start(true);
  tap("zoom2");
  pressSlot(1);  // selected: a tap now would deselect it, a drag uses it
  drag(slotObj(1), obj("box", "hit"));
  EXPECT_TRUE(fixData().get("handle_hit1"));
  EXPECT_EQ(scene->itemCount(Handle), 0);
  settle();
  // The Paper opens an inner view when tapped; dragged, it opens nothing and goes where it is
  // let go. The box takes nothing more: the Paper shakes and glides back with a soft "no".
  ASSERT_EQ(scene->objectId(1), int(Paper));
  drag(slotObj(1), obj("box", "pt1"));
  EXPECT_EQ(scene->view(), "zoom2");
  EXPECT_FALSE(played("refuse")) << "the reward is no drop target";
  settle(600);
  drag(slotObj(1), obj("bottle", "hit"));
  EXPECT_EQ(scene->view(), "zoom2") << "no inner view opened";
  EXPECT_TRUE(played("refuse"));
  EXPECT_NE(scene->find("dragged"), nullptr) << "the item shakes before it goes home";
  settle(800);
  EXPECT_EQ(scene->find("dragged"), nullptr);
  EXPECT_EQ(scene->itemCount(Paper), 1);
  EXPECT_EQ(scene->storeMismatch(), "");
}

TEST_F(EngineTest, UnderAMouseTheCarriedItemSitsUnderThePointerAndTheDropStillLands) {
  storeItems({{Handle, 1}});
  start(true);
  tap("zoom2");
  Point from = centre(slotObj(1)), to = centre(obj("box", "hit"));
  tp->queuePointer(PointerAction::Move, from);  // a mouse comes to rest on the slot first
  tp->tick();
  tp->queuePointer(PointerAction::Down, from);
  tp->tick();
  tp->queuePointer(PointerAction::Move, to);
  tp.waitMs(kFrameMs);
  auto ghost = scene->find("dragged");
  ASSERT_TRUE(ghost);
  Point at = ghost->parent()->localToGlobal({ghost->x, ghost->y});
  EXPECT_NEAR(at.x, to.x, 0.5);
  EXPECT_NEAR(at.y, to.y, 0.5);
  tp->queuePointer(PointerAction::Up, to);
  tp->tick();
  EXPECT_TRUE(fixData().get("handle_hit1"));
}

TEST_F(EngineTest, ASelectedItemTappedOntoAWrongTargetShakesInItsSlot) {
  storeItems({{Gem, 1}});  // no rule of the close-up takes the Gem
  start(true);
  tap("zoom2");
  pressSlot(1);
  releaseOn("bottle");
  EXPECT_TRUE(played("refuse"));
  EXPECT_NE(scene->find("dragged"), nullptr);
  EXPECT_EQ(scene->selectedItem(), int(Gem)) << "still selected";
  settle(800);
  EXPECT_EQ(scene->find("dragged"), nullptr);
}

}  // namespace
}  // namespace tr::enginetest
