// Scene 3's own clip kinds (see kinds3.hpp), told as frames of the engine's steps; the run-count
// lock and the animated tiles keep a class for their own logic.
#include "scenes/scene3/kinds3.hpp"

#include <algorithm>
#include <map>

namespace tr {

namespace {

using namespace step;

// Gathers presses until each button has its own target count. With targets 5 2 3 4, pressing N2
// twice and then N1 is accepted, since N2 stands at 2. Pressing N2 once and then N1 clears
// everything, that N1 press included.
class RunCountLockClip : public FramesClip {
 public:
  RunCountLockClip(Frames f, RunCountLock d) : FramesClip(std::move(f)), d_(std::move(d)) {}

 private:
  RunCountLock d_;
  std::vector<int> runs_;        // buttons in the order their runs began
  std::map<int, int> counts_{};  // presses per button

  void own(int) override {
    restart();
    listenButtons('N', [this](int v) { press(v); });
  }
  void restart() {
    runs_.clear();
    counts_.clear();
  }
  // Buttons count from 1 and targets from 0; a number outside the list gets target 0.
  int target(int b) const {
    return b >= 1 && size_t(b) <= d_.targets.size() ? d_.targets[size_t(b - 1)] : 0;
  }
  void press(int b) {
    sound("but2");
    // A button enters the list only once, so going back to an earlier one starts no new run: its
    // count goes past its target instead, and the lock cannot open until a restart.
    if (std::find(runs_.begin(), runs_.end(), b) == runs_.end()) runs_.push_back(b);
    if (runs_.size() == 1) {
      ++counts_[b];
    } else {
      // The last entry is the run now going on, so the one before it must be complete. This is
      // tested on each press, not only on the first of a run.
      int p = runs_[runs_.size() - 2];
      if (counts_[p] == target(p))
        ++counts_[b];
      else
        restart();  // this press counts for nothing
    }
    // A button not pressed yet reads as 0 here, so it holds the lock shut unless its target is 0.
    for (size_t i = 0; i < d_.targets.size(); ++i)
      if (counts_[int(i + 1)] != d_.targets[i]) return;
    // A missing clue leaves the counts as they are, and the next press still adds to them.
    if (!allFlags(d_.clues)) return;
    solve({d_.solvedFlag, d_.clues, d_.removes, d_.view.empty() ? Go(d_.then) : ToView(d_.view)});
  }
};

class TileAnimationClueClip : public FramesClip {
 public:
  TileAnimationClueClip(Frames f, TileAnimationClue d) : FramesClip(std::move(f)), d_(d) {}
  // Asked by each tile as it comes to rest on its last frame.
  void test() {
    auto tiles = numbered('N');
    // With a tile missing from the display the clue must not count, even if those present are at
    // rest.
    if (int(tiles.size()) != d_.tiles) return;
    for (auto& t : tiles) {
      auto* c = t->asClip();
      if (!c || c->currentFrame() != c->totalFrames()) return;
    }
    setFlag(d_.clue, true);
  }

 private:
  TileAnimationClue d_;
  void own(int) override {
    for (auto& t : numbered('N')) {
      // The handler holds the tile weakly, so it neither keeps it alive nor touches it once it is
      // gone.
      std::weak_ptr<DisplayObject> wt = t;
      listenClick(t->name, [this, wt] {
        auto tile = wt.lock();
        auto* c = tile ? tile->asClip() : nullptr;
        if (!c) return;
        sound("but2");
        // Starting at frame 2 makes the turn pass the input lock; a tile already at rest can be
        // played again the same way.
        c->gotoAndPlay(2);
      });
    }
  }
};

// The input stays locked while a tile turns: from its frame 2 to the frame before its last.
class TileAnimationClip : public FramesClip {
 public:
  TileAnimationClip(Frames f, TileAnimation) : FramesClip(std::move(f)) {}
  void init() override {
    int last = totalFrames();
    // Below three frames, the frame before the last would come before frame 2, and the unlock
    // before the lock.
    if (last >= 3) {
      onFrame(2, [this] { lockInput(); });
      onFrame(last - 1, [this] { unlockInput(); });
    }
    FramesClip::init();
  }

 private:
  void own(int) override {
    // Under a parent of another class the cast gives null and the tile just rests.
    if (auto* clue = dynamic_cast<TileAnimationClueClip*>(parent())) clue->test();
  }
};

}  // namespace

KindBinding bindingOf(const GatedClue& d) {
  return bindingOf(Frames{
      {{1, {Skip{{d.gate}, GoTo(kLastFrame)}}}, {kLastFrame, {Sets{d.clue}, Take{d.pickup}}}}});
}

KindBinding bindingOf(const SequenceToView& d) {
  return bindingOf(Frames{{{1,
                            {Skip{{d.solvedFlag}, ToView(d.view)},
                             Sequence{d.code, {d.solvedFlag, d.clues, {}, ToView(d.view)}}}}}});
}

KindBinding bindingOf(const RunCountLock& d) {
  // A solved lock skips before its buttons are set up, so it cannot be worked again.
  Frames f{{{1, {Skip{{d.solvedFlag}, d.view.empty() ? GoTo(kLastFrame) : ToView(d.view)}, Own{}}}},
           d.cues};
  std::vector<ChildExpect> buttons;
  for (size_t i = 1; i <= d.targets.size(); ++i) buttons.push_back({"N" + std::to_string(i)});
  if (d.view.empty()) {
    f.frames.push_back({kLastFrame, {}});
    // Without a view the clip plays on from this frame, so it must have at least that many.
    f.minFrames = d.then.frame;
  }
  return ownBinding<RunCountLockClip>(f, d, buttons, d.clues);
}

KindBinding bindingOf(const TileAnimationClue& d) {
  std::vector<ChildExpect> tiles;
  // The 3 is the same frame minimum that the tile clips set for themselves.
  for (int i = 1; i <= d.tiles; ++i) tiles.push_back({"N" + std::to_string(i), 3});
  return ownBinding<TileAnimationClueClip>(Frames{{{1, {Own{}}}}}, d, tiles, {d.clue});
}

KindBinding bindingOf(const TileAnimation& d) {
  return ownBinding<TileAnimationClip>(Frames{{{1, {}}, {kLastFrame, {Own{}}}}, {}, 3}, d);
}

KindBinding bindingOf(const SwapOnFrame& d) {
  Frames f{{}, d.cues};
  // With a use flag, frame 1 waits for the item and `onFrame` must be a later frame; without one,
  // the tiles can stand on frame 1 itself.
  if (!d.useFlag.empty()) f.frames.push_back(awaitItem(d.useFlag, d.onFrame));
  f.frames.push_back({d.onFrame,
                      {Skip{{d.flag}, GoTo(kLastFrame)},
                       Swap{.start = d.start, .solve = {d.flag, d.clues, {}, d.then}}}});
  f.frames.push_back({kLastFrame, {Take{d.pickup}, Sets{d.clue}}});
  return bindingOf(f);
}

KindBinding bindingOf(const CoveredTarget& d) {
  FrameStep target{2, {Use{}}};
  if (!d.parts.empty())
    target.steps.push_back(
        Parts{.parts = d.parts, .show = PartShow::Frame2, .whenAll = GoTo(d.partsDone)});
  if (!d.useFlag.empty()) target.steps.push_back(Skip{{d.useFlag}, GoTo(kLastFrame)});
  return bindingOf(Frames{
      {toggle(d.coverFlag, 2, d.coverSound), target, {kLastFrame, {Take{d.pickup}, Sets{d.clue}}}},
      d.cues,
      3});
}

KindBinding bindingOf(const PanelLock& d) {
  Solve solve{d.solvedFlag, d.clues, {}, GoTo(3)};
  // Both branches are wrapped in the same type because a conditional needs one common type.
  step::Any lock = d.form == PanelLock::EnterDial
                       ? step::Any(Dial{.targets = d.code, .enter = "E", .solve = solve})
                       : step::Any(Sequence{d.code, solve});
  return bindingOf(
      Frames{{{1, {Use{}, Parts{.parts = d.parts, .whenAll = GoTo(2), .combined = d.combinedFlag}}},
              {2, {Skip{{d.solvedFlag}, GoTo(3)}, lock}},
              {3, {Skip{{}, ToView(d.room)}}}}});
}

// Solving plays the opening from frame 3, while a later showing jumps from frame 2 to the last
// frame. The minimum of 4 keeps the opening and the pickup on separate frames.
KindBinding bindingOf(const StepDialTarget& d) {
  Dial dial{.targets = d.targets,
            .buttons = 'B',
            .solve = {d.solvedFlag, d.clues, d.removes, PlayFrom(3)}};
  return bindingOf(Frames{{awaitItem(d.useFlag, 2),
                           {2, {Skip{{d.solvedFlag}, GoTo(kLastFrame)}, dial}},
                           {kLastFrame, {Take{d.pickup}}}},
                          d.cues,
                          4});
}

// Taking the first item sends the door on to its second lock at once.
KindBinding bindingOf(const TwoPickupDoor& d) {
  // Frame 3 names frame 5 as its goal, but level 11's rule plays from 4 when the second item is
  // used, so the removal happens in passing.
  return bindingOf(Frames{{awaitItem(d.firstUse, 2, "hit"),
                           {2, {Take{Pickup(d.firstItem, d.firstTaken), GoTo(3)}}},
                           awaitItem(d.secondUse, 5, "hit", 3),
                           {4, {Remove{{d.removeOnSecond}}}, true},
                           {5, {Take{Pickup(d.secondItem, d.secondTaken, "pt2")}}}}});
}

// The exit door repeats the close-up door's state, then takes its key.
KindBinding bindingOf(const MirrorExitDoor& d) {
  // The pickups carry item 0 because the close-up door hands over the real ones; here just the
  // taken flags matter. The key is awaited on frame 6, so both items must be taken first.
  return bindingOf(Frames{{{1, {Skip{{d.firstUse}, GoTo(2)}}},
                           {2, {Take{Pickup(0, d.firstTaken), GoTo(3)}}},
                           {3, {Skip{{d.secondUse}, GoTo(5)}}},
                           {5, {Take{Pickup(0, d.secondTaken), GoTo(6)}}},
                           awaitItem(d.keyFlag, 9, "hit", 6),
                           {9, {Doorway{}}}},
                          d.cues});
}

KindBinding bindingOf(const WallReveal& d) {
  return bindingOf(
      Frames{{{1, {Skip{d.first, GoTo(2)}}},
              {2, {Skip{{d.second, d.openFlag}, GoTo(kLastFrame)}, Skip{{d.second}, PlayFrom(3)}}},
              {kLastFrame, {Sets{d.openFlag}, Take{d.pickup}}}},
             d.cues});
}

void bindOwnClips(Library& lib, const StateClass& state, const OwnClipTable& table) {
  bindTable(lib, state, table);
}

std::vector<std::string> ownKindProblems() {
  return kindProblems();
}

}  // namespace tr
