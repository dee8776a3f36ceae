// Scene 2's own clip kinds (see kinds2.hpp), built on the engine's KindClip.
#include "scenes/scene2/kinds2.hpp"

#include <cstdlib>
#include <set>

#include "engine/kind_support.hpp"
#include "engine/scene_clip.hpp"

namespace tr {

namespace {

template <class Def>
class Own : public KindClip {
 public:
  explicit Own(Def d) : d_(std::move(d)) {}

 protected:
  Def d_;

  // The pickup `p` on the current frame; once its item is taken (now or before) the clip
  // shows `thenFrame` (0: stays).
  void take(const Pickup& p, int thenFrame) {
    auto obj = find(p.child);
    if (!obj) return;
    if (flag(p.flag)) {
      obj->visible = false;
      if (thenFrame > 0) gotoAndStop(thenFrame);
      return;
    }
    std::weak_ptr<DisplayObject> wobj = obj;
    listenClick(p.child, [this, wobj, p, thenFrame] {
      auto o = wobj.lock();
      if (!o || !o->visible) return;
      sound("itemcollect");
      if (auto* s = scene()) s->clickFunction(p.item, p.flag);
      o->visible = false;
      unlisten(p.child);
      if (thenFrame > 0) gotoAndStop(thenFrame);
    });
  }
  void showParts(const std::vector<Part>& parts) {
    for (auto& p : parts)
      if (auto c = find(p.child)) c->visible = flag(p.flag);
  }
  void sendScene(const std::string& view) {
    if (!view.empty()) showView(view);
  }
};

class ToggleAwayClip : public Own<ToggleAway> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenToggle("mc", d_.flag);
      if (flag(d_.flag)) gotoAndStop(totalFrames());
    });
    onFrame(0, [this] {
      stop();
      sendScene(d_.view);
    });
    setCues(d_.cues);
    installScripts();
  }
};

class ToggleTakeClip : public Own<ToggleTake> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenToggle("mc", d_.flag);
      if (flag(d_.flag)) gotoAndStop(d_.openFrame);
    });
    onFrame(d_.openFrame, [this] {
      stop();
      take(d_.pickup, d_.emptyFrame);
    });
    onFrame(d_.emptyFrame, [this] { stop(); });
    installScripts();
  }
};

class PrizeDialLockClip : public Own<PrizeDialLock> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      displays_ = numbered('N');
      for (auto& d : displays_) holdStill(d, 1);
      if (flag(d_.solvedFlag)) {
        gotoAndStop(d_.prizeFrame);
        return;
      }
      for (auto& d : displays_) {
        int n = buttonValue(d->name);
        listenClick(d->name, [this, n] {
          sound("but2");
          step(n);
        });
      }
    });
    onFrame(d_.prizeFrame, [this] {
      stop();
      take(d_.pickup, d_.emptyFrame);
    });
    onFrame(d_.emptyFrame, [this] { stop(); });
    setCues({{2, Input::Unlock, "cap"}});
    installScripts();
  }

 private:
  std::vector<ObjectPtr> displays_;
  void step(int n) {
    for (auto& d : displays_)
      if (auto* c = d->asClip(); c && buttonValue(d->name) == n)
        c->gotoAndStop(c->currentFrame() + 1);  // a dial on its last frame stays there
    bool onTargets = !displays_.empty() && displays_.size() == d_.targets.size();
    for (size_t i = 0; i < displays_.size() && onTargets; ++i) {
      auto* c = displays_[i]->asClip();
      onTargets = c && c->currentFrame() == d_.targets[i];
    }
    if (!onTargets || !allFlags(d_.clues)) return;
    unlistenAll();
    setFlag(d_.solvedFlag, true);
    if (auto* s = scene())
      for (int id : d_.removes) s->visiblefalse(id);
    later(kSolveDelayMs, [this] { gotoAndPlay(2); });
  }
};

class SwitchLampClip : public Own<SwitchLamp> {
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
      listenToggle("mc", d_.switchFlag);
      if (flag(d_.switchFlag)) gotoAndStop(3);
    });
    onFrame(3, [this] {
      stop();
      setFlag(d_.clue, true);
      // Switched off again, the lamp goes dark; the clue once seen stays seen.
      listenClick("mc", [this] {
        setFlag(d_.switchFlag, !flag(d_.switchFlag));
        gotoAndStop(2);
      });
    });
    installScripts();
  }
};

class CardHolderClip : public Own<CardHolder> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      board_.picked = 0;
      board_.tiles = numbered('N');
      for (auto& c : board_.tiles) holdStill(c, 1);
      if (!allFlags(d_.cardFlags)) {
        for (auto& c : board_.tiles) {
          size_t i = size_t(buttonValue(c->name));
          if (i >= 1 && i <= d_.cardFlags.size() && !flag(d_.cardFlags[i - 1])) c->alpha = 0;
        }
        return;
      }
      if (flag(d_.solvedFlag)) {
        gotoAndStop(2);
        return;
      }
      board_.place.assign(board_.tiles.size() + 1, 0);
      for (auto& c : board_.tiles) {
        int n = buttonValue(c->name);
        if (n < 1 || size_t(n) >= board_.place.size()) continue;
        board_.place[size_t(n)] = size_t(n - 1) < d_.start.size() ? d_.start[size_t(n - 1)] : n;
        listenClick(c->name, [this, n] { tap(n); });
      }
    });
    onFrame(2, [this] {
      stop();
      listenToggle("mc", d_.coverFlag);
      if (flag(d_.coverFlag)) gotoAndStop(3);
    });
    onFrame(3, [this] {
      stop();
      setFlag(d_.clue, true);
    });
    installScripts();
  }

 private:
  TileSwap board_;  // the cards
  void tap(int n) {
    sound("but2");
    board_.tap(n);
    bool home = board_.place.size() > 1 && board_.allHome();
    if (!home) return;
    unlistenAll();
    setFlag(d_.solvedFlag, true);
    later(kSolveDelayMs, [this] { gotoAndStop(2); });
  }
};

class DoorKeypadClip : public Own<DoorKeypad> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      entry_.clear(*this);
      if (flag(d_.solvedFlag)) {
        sendScene(d_.view);
        return;
      }
      listenButtons('N', [this](int v) { digit(v); });
      holdStill(child("C"), 1);
      holdStill(child("E"), 1);
      listenClick("C", [this] {
        sound("but2");
        entry_.clear(*this);
      });
      listenClick("E", [this] {
        sound("but2");
        if (!entry_.complete(d_.code) || !allFlags(d_.clues)) return;
        unlistenAll();
        setFlag(d_.solvedFlag, true);
        if (auto* s = scene())
          for (int id : d_.removes) s->visiblefalse(id);
        later(kSolveDelayMs, [this] { sendScene(d_.view); });
      });
    });
    installScripts();
  }

 private:
  KeypadEntry entry_;
  void digit(int v) {
    sound("but2");
    entry_.digit(*this, d_.code, v);
  }
};

class ToyBoxClip : public Own<ToyBox> {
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
      picked_ = 0;
      if (flag(d_.flag)) {
        gotoAndStop(3);
        return;
      }
      tiles_ = numbered('N');
      for (auto& t : tiles_) {
        int n = buttonValue(t->name);
        holdStill(t, n);  // tile i starts on picture i
        listenClick(t->name, [this, n] { tap(n); });
      }
    });
    onFrame(3, [this] {
      stop();
      sendScene(d_.view);
    });
    installScripts();
  }

 private:
  std::vector<ObjectPtr> tiles_;
  int picked_ = 0;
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
    bool solved = !tiles_.empty() && tiles_.size() == d_.targets.size();
    for (size_t i = 0; i < tiles_.size() && solved; ++i) {
      auto* t = tile(int(i + 1));
      solved = t && t->currentFrame() == d_.targets[i];
    }
    if (!solved) return;
    unlistenAll();
    setFlag(d_.flag, true);
    later(kSolveDelayMs, [this] { gotoAndStop(3); });
  }
};

class PartsPanelClip : public Own<PartsPanel> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUse("hit");
      showParts(d_.parts);
      if (allPlaced(d_.parts)) gotoAndStop(totalFrames());
    });
    onFrame(0, [this] {
      stop();
      sendScene(d_.view);
    });
    setCues({{2, Input::Unlock}});
    installScripts();
  }
};

class KeyedExitDoorClip : public Own<KeyedExitDoor> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUse("hit");
      if (flag(d_.keyFlag)) gotoAndStop(totalFrames());
    });
    onFrame(0, [this] {
      stop();
      listenDoorway("mc");
    });
    setCues(d_.cues);
    installScripts();
  }
};

class PartsExitDoorClip : public Own<PartsExitDoor> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      showParts(d_.parts);
      if (!allPlaced(d_.parts)) return;
      if (flag(d_.doorFlag))
        gotoAndStop(totalFrames());
      else
        gotoAndPlay(2);
    });
    onFrame(0, [this] {
      stop();
      setFlag(d_.doorFlag, true);
      listenDoorway("mc");
    });
    setCues(d_.cues);
    installScripts();
  }
};

std::vector<std::string>& problems() {
  static std::vector<std::string> p;
  return p;
}

std::vector<std::string> flagsOf(const Scene2Kind& k) {
  std::vector<std::string> out;
  auto add = [&](const std::string& f) {
    if (!f.empty()) out.push_back(f);
  };
  std::visit(
      [&](const auto& d) {
        if constexpr (requires { d.flag; }) add(d.flag);
        if constexpr (requires { d.useFlag; }) add(d.useFlag);
        if constexpr (requires { d.keyFlag; }) add(d.keyFlag);
        if constexpr (requires { d.doorFlag; }) add(d.doorFlag);
        if constexpr (requires { d.solvedFlag; }) add(d.solvedFlag);
        if constexpr (requires { d.switchFlag; }) add(d.switchFlag);
        if constexpr (requires { d.coverFlag; }) add(d.coverFlag);
        if constexpr (requires { d.clue; }) add(d.clue);
        if constexpr (requires { d.clues; })
          for (auto& c : d.clues) add(c);
        if constexpr (requires { d.cardFlags; })
          for (auto& c : d.cardFlags) add(c);
        if constexpr (requires { d.pickup; }) add(d.pickup.flag);
        if constexpr (requires { d.pickups; })
          for (auto& p : d.pickups) add(p.flag);
        if constexpr (requires { d.parts; })
          for (auto& p : d.parts) add(p.flag);
      },
      k);
  return out;
}

Library::Factory factoryOf(const Scene2Kind& k) {
  return kindFactory<ToggleAwayClip, ToggleTakeClip, PrizeDialLockClip, SwitchLampClip,
                     CardHolderClip, DoorKeypadClip, ToyBoxClip, PartsPanelClip, KeyedExitDoorClip,
                     PartsExitDoorClip>(k);
}

}  // namespace

ClipExpect expectOf(const Scene2Kind& k) {
  ClipExpect ex;
  auto child = [&](const std::string& n, int minFrames = 0) {
    ex.children.push_back(ChildExpect{n, minFrames});
  };
  std::visit(
      [&](const auto& d) {
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<D, ToggleAway>) {
          child("mc");
          ex.minFrames = 2;
          for (auto& c : d.cues) ex.minFrames = std::max(ex.minFrames, c.frame);
        } else if constexpr (std::is_same_v<D, ToggleTake>) {
          child("mc");
          child(d.pickup.child);
          ex.minFrames = std::max(d.openFrame, d.emptyFrame);
        } else if constexpr (std::is_same_v<D, PrizeDialLock>) {
          for (size_t i = 0; i < d.targets.size(); ++i)
            child("N" + std::to_string(i + 1), d.targets[i]);
          child(d.pickup.child);
          ex.minFrames = std::max(d.prizeFrame, d.emptyFrame);
        } else if constexpr (std::is_same_v<D, SwitchLamp>) {
          child("hit");
          child("mc");
          ex.minFrames = 3;
        } else if constexpr (std::is_same_v<D, CardHolder>) {
          for (size_t i = 0; i < d.cardFlags.size(); ++i) child("N" + std::to_string(i + 1));
          child("mc");
          ex.minFrames = 3;
        } else if constexpr (std::is_same_v<D, DoorKeypad>) {
          for (int v = 0; v <= 9; ++v) child("N" + std::to_string(v));
          child("C");
          child("E");
          child("txt");
          ex.minFrames = 1;
        } else if constexpr (std::is_same_v<D, ToyBox>) {
          child("hit");
          int most = 0;
          for (int t : d.targets) most = std::max(most, t);
          for (size_t i = 0; i < d.targets.size(); ++i)
            child("N" + std::to_string(i + 1), std::max(most, int(d.targets.size())));
          ex.minFrames = 3;
        } else if constexpr (std::is_same_v<D, PartsPanel>) {
          child("hit");
          for (auto& p : d.parts) child(p.child);
          ex.minFrames = 3;
        } else if constexpr (std::is_same_v<D, KeyedExitDoor>) {
          child("hit");
          child("mc");
          ex.minFrames = 2;
          for (auto& c : d.cues) ex.minFrames = std::max(ex.minFrames, c.frame + 1);
        } else if constexpr (std::is_same_v<D, PartsExitDoor>) {
          for (auto& p : d.parts) child(p.child);
          child("mc");
          ex.minFrames = 2;
          for (auto& c : d.cues) ex.minFrames = std::max(ex.minFrames, c.frame + 1);
        }
      },
      k);
  return ex;
}

void bindScene2Clips(Library& lib, const StateClass& state, const Scene2Table& table) {
  for (auto& e : table) {
    checkKindFlags(e.className, flagsOf(e.kind), state, problems());
    lib.bind(e.className, factoryOf(e.kind), expectOf(e.kind));
  }
}

std::vector<std::string> scene2KindProblems() {
  return problems();
}

}  // namespace tr
