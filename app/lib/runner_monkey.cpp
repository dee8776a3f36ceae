// The monkey: seeded random taps and drags, mostly on things that react to the pointer,
// with the game's invariants checked after every step. The same seed gives the same run.
#include <cmath>

#include "app/lib/runner.hpp"
#include "platform/probe.hpp"

namespace tr {

namespace {

constexpr double kOnTargetShare = 0.8;  // the rest of the taps land anywhere on stage
constexpr double kTapShare = 0.75;      // the rest are drags

// Objects with listeners or a hand cursor, and hotspots (the scene routes those by name
// from one stage-wide handler, so they have no listener of their own).
bool reactsToPointer(const DisplayObject& o) {
  if (o.handCursor || isNavigationName(o.name)) return true;
  for (auto t : {PointerType::Down, PointerType::Up, PointerType::Click, PointerType::Over,
                 PointerType::Out})
    if (o.hasEventListener(t)) return true;
  return false;
}

std::string at(Point p) {
  return "(" + std::to_string(long(std::lround(p.x))) + "," +
         std::to_string(long(std::lround(p.y))) + ")";
}

}  // namespace

std::string Runner::monkeyStep(Random& rnd, const std::string& prefix, std::string& what,
                               bool inScene) {
  Stage& stage = *game_->platform->stage;
  Snapshot s = Snapshot::of(stage);
  // The deep monkey aims at the room while one runs: the shell's pages are explored enough
  // by the plain monkey, and a level is only played out inside its scene.
  ClipPtr scene = inScene && probe().scene ? probe().scene() : nullptr;
  auto inside = [&](const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
      if (p == scene.get()) return true;
    return false;
  };
  std::vector<ObjectPtr> targets;
  for (size_t i = 1; i < s.nodes.size(); ++i)
    if (auto o = s.nodes[i].obj.lock(); o && reactsToPointer(*o) && (!scene || inside(*o)))
      targets.push_back(o);

  auto pick = [&](std::string& desc) {
    if (!targets.empty() && rnd.uniform() < kOnTargetShare) {
      const ObjectPtr& o = targets[size_t(rnd.range(0, int(targets.size()) - 1))];
      if (auto p = tapPoint(stage, o)) {
        desc = at(*p) + " on " + objectPath(*o);
        return *p;
      }
    }
    Point p{rnd.uniform() * Stage::kWidth, rnd.uniform() * Stage::kHeight};
    ObjectPtr hit = stage.hitTest(p);
    desc = at(p) + " on " + (hit.get() == &stage ? std::string("the stage") : objectPath(*hit));
    return p;
  };

  markInput();
  if (rnd.uniform() < kTapShare) {
    std::string d;
    Point p = pick(d);
    what = "tap at " + d;
    if (progress_) progress_(prefix + what);
    pointer(PointerAction::Down, p);
    pointer(PointerAction::Up, p);
  } else {
    std::string da, db;
    Point a = pick(da);
    Point b = pick(db);
    what = "drag from " + da + " to " + db;
    if (progress_) progress_(prefix + what);
    pointer(PointerAction::Down, a);
    for (int i = 1; i <= 4; ++i) {
      double t = i / 4.0;
      pointer(PointerAction::Move, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
    pointer(PointerAction::Up, b);
  }
  settle();
  return "";
}

std::string Runner::checkInvariants() {
  Probe& pr = probe();
  if (pr.inputLocked && pr.inputLocked())
    return "the input lock is still on after the settle (10 s)";
  if (pr.storeMismatch) {
    std::string diff = pr.storeMismatch();
    if (!diff.empty()) return "the store differs from the flags in memory: " + diff;
  }
  return "";
}

RunResult Runner::monkey(int steps, uint64_t seed) {
  std::string head = "monkey seed " + std::to_string(seed);
  if (!game()) return {false, head + ": the game could not be started: " + startError_, 0, steps};
  Random rnd(seed);
  for (int i = 1; i <= steps; ++i) {
    std::string prefix = head + ": step " + std::to_string(i) + " of " + std::to_string(steps);
    std::string what, why;
    try {
      why = monkeyStep(rnd, prefix + ": ", what);
      if (why.empty()) why = checkInvariants();
    } catch (const std::exception& e) {
      why = std::string("the game threw: ") + e.what();
    }
    if (!why.empty()) return {false, prefix + " (" + what + "): " + why, i - 1, steps};
  }
  std::string unchecked;
  if (!probe().inputLocked) unchecked += "input lock";
  if (!probe().storeMismatch) unchecked += std::string(unchecked.empty() ? "" : ", ") + "store";
  std::string summary =
      "monkey ok: " + std::to_string(steps) + " steps, seed " + std::to_string(seed);
  if (!unchecked.empty()) summary += " (not checked, no probe yet: " + unchecked + ")";
  return {true, summary, steps, steps};
}

}  // namespace tr
