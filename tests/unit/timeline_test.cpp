// The timeline rules of the display tree, each pinned on small fixture clips.
#include <gtest/gtest.h>

#include "support/fixture.hpp"

namespace tr {
namespace {

using test::TestPlatform;

// A clip that logs every frame script it runs as "<name>:<frame>".
class LogClip : public Clip {
 public:
  // Borrows the vector that the clip's frame scripts append to, so it must outlive any script run.
  explicit LogClip(std::vector<std::string>* log) : log_(log) {}
  // Called after the log entry is pushed, so a behaviour that jumps or removes the clip acts when
  // its own frame is already logged.
  std::function<void(LogClip&, int)> onFrame;  // extra behaviour per frame

 protected:
  void init() override {
    // Frame numbers are 1-based, and f is captured by value so each script reports its own frame.
    for (int f = 1; f <= totalFrames(); ++f) {
      addFrameScript(f, [this, f] {
        log_->push_back(name + ":" + std::to_string(f));
        if (onFrame) onFrame(*this, f);
      });
    }
  }

 private:
  std::vector<std::string>* log_;
};

// Spans include both ends: a covers frames 1 and 2, c covers 3 and 4, and b covers all four.
// Crossing from 2 to 3 therefore swaps a for c while b stays.
constexpr const char* kLib = R"({ "clips": {
  "Parent": { "frames": 4, "labels": { "two": 2, "last": 4 }, "children": [
      { "name": "a", "clip": "Kid", "span": [1, 2] },
      { "name": "b", "clip": "Kid", "span": [1, 4] },
      { "name": "c", "clip": "Kid", "span": [3, 4] } ] },
  "Kid": { "frames": 2, "children": [ { "name": "g", "clip": "Leaf" } ] },
  "Leaf": { "frames": 1, "children": [ { "name": "box", "hit": true, "w": 10, "h": 10 } ] }
} })";

struct Timeline : ::testing::Test {
  TestPlatform tp;
  std::vector<std::string> log;
  // Clips look these up through the fixture when a script runs, not when they are built. An empty
  // one is skipped.
  std::function<void(LogClip&, int)> parentBehaviour, kidBehaviour;
  void SetUp() override {
    tp.load(kLib);
    for (const char* cls : {"Parent", "Kid", "Leaf"}) {
      std::string c = cls;
      tp.lib().bind(c, [this, c] {
        auto k = std::make_shared<LogClip>(&log);
        if (c == "Parent")
          k->onFrame = [this](LogClip& s, int f) {
            if (parentBehaviour) parentBehaviour(s, f);
          };
        if (c == "Kid")
          k->onFrame = [this](LogClip& s, int f) {
            if (kidBehaviour) kidBehaviour(s, f);
          };
        return k;
      });
    }
  }
  // Frame 1 scripts run before this returns, so a test that wants to affect them must set its
  // behaviours first.
  std::shared_ptr<Clip> parent() {
    auto p = tp.place("Parent", "p");
    return p;
  }
};

TEST_F(Timeline, EnteringAFrameBuildsEverythingThenRunsParentThenChildrenInDepthOrder) {
  std::vector<std::string> seenAtKidScript;
  kidBehaviour = [&](LogClip& k, int f) {
    // Siblings are all built before any script runs.
    if (f == 1 && k.name == "a") {
      auto* p = k.parent();
      seenAtKidScript.push_back(p->child("b") ? "b exists" : "b missing");
    }
  };
  parent();
  // The order is depth first: a's leaf g runs before a's sibling b.
  EXPECT_EQ(log, (std::vector<std::string>{"p:1", "a:1", "g:1", "b:1", "g:1"}));
  EXPECT_EQ(seenAtKidScript, (std::vector<std::string>{"b exists"}));
}

TEST_F(Timeline, SpansEndAndBeginAndInstancesWithinTheirSpanKeepIdentityAndProperties) {
  auto p = parent();
  // Stopped and with the log cleared, so every later entry comes from the explicit jumps.
  p->stop();
  auto b = p->child("b");
  b->x = 42;
  b->visible = false;
  log.clear();
  p->gotoAndStop(3);
  EXPECT_EQ(p->child("a"), nullptr);
  ASSERT_NE(p->child("c"), nullptr);
  EXPECT_EQ(p->child("b"), b);
  EXPECT_EQ(b->x, 42);
  EXPECT_FALSE(b->visible);
  // Placement order is kept: b below c.
  EXPECT_LT(p->childIndex(b.get()), p->childIndex(p->child("c").get()));
  // b logs nothing here: its span covers both frame 1 and frame 3, so it is neither rebuilt nor
  // restarted.
  EXPECT_EQ(log, (std::vector<std::string>{"p:3", "c:1", "g:1"}));
  // Back into a's span: a new instance.
  p->gotoAndStop(1);
  ASSERT_NE(p->child("a"), nullptr);
  EXPECT_EQ(p->child("c"), nullptr);
}

TEST_F(Timeline, GotoInsideOwnScriptWaitsForTheScriptAndTheLastCallWins) {
  int frameInsideScript = 0;
  parentBehaviour = [&](LogClip& s, int f) {
    if (f == 1) {
      // Both jumps are requested while frame 1's script is still running, so currentFrame() stays
      // 1 until it returns. Then only the second takes effect: "two" is frame 2, and frame 4 is
      // not entered on the way.
      s.gotoAndStop(4);
      s.gotoAndStop("two");
      frameInsideScript = s.currentFrame();
    }
  };
  auto p = parent();
  EXPECT_EQ(frameInsideScript, 1);
  EXPECT_EQ(p->currentFrame(), 2);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:4"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:2"), 1);
}

TEST_F(Timeline, ChildFirstFrameScriptSendingItsParentElsewhereTakesEffectAtOnce) {
  kidBehaviour = [&](LogClip& k, int f) {
    // a's script runs after p:1 has finished, so this jump is not held back by a running script of
    // the parent. The cast holds because a's parent is the Parent clip.
    if (f == 1 && k.name == "a") static_cast<Clip*>(k.parent())->gotoAndStop(3);
  };
  auto p = parent();
  EXPECT_EQ(p->currentFrame(), 3);
  // a is gone (its span ended), so its queued child script and b's remain consistent:
  // b (still in span) ran its first script once; a's leaf never ran after a left.
  EXPECT_EQ(p->child("a"), nullptr);
  // An exact count catches both faults a jump in mid-pass could cause: b's pending script being
  // dropped, or being run twice.
  EXPECT_EQ(std::count(log.begin(), log.end(), "b:1"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "c:1"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:3"), 1);
}

TEST_F(Timeline, ScriptThatRemovesItsOwnClipAndThenTouchesItIsHarmless) {
  kidBehaviour = [&](LogClip& k, int f) {
    if (f == 1 && k.name == "b") {
      k.removeFromParent();
      // Still takes calls on its own state, runs no scripts and is not advanced.
      k.gotoAndStop(2);
      k.x = 5;
      k.play();
    }
  };
  auto p = parent();
  EXPECT_EQ(p->child("b"), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b:2"), 0);
  // The removed clip was left playing on frame 2 of 2. If it were still advanced, three ticks
  // would take it to 1, 2 and 1 again, adding further b:1 entries.
  tp.frames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b:1"), 1);
}

TEST_F(Timeline, GotoTheShownFrameRunsNothingAndFramesAreClamped) {
  auto p = parent();
  p->stop();
  log.clear();
  p->gotoAndStop(1);
  EXPECT_TRUE(log.empty());
  // Jumping to the shown frame still changes the play state, though no script runs.
  p->gotoAndPlay(1);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_TRUE(log.empty());
  // Out-of-range numbers go to the nearest end, 99 to 4 and -3 to 1, while an unknown label leaves
  // the frame as it is.
  p->gotoAndStop(99);
  EXPECT_EQ(p->currentFrame(), 4);
  p->gotoAndStop(-3);
  EXPECT_EQ(p->currentFrame(), 1);
  p->prevFrame();
  EXPECT_EQ(p->currentFrame(), 1);
  p->gotoAndStop("no such label");
  EXPECT_EQ(p->currentFrame(), 1);
  EXPECT_EQ(p->frameOf("last"), 4);
  p->gotoAndStop("last");
  EXPECT_EQ(p->currentLabel(), "last");
  p->gotoAndStop(3);
  EXPECT_EQ(p->currentLabel(), "two");  // nearest label at or before the frame
  EXPECT_EQ(p->currentFrameLabel(), "");
}

TEST_F(Timeline, PlayingClipsStepOncePerFrameAndWrapToFrameOne) {
  auto p = parent();
  // Drops the p:1 logged on placement, so the single one counted below comes from the wrap.
  log.clear();
  tp.frames(1);
  EXPECT_EQ(p->currentFrame(), 2);
  tp.frames(3);
  EXPECT_EQ(p->currentFrame(), 1);  // 3, 4, then back to 1
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:1"), 1);
  p->stop();
  tp.frames(5);
  EXPECT_EQ(p->currentFrame(), 1);
}

TEST_F(Timeline, DetachedClipsAreNotAdvancedNorHit) {
  auto p = parent();
  auto b = p->childAs<Clip>("b");
  p->removeChild(b);
  int before = b->currentFrame();
  tp.frames(4);
  EXPECT_EQ(b->currentFrame(), before);
  // Compared with b's own box rather than null, because the other Kid instances under p have hit
  // boxes too.
  EXPECT_NE(tp.stage().hitTest({1, 1}), b->find("box"));
}

TEST(TimelineBuild, GotoFromInitRunsTheNewFramesScriptOncePlaced) {
  TestPlatform tp;
  tp.load(R"({ "clips": {
    "Holder": { "children": [ { "name": "k", "clip": "Jumper" } ] },
    "Jumper": { "frames": 3, "children": [ { "name": "late", "hit": true, "w": 5, "h": 5,
                                             "span": [3, 3] } ] } } })");
  std::vector<std::string> ran;
  struct Jumper : Clip {
    std::vector<std::string>* ran;
    void init() override {
      // Registered only so that a wrongly run frame 1 would show up as "1" in the results.
      addFrameScript(1, [this] { ran->push_back("1"); });
      // "late" exists only on frame 3, so the text records whether that frame's children were
      // built before its script ran.
      addFrameScript(3,
                     [this] { ran->push_back(child("late") ? "3 with late" : "3 without late"); });
      gotoAndStop(3);
    }
  };
  tp.lib().bind("Jumper", [&] {
    auto j = std::make_shared<Jumper>();
    j->ran = &ran;
    return j;
  });
  auto placed = tp.place("Holder");  // placed by a parent's timeline
  EXPECT_EQ(ran, (std::vector<std::string>{"3 with late"}));
  ran.clear();
  auto byCode = tp.lib().create("Jumper");  // made by code: runs once given a parent
  EXPECT_TRUE(ran.empty());
  tp.stage().addChild(byCode);
  EXPECT_EQ(ran, (std::vector<std::string>{"3 with late"}));
  EXPECT_FALSE(byCode->isPlaying());
}

TEST(TimelineTick, InputThenTimersThenTimelineStep) {
  TestPlatform tp;
  tp.load(R"({ "clips": { "Two": { "frames": 2, "children": [
      { "name": "hit", "hit": true, "w": 50, "h": 50 } ] } } })");
  std::vector<std::string> order;
  tp.lib().bind("Two", [&] {
    struct C : Clip {
      std::vector<std::string>* o;
      void init() override {
        // Only frame 2 has a script, so placing the clip on frame 1 adds nothing and "frame" marks
        // the step from 1 to 2.
        addFrameScript(2, [this] { o->push_back("frame"); });
      }
    };
    auto c = std::make_shared<C>();
    c->o = &order;
    return c;
  });
  auto clip = tp.place("Two");
  clip->child("hit")->addEventListener(PointerType::Down,
                                       [&](PointerEvent&) { order.push_back("input"); });
  // Due halfway through the frame, so it has expired once the clock moves a full frame. It is set
  // up before the pointer event is queued, so the expected order reflects the tick's phases, not
  // the order of these calls.
  tp->scheduler.setTimeout(kFrameMs / 2, [&] { order.push_back("timer"); });
  tp->queuePointer(PointerAction::Down, {10, 10});
  tp.clock.advance(kFrameMs);
  tp->tick();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "frame"}));
}

}  // namespace
}  // namespace tr
