// Scene 2's own clip kinds (see kinds2.hpp), told as frames of the engine's steps; the toy box
// keeps a class for its neighbour swap.
#include "scenes/scene2/kinds2.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/scene_clip.hpp"

namespace tr {

namespace {

using namespace step;

// Turns each scene 2 kind into a `Frames` description: which steps run on which frame, and which
// cues fire on the way. The inner `bindingOf(Frames)` call is the engine's overload, not
// recursion. Steps of a frame are listed in the order they must act, so a `Skip` for a finished
// puzzle stands before the step that would set the puzzle up again. Two kinds need code of their
// own and derive from `FramesClip`; their `own` override supplies the work of the `Own` step.
// Progress lives in the named state flags, while the members here last only as long as the clip.
class ToyBoxClip : public FramesClip {
 public:
  ToyBoxClip(Frames f, ToyBox d) : FramesClip(std::move(f)), d_(std::move(d)) {}

 private:
  ToyBox d_;
  std::vector<ObjectPtr> tiles_;
  int picked_ = 0;

  // Runs on entering the tile frame, so an unfinished box starts again from its first arrangement
  // with nothing picked; 0 means no pick, which works because tiles count from 1.
  void own(int) override {
    picked_ = 0;
    tiles_ = numbered('N');
    for (auto& t : tiles_) {
      int n = buttonValue(t->name);
      holdStill(t, n);  // tile i starts on picture i
      listenClick(t->name, [this, n] { tap(n); });
    }
  }
  Clip* tile(int n) const {
    for (auto& t : tiles_)
      if (buttonValue(t->name) == n) return t->asClip();
    return nullptr;
  }
  void mark(int n, bool on) {
    if (auto* t = tile(n)) {
      if (on)
        t->glow = Glow{.color = 0xFFF3A0, .blurX = 8, .blurY = 8, .strength = 4};
      else
        t->glow.reset();
    }
  }
  // The first tap picks a tile and makes it glow; a tap on another tile ends the pick and trades
  // pictures if the numbers differ by 1. With tile 2 picked, tile 3 trades, tile 4 only drops the
  // pick, and tile 2 again stays picked.
  void tap(int n) {
    if (picked_ == 0) {
      picked_ = n;
      mark(n, true);
    } else if (picked_ != n) {
      mark(picked_, false);
      if (std::abs(picked_ - n) == 1) {  // only neighbours trade pictures
        auto *a = tile(picked_), *b = tile(n);
        if (a && b) {
          int fa = a->currentFrame(), fb = b->currentFrame();
          a->gotoAndStop(fb);
          b->gotoAndStop(fa);
        }
      }
      picked_ = 0;
    }
    // Compares by tile number, not by place in the list: from 1 2 3, trading tiles 1 and 2 gives 2
    // 1 3, which solves targets {2, 1, 3}. Without the empty and size tests, a box with no tiles
    // or too few could count as solved.
    bool solved = !tiles_.empty() && tiles_.size() == d_.targets.size();
    for (size_t i = 0; i < tiles_.size() && solved; ++i) {
      auto* t = tile(int(i + 1));
      solved = t && t->currentFrame() == d_.targets[i];
    }
    if (solved) solve({.flag = d_.flag, .go = GoTo(3)});
  }
};

class ExaminedItemClip : public FramesClip {
 public:
  ExaminedItemClip(Frames f, ExaminedItem d) : FramesClip(std::move(f)), d_(std::move(d)) {}

 private:
  ExaminedItem d_;

  void own(int) override {
    auto* sc = scene();
    std::string slot = sc ? sc->lastobj : "";  // "pos3": slot 3
    // Only a name beginning with "pos" is read as a slot; anything else, or no scene, gives item
    // 0. With items {7, 10, 12}, item 10 is found at index 1 and shows frame 2, while an unlisted
    // item falls back to frame 1.
    int item = sc && slot.rfind("pos", 0) == 0 ? sc->objectId(std::atoi(slot.c_str() + 3)) : 0;
    auto at = std::find(d_.items.begin(), d_.items.end(), item);
    gotoAndStop(at == d_.items.end() ? 1 : int(at - d_.items.begin()) + 1);
  }
};

std::vector<std::string> flagsOf(const std::vector<Part>& parts, std::string also = "") {
  std::vector<std::string> out;
  for (auto& p : parts) out.push_back(p.flag);
  if (!also.empty()) out.push_back(also);
  return out;
}

}  // namespace

KindBinding bindingOf(const ToggleAway& d) {
  return bindingOf(
      Frames{{toggle(d.flag, kLastFrame), {kLastFrame, {Skip{{}, ToView(d.view)}}}}, d.cues});
}

KindBinding bindingOf(const ToggleTake& d) {
  return bindingOf(Frames{{toggle(d.flag, d.openFrame),
                           {d.openFrame, {Take{d.pickup, GoTo(d.emptyFrame)}}},
                           {d.emptyFrame, {}}}});
}

// The solved test comes before the dial, so a lock opened earlier goes straight to its prize
// frame. A fresh solve plays from frame 2 instead, where the cue gives input back.
KindBinding bindingOf(const PrizeDialLock& d) {
  Dial dial{.targets = d.targets, .solve = {d.solvedFlag, d.clues, d.removes, PlayFrom(2)}};
  return bindingOf(Frames{{{1, {Hold{}, Skip{{d.solvedFlag}, GoTo(d.prizeFrame)}, dial}},
                           {d.prizeFrame, {Take{d.pickup, GoTo(d.emptyFrame)}}},
                           {d.emptyFrame, {}}},
                          {{2, Input::Unlock, "cap"}}});
}

// Switched off again, the lamp goes dark; the clue once seen stays seen.
KindBinding bindingOf(const SwitchLamp& d) {
  return bindingOf(Frames{{awaitItem(d.useFlag, 2, "hit"),
                           toggle(d.switchFlag, 3, "", Go(Go::On), 2),
                           {3, {Sets{d.clue}, Click{.flag = d.switchFlag, .go = GoTo(2)}}}}});
}

// The cards show only while they are held; all held, they swap until they stand in order.
KindBinding bindingOf(const CardHolder& d) {
  std::vector<Part> cards;
  for (size_t i = 0; i < d.cardFlags.size(); ++i)
    cards.emplace_back(d.cardFlags[i], "N" + std::to_string(i + 1));
  // The order matters: the held cards are shown first, then the `unless` step ends the frame's
  // setup while a card is missing, so `Swap` starts only with a full set that is not yet solved.
  return bindingOf(
      Frames{{{1,
               {Hold{}, Parts{.parts = cards, .hideOthers = true}, Skip{.unless = d.cardFlags},
                Skip{{d.solvedFlag}, GoTo(2)},
                Swap{.start = d.start, .solve = {.flag = d.solvedFlag, .go = GoTo(2)}}}},
              toggle(d.coverFlag, 3, "", Go(Go::On), 2),
              {3, {Sets{d.clue}}}}});
}

KindBinding bindingOf(const DoorKeypad& d) {
  return bindingOf(
      Frames{{{1,
               {Skip{{d.solvedFlag}, ToView(d.view)},
                Keypad{d.code, {d.solvedFlag, d.clues, d.removes, ToView(d.view)}}}}}});
}

KindBinding bindingOf(const ToyBox& d) {
  int most = int(d.targets.size());
  // A tile must have a frame for its own starting picture and for any picture it may receive, so
  // the larger of tile count and highest target is required: targets {1, 5} ask for 5 frames.
  for (int t : d.targets) most = std::max(most, t);
  std::vector<ChildExpect> tiles;
  for (size_t i = 0; i < d.targets.size(); ++i)
    tiles.push_back({"N" + std::to_string(i + 1), most});
  return ownBinding<ToyBoxClip>(Frames{{awaitItem(d.useFlag, 2, "hit"),
                                        {2, {Skip{{d.flag}, GoTo(3)}, Own{}}},
                                        {3, {Skip{{}, ToView(d.view)}}}}},
                                d, tiles, {d.flag});
}

KindBinding bindingOf(const ExaminedItem& d) {
  Frames f{{{1, {Own{}}}}};
  f.minFrames = int(d.items.size());
  return ownBinding<ExaminedItemClip>(f, d);
}

KindBinding bindingOf(const PartsPanel& d) {
  // When the parts are all in place already, `whenAll` goes directly to the last frame, so the
  // panel does not play its opening again before leaving for `view`.
  Parts parts{
      .parts = d.parts, .show = PartShow::Visible, .whenAll = GoTo(kLastFrame), .hideOthers = true};
  return bindingOf(Frames{{{1, {Use{"hit"}, parts}}, {kLastFrame, {Skip{{}, ToView(d.view)}}}},
                          {{2, Input::Unlock}}});
}

KindBinding bindingOf(const KeyedExitDoor& d) {
  return bindingOf(
      Frames{{awaitItem(d.keyFlag, kLastFrame, "hit"), {kLastFrame, {Doorway{}}}}, d.cues});
}

// It plays its opening once: the door flag set on the last frame shows it open at once.
KindBinding bindingOf(const PartsExitDoor& d) {
  // The test that includes `doorFlag` must stay first. The second one asks for the parts alone and
  // would also match an opened door, replaying the opening on each visit.
  return bindingOf(Frames{{{1,
                            {Parts{.parts = d.parts, .show = PartShow::Visible, .hideOthers = true},
                             Skip{flagsOf(d.parts, d.doorFlag), GoTo(kLastFrame)},
                             Skip{flagsOf(d.parts), PlayFrom(2)}}},
                           {kLastFrame, {Sets{d.doorFlag}, Doorway{}}}},
                          d.cues});
}

void bindScene2Clips(Library& lib, const StateClass& state, const Scene2Table& table) {
  bindTable(lib, state, table);
}

std::vector<std::string> scene2KindProblems() {
  return kindProblems();
}

// Builds the whole binding just to read its expectations, so they cannot drift from what is really
// bound.
ClipExpect expectOf(const Scene2Kind& k) {
  return std::visit([](const auto& d) { return bindingOf(d).expect; }, k);
}

}  // namespace tr
