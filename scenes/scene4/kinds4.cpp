// Scene 4's own clip kinds, told as frames of the engine's steps; the sliding-tile puzzle with
// its counter roll and the hidden-object hunt keep a class for their own logic.
#include <set>

#include "platform/platform.hpp"
#include "scenes/scene4/scene4.hpp"

namespace tr::s4 {

namespace {

using namespace step;

Scene4Clip* scene4(const KindClip& k) {
  return dynamic_cast<Scene4Clip*>(k.scene());
}

// A child clip without a behaviour of its own: it stops on its last frame after playing.
void stopAtEnd(const ObjectPtr& obj) {
  auto* c = obj ? obj->asClip() : nullptr;
  if (!c) return;
  int last = c->totalFrames();
  c->addFrameScript(last, [c] { c->stop(); });
}

// Start and target pictures of the nine cells (9 is the empty cell), and the neighbours of
// each cell in the order they are searched.
constexpr int kTileStart[9] = {1, 2, 3, 4, 9, 5, 6, 7, 8};
constexpr int kTileTarget[9] = {5, 8, 4, 2, 7, 6, 3, 1, 9};
const std::vector<std::vector<int>> kTileNext = {
    {2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8}, {3, 5, 9}, {4, 8}, {5, 7, 9}, {6, 8}};
enum { kBoard = 1, kCounters = 2 };
// The screen's heading over the counters (`msg`): still rolling, or the code to read.
enum { kMsgRolling = 1, kMsgCode = 2 };

class SlidingTilesClip : public FramesClip {
 public:
  SlidingTilesClip(Frames f, SlidingTiles d) : FramesClip(std::move(f)), d_(std::move(d)) {}
  ~SlidingTilesClip() override { stopRoll(); }

 private:
  SlidingTiles d_;
  std::vector<ObjectPtr> cells_, counters_;
  TimerId frameFn_ = 0;

  void own(int id) override {
    if (id == kBoard) {
      cells_.clear();
      for (int k = 1; k <= 9; ++k) {
        auto cell = child("N" + std::to_string(k));
        cells_.push_back(cell);
        holdStill(cell, kTileStart[k - 1]);
        listenClick("N" + std::to_string(k), [this, k] { slide(k); });
      }
      return;
    }
    counters_.clear();
    holdStill(child("msg"), flag(d_.clue) ? kMsgCode : kMsgRolling);
    for (int k = 1; k <= 4; ++k) {
      auto c = child("S" + std::to_string(k));
      counters_.push_back(c);
      holdStill(c, 1);
    }
    if (flag(d_.clue)) {
      showStored();
    } else if (d_.rolls) {
      roll();
    }
  }
  int picture(int k) const {
    auto* c = cells_[size_t(k - 1)] ? cells_[size_t(k - 1)]->asClip() : nullptr;
    return c ? c->currentFrame() : 0;
  }
  void show(int k, int pic) {
    if (auto* c = cells_[size_t(k - 1)] ? cells_[size_t(k - 1)]->asClip() : nullptr)
      c->gotoAndStop(pic);
  }
  void slide(int k) {
    if (cells_.size() != 9 || picture(k) == 9) return;
    for (int n : kTileNext[size_t(k - 1)]) {
      if (picture(n) != 9) continue;
      show(n, picture(k));
      show(k, 9);
      break;
    }
    for (int i = 1; i <= 9; ++i)
      if (picture(i) != kTileTarget[i - 1]) return;
    solve({.flag = d_.flag, .go = PlayFrom(3)});
  }
  void showStored() {
    for (size_t i = 0; i < counters_.size() && i < 4; ++i) holdStill(counters_[i], scoreArr()[i]);
  }
  // Draws the four values, stores them, and 500 ms later steps the counters up to them, one
  // frame per displayed frame; the input stays locked until the last one stops.
  void roll() {
    lockInput();
    auto& s = scoreArr();
    for (auto& v : s) v = 10 * (1 + int(pf().random.uniform() * 10) % 10);
    if (auto* sc = scene4(*this)) sc->storeScore();
    later(500, [this] {
      std::weak_ptr<Clip> weak = std::static_pointer_cast<Clip>(shared_from_this());
      frameFn_ = pf().scheduler.onFrame([weak] {
        auto self = std::static_pointer_cast<SlidingTilesClip>(weak.lock());
        if (self) self->step();
      });
    });
  }
  void step() {
    auto* sc = scene();
    if (!onStage() || !sc || sc->tornDown()) {
      stopRoll();
      return;
    }
    bool moving = false;
    for (size_t i = 0; i < counters_.size() && i < 4; ++i) {
      auto* c = counters_[i] ? counters_[i]->asClip() : nullptr;
      if (!c || c->currentFrame() >= scoreArr()[i]) continue;
      c->gotoAndStop(c->currentFrame() + 1);
      moving = moving || c->currentFrame() < scoreArr()[i];
    }
    if (moving) return;
    stopRoll();
    holdStill(child("msg"), kMsgCode);
    setFlag(d_.clue, true);
    unlockInput();
  }
  void stopRoll() {
    if (frameFn_ && Platform::exists()) pf().scheduler.cancel(frameFn_);
    frameFn_ = 0;
  }
};

class ObjectHuntClip : public FramesClip {
 public:
  ObjectHuntClip(Frames f, ObjectHunt d) : FramesClip(std::move(f)), d_(std::move(d)) {}
  void init() override {
    handCursor = true;
    FramesClip::init();
  }

 private:
  ObjectHunt d_;
  void own(int) override {
    auto* s = scene4(*this);
    if (!s) return;
    for (int k = 1; k <= d_.objects; ++k) {
      std::string n = "N" + std::to_string(k);
      auto obj = child(n);
      if (!obj) continue;
      stopAtEnd(obj);
      bool found = std::find(s->findArr.begin(), s->findArr.end(), k) != s->findArr.end();
      if (auto* c = obj->asClip()) c->gotoAndStop(found ? c->totalFrames() : 1);
      if (!found) listenClick(n, [this, k] { pick(k); });
    }
    count();
  }
  void count() {
    auto* s = scene4(*this);
    if (auto t = childAs<TextField>("txt"); t && s)
      t->text = std::to_string(s->findArr.size()) + " / " + std::to_string(d_.objects);
  }
  void pick(int k) {
    auto* s = scene4(*this);
    if (!s) return;
    sound("but2");
    std::string n = "N" + std::to_string(k);
    if (auto o = child(n))
      if (auto* c = o->asClip()) c->gotoAndPlay(2);
    s->findArr.push_back(k);
    count();
    unlisten(n);
    if (int(s->findArr.size()) < d_.objects) return;
    setFlag(d_.flag, true);
    later(500, [this] { showView(d_.back); });
  }
};

// An item made in an inner view (cut, joined, fitted with batteries) does not wait for a tap:
// shown a moment at full size, it flies to the bar by itself, and once it has landed the inner
// view closes, so that the bar shows the new item in place of its sources at once.
constexpr double kMadeShowMs = 700;
constexpr double kMadeCloseMs = kFlightMs + 250;
enum { kMade = 7 };

class MadeItemClip : public FramesClip {
 public:
  MadeItemClip(Frames f, Pickup p) : FramesClip(std::move(f)), pickup_(std::move(p)) {}

 private:
  Pickup pickup_;
  void own(int) override {
    auto spot = child(pickup_.child);
    if (!spot || !spot->visible || flag(pickup_.flag)) return;
    later(kMadeShowMs, [this] {
      auto spot = child(pickup_.child);
      if (!spot || !spot->visible || flag(pickup_.flag)) return;
      PointerEvent click{PointerType::Click, spot, spot, {}};
      spot->dispatchLocal(click);  // the pickup's own handler: the sound, the flight
      auto* s = scene();
      if (!s) return;
      std::string inner = s->view();
      later(kMadeCloseMs, [this, inner] {
        auto* s = scene();
        if (s && s->view() == inner && flag(pickup_.flag)) s->closeInnerView();
      });
    });
  }
};

}  // namespace

KindBinding bindingOf(const MadeItem& d) {
  return ownBinding<MadeItemClip>(
      Frames{{awaitItem(d.useFlag, kLastFrame, "hit"), {kLastFrame, {Take{d.pickup}, Own{kMade}}}},
             d.cues},
      d.pickup);
}

KindBinding bindingOf(const TwoClickCover& d) {
  return bindingOf(Frames{{toggle(d.flag, 2), {2, {Click{.go = GoTo(3)}}}, {3, {Sets{d.clue}}}}});
}

KindBinding bindingOf(const WallClock& d) {
  Dial hands{.targets = d.targets,
             .buttons = 'B',
             .solve = {.flag = d.solvedFlag, .clues = d.clues, .go = GoTo(3)}};
  return bindingOf(Frames{{awaitItem(d.useFlag, 2, "hit"),
                           {2, {Hold{}, Skip{{d.solvedFlag}, GoTo(3)}, hands}},
                           {3, {Sets{d.clue}}}}});
}

// A disc tried on the shut tray (or a tap on its slot) shows the hint to open it first.
KindBinding bindingOf(const CdTray& d) {
  FrameStep shut = toggle(d.flag, 2);
  shut.steps.push_back(Hint{});
  return bindingOf(Frames{{shut, awaitItem(d.useFlag, kLastFrame, "hit", 2), {4, {}}},
                          {{3, Input::Unlock, d.closeSound}}});
}

KindBinding bindingOf(const TrayPicture& d) {
  return bindingOf(
      Frames{{{1, {Skip{{d.flag, d.useFlag}, GoTo(kLastFrame)}, Skip{{d.flag}, GoTo(2)}}},
              {2, {}},
              {3, {}}}});
}

KindBinding bindingOf(const SlidingTiles& d) {
  std::vector<ChildExpect> parts;
  for (int k = 1; k <= 9; ++k) parts.push_back({"N" + std::to_string(k), 9});
  for (int k = 1; k <= 4; ++k) parts.push_back({"S" + std::to_string(k), 100});
  return ownBinding<SlidingTilesClip>(Frames{{{1, {Skip{{d.playFlag}, GoTo(2)}}},
                                              {2, {Skip{{d.flag}, GoTo(10)}, Own{kBoard}}},
                                              {10, {Own{kCounters}}}},
                                             {{3, Input::Lock}, {9, Input::Unlock}}},
                                      d, parts, {d.flag, d.clue});
}

// The code is the rolled one, worked out each time the keypad is shown.
KindBinding bindingOf(const RolledKeypad& d) {
  auto rolled = [] {
    std::vector<int> code;
    for (int v : scoreArr()) code.push_back(keypadDigit(v));
    return code;
  };
  Solve solve{.flag = d.solvedFlag, .clues = {d.clue}, .go = ToView(d.room)};
  return bindingOf(Frames{
      {{1, {Skip{{d.solvedFlag}, ToView(d.room)}, Keypad{.solve = solve, .codeOf = rolled}}}}});
}

KindBinding bindingOf(const PageTurner& d) {
  return bindingOf(
      Frames{{{kEveryFrame, {Click{.go = Go(Go::Next)}}}, {kLastFrame, {Sets{d.clue}}}}, {}, 5});
}

KindBinding bindingOf(const BatteryLock& d) {
  Sequence buttons{d.code, {.flag = d.solvedFlag, .clues = {d.clue}, .go = GoTo(kLastFrame)}};
  return bindingOf(Frames{{{1, {Use{"hit*"}, Parts{.parts = d.parts, .whenAll = GoTo(2)}}},
                           {2, {Skip{{d.solvedFlag}, GoTo(kLastFrame)}, buttons}},
                           {kLastFrame, {Take{d.pickup}}}},
                          {},
                          3});
}

KindBinding bindingOf(const KeyDoor& d) {
  return bindingOf(
      Frames{{awaitItem(d.useFlag, kLastFrame, "hit"), {kLastFrame, {Doorway{}}}}, d.cues, 5});
}

KindBinding bindingOf(const PowerSwitch& d) {
  return bindingOf(Frames{{awaitItem(d.useFlag, 2, "hit"),
                           toggle(d.flag, 3, "", Go(Go::On), 2),
                           {3, {Skip{{}, ToView(d.room)}}}}});
}

KindBinding bindingOf(const HeldPrize& d) {
  return bindingOf(Frames{{awaitItem(d.useFlag, kLastFrame, "hit"),
                           {kLastFrame, {Take{.pickup = d.pickup, .holder = d.holder}}}},
                          d.cues,
                          3});
}

// Both sources taken, a click joins them into the new item.
KindBinding bindingOf(const Assembly& d) {
  std::vector<Part> sources;
  std::vector<std::string> taken;
  for (auto& [child, flag] : d.sources) {
    sources.emplace_back(flag, child);
    taken.push_back(flag);
  }
  return ownBinding<MadeItemClip>(
      Frames{{{1,
               {Parts{.parts = sources, .show = PartShow::Visible, .hideOthers = true},
                Click{.flag = d.flag, .when = taken}, Skip{{d.flag}, GoTo(2)}}},
              {2, {Take{d.pickup}, Own{kMade}}}}},
      d.pickup);
}

// Once all six are open, the Clue Paper leaves the bar.
KindBinding bindingOf(const PanelLock& d) {
  Solve solve{.flag = d.solvedFlag,
              .clues = {d.clue},
              .go = GoTo(2),
              .group = d.group,
              .groupClue = d.groupClue};
  return bindingOf(Frames{{{1, {Skip{{d.solvedFlag}, GoTo(2)}, Sequence{d.code, solve}}},
                           {2, {Take{d.pickup}, Remove{{d.removes}, d.all}}}}});
}

KindBinding bindingOf(const TwoPrizeBox& d) {
  return bindingOf(Frames{{toggle(d.flag, 2), {2, {Take{d.first}, Take{d.second}}}}});
}

KindBinding bindingOf(const RemoteClip& d) {
  return ownBinding<MadeItemClip>(
      Frames{{toggle(d.flag, 3, "", PlayFrom(2)),
              {3, {Use{"hit"}, Parts{.parts = d.parts, .whenAll = GoTo(kLastFrame)}}},
              {kLastFrame, {Take{d.pickup}, Own{kMade}}}},
             {{2, Input::Unlock}, {4, Input::Unlock}},
             5},
      d.pickup);
}

KindBinding bindingOf(const TvSet& d) {
  return bindingOf(Frames{{awaitItem(d.useFlag, 2, "hit"),
                           toggle(d.flag, 3, "", Go(Go::On), 2),
                           {3, {Skip{{d.doneFlag}, GoTo(4)}}},
                           {4, {}}}});
}

KindBinding bindingOf(const ObjectHunt& d) {
  std::vector<ChildExpect> objects{{"txt"}};
  for (int k = 1; k <= d.objects; ++k) objects.push_back({"N" + std::to_string(k), 2});
  return ownBinding<ObjectHuntClip>(Frames{{{1, {Skip{{d.flag}, ToView(d.back)}, Own{}}}}}, d,
                                    objects, {d.flag});
}

KindBinding bindingOf(const FlagPicture& d) {
  return bindingOf(Frames{{{1, {Skip{{d.flag}, GoTo(2)}}}, {2, {}}}});
}

// A handle pressed stays pressed.
KindBinding bindingOf(const HandleDoor& d) {
  return bindingOf(
      Frames{{{1, {Skip{{d.readyFlag}, GoTo(2)}}},
              {2, {Click{.flag = d.flag, .flip = false}, Skip{{d.flag}, GoTo(kLastFrame)}}},
              {kLastFrame, {Doorway{"mc1"}}}},
             d.cues,
             6});
}

void bindOwnClips(Library& lib, const OwnTable& table) {
  bindTable(lib, Data3, table);
}

std::vector<std::string> ownKindProblems() {
  return kindProblems();
}

}  // namespace tr::s4
