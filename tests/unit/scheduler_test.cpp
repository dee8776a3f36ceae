// Timers, tweens, per-frame callbacks, chance and the idle notice, on the virtual clock.
#include <gtest/gtest.h>

#include "support/fixture.hpp"

namespace tr {
namespace {

using test::TestPlatform;

// Drives the scheduler, the lifecycle and the stores through a test platform whose clock moves
// only when a test moves it, so exact counts and orders can be expected. A test sets up callbacks
// that count or log, advances time by milliseconds, by frames or by a clock jump followed by one
// tick, and then looks at what ran. Cancelling is checked by letting more time pass and finding
// the counts unchanged.
TEST(Scheduler, TimersFireInDueOrderAndCancelledOnesNever) {
  TestPlatform tp;
  std::vector<std::string> log;
  auto& s = tp->scheduler;
  s.setTimeout(300, [&] { log.push_back("300"); });
  s.setTimeout(1, [&] {
    log.push_back("1");
    s.setTimeout(1, [&] { log.push_back("1+1"); });  // added by a timer: still in order
  });
  TimerId gone = s.setTimeout(100, [&] { log.push_back("cancelled"); });
  s.setTimeout(100, [&] { log.push_back("100"); });
  s.cancel(gone);
  tp.waitMs(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"1", "1+1", "100", "300"}));
}

TEST(Scheduler, IntervalsRepeatAtTheirPeriodUntilCancelled) {
  TestPlatform tp;
  int n = 0;
  TimerId id = tp->scheduler.setInterval(240000, [&] { ++n; });
  // One jump over three whole periods (720005 ms) and a single tick: the interval must catch up
  // with three calls, not one.
  tp.clock.advance(240000 * 3 + 5);
  tp->tick();
  EXPECT_EQ(n, 3);
  tp->scheduler.cancel(id);
  tp.clock.advance(240000 * 2);
  tp->tick();
  EXPECT_EQ(n, 3);
}

TEST(Scheduler, TweenArrivesOnTimeAndCompletesForADetachedObject) {
  TestPlatform tp;
  auto obj = std::make_shared<HitArea>();
  tp.stage().addChild(obj);
  bool done = false;
  tp->scheduler.tweenTo(obj, 100, 50, 500, Ease::Linear, [&] { done = true; });
  // Half of the 500 ms, so a linear tween from 0 to 100 stands at 50.
  tp.waitMs(250);
  EXPECT_NEAR(obj->x, 50, 1e-6);
  EXPECT_FALSE(done);
  obj->removeFromParent();
  std::weak_ptr<DisplayObject> w = obj;
  obj.reset();  // only the tween holds it now
  // 550 ms in all, past the end of the tween.
  tp.waitMs(300);
  EXPECT_TRUE(done);
  // A finished tween must let go of its object, or detached objects would pile up.
  EXPECT_TRUE(w.expired());
}

TEST(Scheduler, FrameCallbacksRunOncePerTimelineFrame) {
  TestPlatform tp;
  int n = 0;
  TimerId id = tp->scheduler.onFrame([&] { ++n; });
  tp.frames(kFrameRate);  // one second
  EXPECT_EQ(n, kFrameRate);
  EXPECT_EQ(tp->framesStepped(), uint64_t(kFrameRate));
  tp->scheduler.cancel(id);
  tp.frames(3);
  EXPECT_EQ(n, kFrameRate);
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    double x = a.uniform();
    EXPECT_EQ(x, b.uniform());
    // One differing value in the hundred is enough; single values of two seeds might coincide.
    differs |= x != c.uniform();
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    int r = a.range(1, 4);
    // Drawn only to keep b in step with a; otherwise the next uniform values would not match.
    b.range(1, 4);
    EXPECT_GE(r, 1);
    EXPECT_LE(r, 4);
  }
  EXPECT_TRUE(differs);
}

TEST(Lifecycle, IdleNoticeOncePerQuietSpellAndBackgroundCommitsFirst) {
  TestPlatform tp;
  int idle = 0, deact = 0, act = 0;
  auto& lc = tp->lifecycle;
  // The threshold is in seconds: 39000 ms of quiet gives no notice, 41000 ms gives one.
  lc.setIdleThreshold(40);
  lc.onIdle = [&] { ++idle; };
  lc.onActivate = [&] { ++act; };
  auto store = tp->stores.open("level");
  lc.onDeactivate = [&] {
    ++deact;
    EXPECT_FALSE(store->dirty()) << "stores must be committed before the app sleeps";
  };
  tp.waitMs(39000);
  EXPECT_EQ(idle, 0);
  tp.waitMs(2000);
  EXPECT_EQ(idle, 1);
  tp.waitMs(60000);
  EXPECT_EQ(idle, 1);
  tp.tap({1, 1});
  tp.waitMs(41000);
  EXPECT_EQ(idle, 2);
  // Leaves the store dirty, so that the check in onDeactivate has a commit to prove.
  store->set("levVar", 3);
  lc.deactivate();
  lc.deactivate();  // a second notice while away changes nothing
  lc.activate();
  EXPECT_EQ(deact, 1);
  EXPECT_EQ(act, 1);
}

TEST(Stores, ReadsSeeWritesAtOnceAndOneTickIsOneCommit) {
  TestPlatform tp;
  auto s = tp->stores.open("escape");
  EXPECT_EQ(tp->stores.open("escape"), s);
  for (int i = 1; i <= 30; ++i) s->set("inv" + std::to_string(i), Value::array({true, i, 3, 1}));
  EXPECT_EQ((*s->get("inv7"))[1], 7);
  s->set("bad", Value::object());  // refused, never stored
  EXPECT_FALSE(s->has("bad"));
  auto& mem = static_cast<MemoryStoreBackend&>(tp->stores.backend());
  int before = mem.commits;
  // All thirty values and the refused one were set within one tick, so the backend sees a single
  // commit.
  tp.frames(1);
  EXPECT_EQ(mem.commits, before + 1);
  tp.frames(1);
  EXPECT_EQ(mem.commits, before + 1);  // nothing changed, nothing written
  s->clear();
  EXPECT_TRUE(s->keys().empty());
}

}  // namespace
}  // namespace tr
