// Hit testing and pointer dispatch.
#include <gtest/gtest.h>

#include "support/fixture.hpp"

namespace tr {
namespace {

using test::TestPlatform;

constexpr const char* kLib = R"({ "clips": {
  "Room": { "frames": 1, "children": [
      { "name": "bg", "picture": "bg.svg", "w": 960, "h": 540 },
      { "name": "box", "clip": "Box", "x": 100, "y": 100 },
      { "name": "lid", "hit": true, "x": 100, "y": 100, "w": 20, "h": 20 } ] },
  "Box": { "frames": 2, "children": [
      { "name": "hit", "hit": true, "w": 100, "h": 100 },
      { "name": "knob", "hit": true, "x": 40, "y": 40, "w": 20, "h": 20 } ] }
} })";

struct Pointer : ::testing::Test {
  TestPlatform tp;
  std::shared_ptr<Clip> room;
  std::vector<std::string> log;
  void SetUp() override {
    tp.load(kLib);
    room = tp.place("Room", "room");
  }
  void listen(const ObjectPtr& o, PointerType t) {
    // Capture the name, not the object: a listener holding its own object would keep it alive.
    o->addEventListener(t, [this, n = o->name, t](PointerEvent& e) {
      log.push_back(std::string(pointerTypeName(t)) + " " + n + " <- " + e.target->name);
    });
  }
  ObjectPtr box() { return room->child("box"); }
  ObjectPtr knob() { return room->childAs<Clip>("box")->child("knob"); }
};

TEST_F(Pointer, TargetIsTheDeepestVisibleObjectUnderThePoint) {
  struct Case {
    Point p;
    std::string target;
  };
  // lid lies on top of the box's corner; knob inside the box; bg elsewhere.
  for (auto& c : std::vector<Case>{
           {{105, 105}, "lid"}, {{150, 150}, "knob"}, {{130, 180}, "hit"}, {{500, 400}, "bg"}}) {
    EXPECT_EQ(tp.stage().hitTest(c.p)->name, c.target) << c.p.x << "," << c.p.y;
  }
  room->child("lid")->visible = false;
  EXPECT_EQ(tp.stage().hitTest({105, 105})->name, "hit");
}

TEST_F(Pointer, MouseChildrenAndMouseEnabledDecideTheTarget) {
  auto b = room->childAs<Clip>("box");
  b->mouseChildren = false;
  EXPECT_EQ(tp.stage().hitTest({150, 150}), b);
  b->mouseChildren = true;
  knob()->mouseEnabled = false;  // passes the hit up to its parent
  EXPECT_EQ(tp.stage().hitTest({150, 150}), b);
  // The input lock: the container and all its children take no input; hits go up to room.
  b->mouseChildren = false;
  b->mouseEnabled = false;
  EXPECT_EQ(tp.stage().hitTest({150, 150}), room);
  // Pass-through: the hit test looks through the box and everything in it to what lies under.
  b->mouseChildren = true;
  b->mouseEnabled = true;
  knob()->mouseEnabled = true;
  b->passThrough = true;
  EXPECT_EQ(tp.stage().hitTest({150, 150})->name, "bg");
}

TEST_F(Pointer, ClickIsPressAndReleaseOnTheSameObjectAndEventsBubbleToTheStage) {
  listen(knob(), PointerType::Click);
  listen(box(), PointerType::Click);
  listen(tp.stage().shared_from_this(), PointerType::Click);
  listen(box(), PointerType::Up);
  tp.tap({150, 150});
  EXPECT_EQ(log, (std::vector<std::string>{"release box <- knob", "click knob <- knob",
                                           "click box <- knob", "click stage <- knob"}));
  log.clear();
  // Pressed on the knob, released on the box's own area: a release there, no click.
  tp->queuePointer(PointerAction::Down, {150, 150});
  tp->queuePointer(PointerAction::Up, {110, 180});
  tp->tick();
  EXPECT_EQ(log, (std::vector<std::string>{"release box <- hit"}));
}

TEST_F(Pointer, OverAndOutFollowThePointerWithoutBubbling) {
  listen(box(), PointerType::Over);
  listen(box(), PointerType::Out);
  listen(knob(), PointerType::Over);
  listen(knob(), PointerType::Out);
  tp->queuePointer(PointerAction::Move, {110, 180});  // box's hit
  tp->queuePointer(PointerAction::Move, {150, 150});  // knob inside box
  tp->queuePointer(PointerAction::Move, {600, 400});  // away
  tp->tick();
  EXPECT_EQ(log, (std::vector<std::string>{"over box <- box", "over knob <- knob",
                                           "out knob <- knob", "out box <- box"}));
}

TEST_F(Pointer, HandlerThatRemovesItsOwnTargetDuringDispatchIsSafe) {
  int stageClicks = 0, secondListener = 0;
  auto k = knob();
  k->addEventListener(PointerType::Click, [&](PointerEvent& e) { e.target->removeFromParent(); });
  k->addEventListener(PointerType::Click, [&](PointerEvent&) { ++secondListener; });
  tp.stage().addEventListener(PointerType::Click, [&](PointerEvent&) { ++stageClicks; });
  tp.tap({150, 150});
  // The path was fixed before dispatch: the event still bubbles to the stage.
  EXPECT_EQ(stageClicks, 1);
  EXPECT_EQ(secondListener, 1);
  EXPECT_EQ(knob(), nullptr);
  tp.tap({150, 150});  // now the box's own hit area
  EXPECT_EQ(stageClicks, 2);
}

TEST_F(Pointer, ListenerRemovedDuringDispatchDoesNotRunAndOneAddedWaits) {
  int a = 0, b = 0, added = 0;
  auto k = knob();
  ListenerId idB = 0;
  k->addEventListener(PointerType::Click, [&](PointerEvent&) {
    ++a;
    k->removeEventListener(idB);
    k->addEventListener(PointerType::Click, [&](PointerEvent&) { ++added; });
  });
  idB = k->addEventListener(PointerType::Click, [&](PointerEvent&) { ++b; });
  tp.tap({150, 150});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(added, 0);
  tp.tap({150, 150});
  EXPECT_EQ(added, 1);
}

TEST_F(Pointer, MasksLimitHitsAndTransformsAreInverted) {
  auto b = room->childAs<Clip>("box");
  b->clipRect = Rect{0, 0, 50, 50};
  EXPECT_EQ(tp.stage().hitTest({150, 150})->name, "bg");  // knob lies outside the mask
  b->clipRect.reset();
  b->scaleX = 2;
  b->scaleY = 2;
  EXPECT_EQ(tp.stage().hitTest({200, 200})->name, "knob");  // knob now at 180..220
  b->rotation = 90;  // turned clockwise about its origin (100,100): knob centre at (0,200)
  EXPECT_EQ(tp.stage().hitTest({0, 200})->name, "knob");
}

TEST_F(Pointer, HandCursorFollowsTheTargetAndItsAncestors) {
  box()->handCursor = true;
  tp->queuePointer(PointerAction::Move, {150, 150});
  tp->tick();
  EXPECT_TRUE(tp.stage().handCursorShown());
  tp->queuePointer(PointerAction::Move, {600, 400});
  tp->tick();
  EXPECT_FALSE(tp.stage().handCursorShown());
}

}  // namespace
}  // namespace tr
