// Scene 4's own clip kinds: the ones no generic kind covers (covers opened in two clicks, the
// wall clock, the CD trays, the sliding-tile puzzle with the rolled code and its keypad, the
// hidden-object hunt, the assembly clips and the doors and devices of the five rooms).
#include <set>

#include "engine/kind_support.hpp"
#include "platform/platform.hpp"
#include "scenes/scene4/scene4.hpp"

namespace tr::s4 {

namespace {

Scene4Clip* scene4(const KindClip& k) {
  return dynamic_cast<Scene4Clip*>(k.scene());
}

template <class Def>
class Own : public KindClip {
 public:
  explicit Own(Def d) : d_(std::move(d)) {}

 protected:
  Def d_;
  void showParts(const std::vector<Part>& parts) {
    for (auto& p : parts)
      if (auto o = find(p.child); o && flag(p.flag)) o->alpha = 1;
  }
};

// A child clip without a behaviour of its own: it stops on its last frame after playing.
void stopAtEnd(const ObjectPtr& obj) {
  auto* c = obj ? obj->asClip() : nullptr;
  if (!c) return;
  int last = c->totalFrames();
  c->addFrameScript(last, [c] { c->stop(); });
}

class TwoClickCoverClip : public Own<TwoClickCover> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenToggle("mc", d_.flag);
      if (flag(d_.flag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      listenClick("mc", [this] { gotoAndStop(totalFrames()); });
    });
    onFrame(0, [this] {
      stop();
      setFlag(d_.clue, true);
    });
    installScripts();
  }
};

class WallClockClip : public Own<WallClock> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUse("hit");
      if (flag(d_.useFlag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      hands_ = {child("N1"), child("N2")};
      for (auto& h : hands_) holdStill(h, 1);
      if (flag(d_.solvedFlag)) {
        gotoAndStop(3);
        return;
      }
      for (int b = 1; b <= 2; ++b) {
        std::string name = "B" + std::to_string(b);
        holdStill(child(name), 1);
        listenClick(name, [this, b] { press(b); });
      }
    });
    onFrame(3, [this] {
      stop();
      setFlag(d_.clue, true);
    });
    installScripts();
  }

 private:
  std::vector<ObjectPtr> hands_;
  void press(int b) {
    sound("but2");
    if (auto* c = hands_[size_t(b - 1)] ? hands_[size_t(b - 1)]->asClip() : nullptr)
      c->gotoAndStop(c->currentFrame() + 1);  // a hand on its last frame stays there
    bool on = d_.targets.size() == hands_.size();
    for (size_t i = 0; on && i < hands_.size(); ++i) {
      auto* c = hands_[i] ? hands_[i]->asClip() : nullptr;
      on = c && c->currentFrame() == d_.targets[i];
    }
    for (auto& c : d_.clues) on = on && flag(c);
    if (!on) return;
    unlisten("B1");
    unlisten("B2");
    setFlag(d_.solvedFlag, true);
    later(kSolveDelayMs, [this] { gotoAndStop(3); });
  }
};

class CdTrayClip : public Own<CdTray> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenToggle("mc", d_.flag);
      if (flag(d_.flag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      listenUse("hit");
      if (flag(d_.useFlag)) gotoAndStop(totalFrames());
    });
    onFrame(3, [this] {
      unlockInput();
      sound(d_.closeSound);
    });
    onFrame(0, [this] { stop(); });
    installScripts();
  }
};

class TrayPictureClip : public Own<TrayPicture> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      if (flag(d_.flag)) gotoAndStop(flag(d_.useFlag) ? totalFrames() : 2);
    });
    onFrame(2, [this] { stop(); });
    onFrame(0, [this] { stop(); });
    installScripts();
  }
};

// Start and target pictures of the nine cells (9 is the empty cell), and the neighbours of
// each cell in the order they are searched.
constexpr int kTileStart[9] = {1, 2, 3, 4, 9, 5, 6, 7, 8};
constexpr int kTileTarget[9] = {5, 8, 4, 2, 7, 6, 3, 1, 9};
const std::vector<std::vector<int>> kTileNext = {
    {2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8}, {3, 5, 9}, {4, 8}, {5, 7, 9}, {6, 8}};

class SlidingTilesClip : public Own<SlidingTiles> {
 public:
  using Own::Own;
  ~SlidingTilesClip() override { stopRoll(); }
  void init() override {
    onFrame(1, [this] {
      stop();
      if (flag(d_.playFlag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      if (flag(d_.flag)) {
        gotoAndStop(10);
        return;
      }
      cells_.clear();
      for (int k = 1; k <= 9; ++k) {
        auto cell = child("N" + std::to_string(k));
        cells_.push_back(cell);
        holdStill(cell, kTileStart[k - 1]);
        listenClick("N" + std::to_string(k), [this, k] { slide(k); });
      }
    });
    onFrame(3, [this] { lockInput(); });
    onFrame(9, [this] { unlockInput(); });
    onFrame(10, [this] {
      stop();
      counters_.clear();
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
    });
    installScripts();
  }

 private:
  std::vector<ObjectPtr> cells_, counters_;
  TimerId frameFn_ = 0;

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
    unlistenAll();
    setFlag(d_.flag, true);
    later(kSolveDelayMs, [this] { gotoAndPlay(3); });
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
    setFlag(d_.clue, true);
    unlockInput();
  }
  void stopRoll() {
    if (frameFn_ && Platform::exists()) pf().scheduler.cancel(frameFn_);
    frameFn_ = 0;
  }
};

class RolledKeypadClip : public Own<RolledKeypad> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      code_.clear();
      for (int v : scoreArr()) code_.push_back(keypadDigit(v));
      entry_.clear(*this);
      if (flag(d_.solvedFlag)) {
        showView(d_.room);
        return;
      }
      for (int v = 0; v <= 9; ++v) {
        std::string n = "N" + std::to_string(v);
        holdStill(child(n), 1);
        listenClick(n, [this, v] { digit(v); });
      }
      holdStill(child("C"), 1);
      holdStill(child("E"), 1);
      listenClick("C", [this] {
        sound("but2");
        entry_.clear(*this);
      });
      listenClick("E", [this] {
        sound("but2");
        if (!entry_.complete(code_) || !flag(d_.clue)) return;
        unlistenAll();
        setFlag(d_.solvedFlag, true);
        later(kSolveDelayMs, [this] { showView(d_.room); });
      });
    });
    installScripts();
  }

 private:
  KeypadEntry entry_;
  std::vector<int> code_;  // the rolled code, as keypad digits
  void digit(int v) {
    sound("but2");
    entry_.digit(*this, code_, v);
  }
};

class PageTurnerClip : public Own<PageTurner> {
 public:
  using Own::Own;
  void init() override {
    for (int f = 1; f <= totalFrames(); ++f) {
      onFrame(f, [this, f] {
        stop();
        listenClick("mc", [this] {
          if (currentFrame() < totalFrames()) nextFrame();
        });
        if (f == totalFrames()) setFlag(d_.clue, true);
      });
    }
    installScripts();
  }
};

class BatteryLockClip : public Own<BatteryLock> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUseAll();
      if (allPlaced(d_.parts)) {
        gotoAndStop(2);
        return;
      }
      showParts(d_.parts);
    });
    onFrame(2, [this] {
      stop();
      count_ = 0;
      if (flag(d_.solvedFlag)) {
        gotoAndStop(totalFrames());
        return;
      }
      listenButtons('N', [this](int v) { press(v); });
    });
    onFrame(0, [this] {
      stop();
      setupPickup(d_.pickup);
    });
    installScripts();
  }

 private:
  size_t count_ = 0;
  void press(int v) {
    sound("but2");
    if (!sequencePress(count_, d_.code, v) || !flag(d_.clue)) return;
    unlistenAll();
    setFlag(d_.solvedFlag, true);
    later(kSolveDelayMs, [this] { gotoAndStop(totalFrames()); });
  }
};

class KeyDoorClip : public Own<KeyDoor> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUse("hit");
      if (flag(d_.useFlag)) gotoAndStop(totalFrames());
    });
    onFrame(0, [this] {
      stop();
      listenDoorway("mc");
    });
    setCues(d_.cues);
    installScripts();
  }
};

class PowerSwitchClip : public Own<PowerSwitch> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUse("hit");
      if (flag(d_.useFlag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      if (find("mc")) listenToggle("mc", d_.flag);
      if (flag(d_.flag)) gotoAndStop(3);
    });
    onFrame(3, [this] {
      stop();
      if (!d_.room.empty()) showView(d_.room);
    });
    installScripts();
  }
};

class HeldPrizeClip : public Own<HeldPrize> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUse("hit");
      if (flag(d_.useFlag)) gotoAndStop(totalFrames());
    });
    onFrame(0, [this] {
      stop();
      auto holder = find(d_.holder);
      auto prize = find(d_.pickup.child);
      if (!holder || !prize) return;
      if (flag(d_.pickup.flag)) {
        holder->visible = false;
        return;
      }
      std::weak_ptr<DisplayObject> wh = holder;
      listenClick(d_.pickup.child, [this, wh] {
        auto h = wh.lock();
        if (!h || !h->visible) return;
        sound("itemcollect");
        if (auto* s = scene()) s->clickFunction(d_.pickup.item, d_.pickup.flag);
        h->visible = false;
        unlisten(d_.pickup.child);
      });
    });
    setCues(d_.cues);
    installScripts();
  }
};

class AssemblyClip : public Own<Assembly> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      bool both = true;
      for (auto& [child, taken] : d_.sources) both = both && flag(taken);
      if (both) {
        listenToggle("mc", d_.flag);
      } else {
        for (auto& [child, taken] : d_.sources)
          if (auto o = find(child); o && !flag(taken)) o->visible = false;
      }
      if (flag(d_.flag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      setupPickup(d_.pickup);
    });
    installScripts();
  }
};

class PanelLockClip : public Own<PanelLock> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      count_ = 0;
      if (flag(d_.solvedFlag)) {
        gotoAndStop(2);
        return;
      }
      listenButtons('N', [this](int v) { press(v); });
    });
    onFrame(2, [this] {
      stop();
      setupPickup(d_.pickup);
      if (every(d_.all))
        if (auto* s = scene()) s->visiblefalse(d_.removes);
    });
    installScripts();
  }

 private:
  size_t count_ = 0;
  bool every(const std::vector<std::string>& flags) const {
    for (auto& f : flags)
      if (!flag(f)) return false;
    return !flags.empty();
  }
  void press(int v) {
    sound("but2");
    if (!sequencePress(count_, d_.code, v) || !flag(d_.clue)) return;
    unlistenAll();
    setFlag(d_.solvedFlag, true);
    if (every(d_.group)) setFlag(d_.groupClue, true);
    later(kSolveDelayMs, [this] { gotoAndStop(2); });
  }
};

class TwoPrizeBoxClip : public Own<TwoPrizeBox> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenToggle("mc", d_.flag);
      if (flag(d_.flag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      setupPickup(d_.first);
      setupPickup(d_.second);
    });
    installScripts();
  }
};

class RemoteClipKind : public Own<RemoteClip> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenClick("mc", [this] {
        setFlag(d_.flag, !flag(d_.flag));
        gotoAndPlay(2);
      });
      if (flag(d_.flag)) gotoAndStop(3);
    });
    onFrame(2, [this] { unlockInput(); });
    onFrame(3, [this] {
      stop();
      listenUse("hit");
      if (allPlaced(d_.parts)) {
        gotoAndStop(totalFrames());
        return;
      }
      showParts(d_.parts);
    });
    onFrame(4, [this] { unlockInput(); });
    onFrame(0, [this] {
      stop();
      setupPickup(d_.pickup);
    });
    installScripts();
  }
};

class TvSetClip : public Own<TvSet> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUse("hit");
      if (flag(d_.useFlag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      listenToggle("mc", d_.flag);
      if (flag(d_.flag)) gotoAndStop(3);
    });
    onFrame(3, [this] {
      stop();
      if (flag(d_.doneFlag)) gotoAndStop(4);
    });
    onFrame(4, [this] { stop(); });
    installScripts();
  }
};

class ObjectHuntClip : public Own<ObjectHunt> {
 public:
  using Own::Own;
  void init() override {
    handCursor = true;
    onFrame(1, [this] {
      stop();
      if (flag(d_.flag)) {
        showView(d_.back);
        return;
      }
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
    });
    installScripts();
  }

 private:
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

class FlagPictureClip : public Own<FlagPicture> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      if (flag(d_.flag)) gotoAndStop(2);
    });
    onFrame(2, [this] { stop(); });
    installScripts();
  }
};

class HandleDoorClip : public Own<HandleDoor> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      if (flag(d_.readyFlag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      listenClick("mc", [this] {
        setFlag(d_.flag, true);  // a handle pressed stays pressed
        play();
      });
      if (flag(d_.flag)) gotoAndStop(totalFrames());
    });
    onFrame(0, [this] {
      stop();
      listenDoorway("mc1");
    });
    setCues(d_.cues);
    installScripts();
  }
};

// ---- binding ----------------------------------------------------------------------------

std::vector<std::string>& problems() {
  static std::vector<std::string> p;
  return p;
}

struct Expect {
  ClipExpect ex;
  std::vector<std::string> flags;
  void child(const std::string& n, int frames = 0) { ex.children.push_back({n, frames}); }
  void pickup(const Pickup& p) {
    if (p.item > 0) child(p.child);
    flags.push_back(p.flag);
  }
  void parts(const std::vector<Part>& ps) {
    for (auto& p : ps) {
      child(p.child);
      flags.push_back(p.flag);
    }
  }
};

Library::Factory factoryOf(const OwnKind& kind) {
  return kindFactory<TwoClickCoverClip, WallClockClip, CdTrayClip, TrayPictureClip,
                     SlidingTilesClip, RolledKeypadClip, PageTurnerClip, BatteryLockClip,
                     KeyDoorClip, PowerSwitchClip, HeldPrizeClip, AssemblyClip, PanelLockClip,
                     TwoPrizeBoxClip, RemoteClipKind, TvSetClip, ObjectHuntClip, FlagPictureClip,
                     HandleDoorClip>(kind);
}

Expect describe(const OwnKind& kind) {
  Expect e;
  std::visit(
      [&](const auto& d) {
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<D, TwoClickCover>) {
          e.child("mc");
          e.ex.minFrames = 3;
          e.flags = {d.flag, d.clue};
        } else if constexpr (std::is_same_v<D, WallClock>) {
          e.child("hit");
          for (size_t i = 0; i < d.targets.size(); ++i) {
            e.child("N" + std::to_string(i + 1), d.targets[i]);
            e.child("B" + std::to_string(i + 1));
          }
          e.ex.minFrames = 3;
          e.flags = {d.useFlag, d.solvedFlag, d.clue};
          e.flags.insert(e.flags.end(), d.clues.begin(), d.clues.end());
        } else if constexpr (std::is_same_v<D, CdTray>) {
          e.child("mc");
          e.child("hit");
          e.ex.minFrames = 4;
          e.flags = {d.flag, d.useFlag};
        } else if constexpr (std::is_same_v<D, TrayPicture>) {
          e.ex.minFrames = 3;
          e.flags = {d.flag, d.useFlag};
        } else if constexpr (std::is_same_v<D, SlidingTiles>) {
          for (int k = 1; k <= 9; ++k) e.child("N" + std::to_string(k), 9);
          for (int k = 1; k <= 4; ++k) e.child("S" + std::to_string(k), 100);
          e.ex.minFrames = 10;
          e.flags = {d.playFlag, d.flag, d.clue};
        } else if constexpr (std::is_same_v<D, RolledKeypad>) {
          for (int v = 0; v <= 9; ++v) e.child("N" + std::to_string(v));
          e.child("C");
          e.child("E");
          e.child("txt");
          e.flags = {d.clue, d.solvedFlag};
        } else if constexpr (std::is_same_v<D, PageTurner>) {
          e.child("mc");
          e.ex.minFrames = 5;
          e.flags = {d.clue};
        } else if constexpr (std::is_same_v<D, BatteryLock>) {
          e.parts(d.parts);
          for (int v : std::set<int>(d.code.begin(), d.code.end()))
            e.child("N" + std::to_string(v));
          e.pickup(d.pickup);
          e.ex.minFrames = 3;
          e.flags.push_back(d.clue);
          e.flags.push_back(d.solvedFlag);
        } else if constexpr (std::is_same_v<D, KeyDoor>) {
          e.child("hit");
          e.child("mc");
          e.ex.minFrames = 5;
          e.flags = {d.useFlag};
        } else if constexpr (std::is_same_v<D, PowerSwitch>) {
          e.child("hit");
          e.ex.minFrames = 3;
          e.flags = {d.useFlag, d.flag};
        } else if constexpr (std::is_same_v<D, HeldPrize>) {
          e.child("hit");
          e.child(d.holder);  // the prize stands inside it
          e.flags.push_back(d.pickup.flag);
          e.ex.minFrames = 3;
          e.flags.push_back(d.useFlag);
        } else if constexpr (std::is_same_v<D, Assembly>) {
          for (auto& [child, taken] : d.sources) {
            e.child(child);
            e.flags.push_back(taken);
          }
          e.child("mc");
          e.pickup(d.pickup);
          e.ex.minFrames = 2;
          e.flags.push_back(d.flag);
        } else if constexpr (std::is_same_v<D, PanelLock>) {
          for (int v : std::set<int>(d.code.begin(), d.code.end()))
            e.child("N" + std::to_string(v));
          e.pickup(d.pickup);
          e.ex.minFrames = 2;
          e.flags = {d.clue, d.solvedFlag, d.groupClue};
          e.flags.insert(e.flags.end(), d.group.begin(), d.group.end());
          e.flags.insert(e.flags.end(), d.all.begin(), d.all.end());
        } else if constexpr (std::is_same_v<D, TwoPrizeBox>) {
          e.child("mc");
          e.pickup(d.first);
          e.pickup(d.second);
          e.ex.minFrames = 2;
          e.flags.push_back(d.flag);
        } else if constexpr (std::is_same_v<D, RemoteClip>) {
          e.child("mc");
          e.child("hit");
          e.parts(d.parts);
          e.pickup(d.pickup);
          e.ex.minFrames = 5;
          e.flags.push_back(d.flag);
        } else if constexpr (std::is_same_v<D, TvSet>) {
          e.child("hit");
          e.child("mc");
          e.ex.minFrames = 4;
          e.flags = {d.useFlag, d.flag, d.doneFlag};
        } else if constexpr (std::is_same_v<D, ObjectHunt>) {
          for (int k = 1; k <= d.objects; ++k) e.child("N" + std::to_string(k), 2);
          e.child("txt");
          e.flags = {d.flag};
        } else if constexpr (std::is_same_v<D, FlagPicture>) {
          e.ex.minFrames = 2;
          e.flags = {d.flag};
        } else if constexpr (std::is_same_v<D, HandleDoor>) {
          e.child("mc");
          e.child("mc1");
          e.ex.minFrames = 6;
          e.flags = {d.readyFlag, d.flag};
        }
      },
      kind);
  return e;
}

}  // namespace

void bindOwnClips(Library& lib, const OwnTable& table) {
  for (auto& entry : table) {
    Expect e = describe(entry.kind);
    checkKindFlags(entry.className, e.flags, Data3, problems());
    lib.bind(entry.className, factoryOf(entry.kind), e.ex);
  }
}

std::vector<std::string> ownKindProblems() {
  return problems();
}

}  // namespace tr::s4
