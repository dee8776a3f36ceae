// Scene 3's own clip kinds (see kinds3.hpp), each a KindClip driven by its instance struct.
#include "scenes/scene3/kinds3.hpp"

#include <algorithm>
#include <map>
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
  void finish() {
    if constexpr (requires { d_.cues; }) setCues(d_.cues);
    installScripts();
  }
  void unlistenNumbered(char letter) {
    for (auto& b : numbered(letter)) unlisten(b->name);
  }
};

// ---- clues and sequence locks ----------------------------------------------------------

class GatedClueClip : public Own<GatedClue> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      if (flag(d_.gate)) gotoAndStop(totalFrames());
    });
    onFrame(0, [this] {
      stop();
      setFlag(d_.clue, true);
      setupPickup(d_.pickup);
    });
    finish();
  }
};

class SequenceToViewClip : public Own<SequenceToView> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      count_ = 0;
      if (flag(d_.solvedFlag)) {
        showView(d_.view);
        return;
      }
      listenButtons('N', [this](int v) { press(v); });
    });
    finish();
  }

 private:
  size_t count_ = 0;
  void press(int v) {
    sound("but2");
    if (!sequencePress(count_, d_.code, v) || !allFlags(d_.clues)) return;
    unlistenNumbered('N');
    setFlag(d_.solvedFlag, true);
    later(kSolveDelayMs, [this] { showView(d_.view); });
  }
};

class RunCountLockClip : public Own<RunCountLock> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      restart();
      if (flag(d_.solvedFlag)) {
        if (!d_.view.empty())
          showView(d_.view);
        else
          gotoAndStop(totalFrames());
        return;
      }
      listenButtons('N', [this](int v) { press(v); });
    });
    if (d_.view.empty()) onFrame(0, [this] { stop(); });
    finish();
  }

 private:
  std::vector<int> runs_;        // buttons in the order their runs began
  std::map<int, int> counts_{};  // presses per button
  void restart() {
    runs_.clear();
    counts_.clear();
  }
  int target(int b) const {
    return b >= 1 && size_t(b) <= d_.targets.size() ? d_.targets[size_t(b - 1)] : 0;
  }
  void press(int b) {
    sound("but2");
    if (std::find(runs_.begin(), runs_.end(), b) == runs_.end()) runs_.push_back(b);
    if (runs_.size() == 1) {
      ++counts_[b];
    } else {
      int p = runs_[runs_.size() - 2];
      if (counts_[p] == target(p))
        ++counts_[b];
      else
        restart();  // this press counts for nothing
    }
    for (size_t i = 0; i < d_.targets.size(); ++i)
      if (counts_[int(i + 1)] != d_.targets[i]) return;
    if (!allFlags(d_.clues)) return;
    unlistenNumbered('N');
    setFlag(d_.solvedFlag, true);
    if (auto* s = scene())
      for (int id : d_.removes) s->visiblefalse(id);
    later(kSolveDelayMs, [this] {
      if (!d_.view.empty())
        showView(d_.view);
      else
        move(d_.then);
    });
  }
};

class TileAnimationClueClip : public Own<TileAnimationClue> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      for (auto& t : numbered('N')) {
        std::weak_ptr<DisplayObject> wt = t;
        listenClick(t->name, [this, wt] {
          auto tile = wt.lock();
          auto* c = tile ? tile->asClip() : nullptr;
          if (!c) return;
          sound("but2");
          c->gotoAndPlay(2);
        });
      }
    });
    finish();
  }
  // Asked by each tile as it comes to rest on its last frame.
  void test() {
    auto tiles = numbered('N');
    if (int(tiles.size()) != d_.tiles) return;
    for (auto& t : tiles) {
      auto* c = t->asClip();
      if (!c || c->currentFrame() != c->totalFrames()) return;
    }
    setFlag(d_.clue, true);
  }
};

class TileAnimationClip : public Own<TileAnimation> {
 public:
  using Own::Own;
  void init() override {
    int last = totalFrames();
    onFrame(1, [this] { stop(); });
    if (last >= 3) {
      onFrame(2, [this] { lockInput(); });
      onFrame(last - 1, [this] { unlockInput(); });
    }
    onFrame(last, [this] {
      stop();
      if (auto* clue = dynamic_cast<TileAnimationClueClip*>(parent())) clue->test();
    });
    installScripts();
  }
};

// ---- swap puzzle on a frame -------------------------------------------------------------

class SwapOnFrameClip : public Own<SwapOnFrame> {
 public:
  using Own::Own;
  void init() override {
    if (!d_.useFlag.empty()) {
      onFrame(1, [this] {
        stop();
        listenUseAll();
        if (flag(d_.useFlag)) gotoAndStop(d_.onFrame);
      });
    }
    onFrame(d_.onFrame, [this] {
      stop();
      board_.picked = 0;
      if (flag(d_.flag)) {
        gotoAndStop(totalFrames());
        return;
      }
      board_.tiles = numbered('N');
      board_.place.assign(board_.tiles.size() + 1, 0);
      for (auto& t : board_.tiles) {
        int n = buttonValue(t->name);
        if (n < 1 || size_t(n) >= board_.place.size()) continue;
        board_.place[size_t(n)] = size_t(n - 1) < d_.start.size() ? d_.start[size_t(n - 1)] : n;
        holdStill(t, 1);
        listenClick(t->name, [this, n] { click(n); });
      }
    });
    onFrame(0, [this] {
      stop();
      setupPickup(d_.pickup);
      if (!d_.clue.empty()) setFlag(d_.clue, true);
    });
    finish();
  }

 private:
  TileSwap board_;
  void click(int n) {
    sound("but2");
    board_.tap(n);
    bool home = board_.place.size() > 1 && board_.allHome();
    if (!home || !allFlags(d_.clues)) return;
    unlistenNumbered('N');
    setFlag(d_.flag, true);
    later(kSolveDelayMs, [this] { move(d_.then); });
  }
};

// ---- covered targets, panels, the clock -------------------------------------------------

class CoveredTargetClip : public Own<CoveredTarget> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenClick("mc", [this] {
        sound(d_.coverSound);
        setFlag(d_.coverFlag, !flag(d_.coverFlag));
        play();
      });
      if (flag(d_.coverFlag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      listenUseAll();
      if (!d_.parts.empty()) {
        bool all = true;
        for (auto& p : d_.parts) {
          bool placed = flag(p.flag);
          all = all && placed;
          holdStill(find(p.child), placed ? 2 : 1);
        }
        if (all) gotoAndStop(d_.partsDone);
      }
      if (!d_.useFlag.empty() && flag(d_.useFlag)) gotoAndStop(totalFrames());
    });
    onFrame(0, [this] {
      stop();
      setupPickup(d_.pickup);
      if (!d_.clue.empty()) setFlag(d_.clue, true);
    });
    finish();
  }
};

class PanelLockClip : public Own<PanelLock> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUseAll();
      bool all = !d_.parts.empty();
      for (auto& p : d_.parts) {
        bool placed = flag(p.flag);
        all = all && placed;
        if (auto part = find(p.child); part && placed) part->alpha = 1;
      }
      if (d_.combinedFlag.empty() ? all : flag(d_.combinedFlag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      count_ = 0;
      if (flag(d_.solvedFlag)) {
        gotoAndStop(3);
        return;
      }
      for (auto& b : numbered('N')) {
        holdStill(b, 1);
        int v = buttonValue(b->name);
        if (d_.form == PanelLock::EnterDial) {
          listenClick(b->name, [this, b = std::weak_ptr<DisplayObject>(b)] {
            sound("but2");
            auto o = b.lock();
            if (auto* c = o ? o->asClip() : nullptr) c->gotoAndStop(c->currentFrame() + 1);
          });
        } else {
          listenClick(b->name, [this, v] {
            sound("but2");
            if (sequencePress(count_, d_.code, v) && allFlags(d_.clues)) solve();
          });
        }
      }
      if (d_.form == PanelLock::EnterDial) {
        holdStill(child("E"), 1);
        listenClick("E", [this] {
          auto displays = numbered('N');
          if (displays.size() != d_.code.size()) return;
          for (size_t i = 0; i < displays.size(); ++i) {
            auto* c = displays[i]->asClip();
            if (!c || c->currentFrame() != d_.code[i]) return;
          }
          if (allFlags(d_.clues)) solve();
        });
      }
    });
    onFrame(3, [this] {
      stop();
      showView(d_.room);
    });
    finish();
  }

 private:
  size_t count_ = 0;
  void solve() {
    unlistenNumbered('N');
    unlisten("E");
    setFlag(d_.solvedFlag, true);
    later(kSolveDelayMs, [this] { gotoAndStop(3); });
  }
};

class StepDialTargetClip : public Own<StepDialTarget> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUseAll();
      if (flag(d_.useFlag)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      if (flag(d_.solvedFlag)) {
        gotoAndStop(totalFrames());
        return;
      }
      for (auto& d : numbered('N')) holdStill(d, 1);
      listenButtons('B', [this](int n) { step(n); });
    });
    onFrame(0, [this] {
      stop();
      setupPickup(d_.pickup);
    });
    finish();
  }

 private:
  void step(int n) {
    sound("but2");
    auto displays = numbered('N');
    for (auto& d : displays)
      if (buttonValue(d->name) == n)
        if (auto* c = d->asClip()) c->gotoAndStop(c->currentFrame() + 1);  // no wrap
    if (displays.size() != d_.targets.size()) return;
    for (size_t i = 0; i < displays.size(); ++i) {
      auto* c = displays[i]->asClip();
      if (!c || c->currentFrame() != d_.targets[i]) return;
    }
    if (!allFlags(d_.clues)) return;
    unlistenNumbered('B');
    setFlag(d_.solvedFlag, true);
    if (auto* s = scene())
      for (int id : d_.removes) s->visiblefalse(id);
    later(kSolveDelayMs, [this] { gotoAndPlay(3); });
  }
};

// ---- the doors of level 11 and the wall of level 14 -------------------------------------

class TwoPickupDoorClip : public Own<TwoPickupDoor> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUse("hit");
      if (flag(d_.firstUse)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      auto pt = find("pt1");
      if (flag(d_.firstTaken)) {
        if (pt) pt->visible = false;
        gotoAndStop(3);
        return;
      }
      if (!pt) return;
      // Taking it sends the door on to its second lock at once.
      std::weak_ptr<DisplayObject> wpt = pt;
      listenClick("pt1", [this, wpt] {
        auto o = wpt.lock();
        if (!o || !o->visible) return;
        sound("itemcollect");
        if (auto* s = scene()) s->clickFunction(d_.firstItem, d_.firstTaken);
        o->visible = false;
        unlisten("pt1");
        gotoAndStop(3);
      });
    });
    onFrame(3, [this] {
      stop();
      listenUse("hit");
      if (flag(d_.secondUse)) gotoAndStop(5);
    });
    onFrame(4, [this] {
      if (auto* s = scene(); s && d_.removeOnSecond) s->visiblefalse(d_.removeOnSecond);
    });
    onFrame(5, [this] {
      stop();
      setupPickup(Pickup(d_.secondItem, d_.secondTaken, "pt2"));
    });
    finish();
  }
};

class MirrorExitDoorClip : public Own<MirrorExitDoor> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      if (flag(d_.firstUse)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      if (flag(d_.firstTaken)) {
        if (auto pt = find("pt1")) pt->visible = false;
        gotoAndStop(3);
      }
    });
    onFrame(3, [this] {
      stop();
      if (flag(d_.secondUse)) gotoAndStop(5);
    });
    onFrame(5, [this] {
      stop();
      if (flag(d_.secondTaken)) {
        if (auto pt = find("pt1")) pt->visible = false;
        gotoAndStop(6);
      }
    });
    onFrame(6, [this] {
      stop();
      listenUse("hit");
      if (flag(d_.keyFlag)) gotoAndStop(9);
    });
    onFrame(9, [this] {
      stop();
      listenDoorway("mc");
    });
    finish();
  }
};

class WallRevealClip : public Own<WallReveal> {
 public:
  using Own::Own;
  void init() override {
    onFrame(1, [this] {
      stop();
      if (allFlags(d_.first)) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      if (!flag(d_.second)) return;
      if (flag(d_.openFlag))
        gotoAndStop(totalFrames());
      else
        gotoAndPlay(3);
    });
    onFrame(0, [this] {
      stop();
      setFlag(d_.openFlag, true);
      setupPickup(d_.pickup);
    });
    finish();
  }
};

// ---- binding ----------------------------------------------------------------------------

std::vector<std::string>& problems() {
  static std::vector<std::string> p;
  return p;
}

std::vector<std::string> flagsOf(const OwnKind& k) {
  std::vector<std::string> out;
  auto add = [&](const std::string& f) {
    if (!f.empty()) out.push_back(f);
  };
  std::visit(
      [&](const auto& d) {
        if constexpr (requires { d.gate; }) add(d.gate);
        if constexpr (requires { d.clue; }) add(d.clue);
        if constexpr (requires { d.clues; })
          for (auto& c : d.clues) add(c);
        if constexpr (requires { d.solvedFlag; }) add(d.solvedFlag);
        if constexpr (requires { d.flag; }) add(d.flag);
        if constexpr (requires { d.useFlag; }) add(d.useFlag);
        if constexpr (requires { d.coverFlag; }) add(d.coverFlag);
        if constexpr (requires { d.combinedFlag; }) add(d.combinedFlag);
        if constexpr (requires { d.parts; })
          for (auto& p : d.parts) add(p.flag);
        if constexpr (requires { d.pickup; }) add(d.pickup.flag);
        if constexpr (requires { d.firstUse; }) {
          add(d.firstUse);
          add(d.firstTaken);
          add(d.secondUse);
          add(d.secondTaken);
        }
        if constexpr (requires { d.keyFlag; }) add(d.keyFlag);
        if constexpr (requires { d.first; })
          for (auto& f : d.first) add(f);
        if constexpr (requires { d.second; }) add(d.second);
        if constexpr (requires { d.openFlag; }) add(d.openFlag);
      },
      k);
  return out;
}

ClipExpect expectOf(const OwnKind& k) {
  ClipExpect ex;
  auto child = [&](const std::string& n, int minFrames = 0) {
    ex.children.push_back(ChildExpect{n, minFrames});
  };
  auto buttons = [&](char letter, size_t n) {
    for (size_t i = 1; i <= n; ++i) child(std::string(1, letter) + std::to_string(i));
  };
  std::visit(
      [&](const auto& d) {
        using D = std::decay_t<decltype(d)>;
        if constexpr (requires { d.pickup; })
          if (d.pickup.item > 0) child(d.pickup.child);
        if constexpr (std::is_same_v<D, GatedClue>) {
          ex.minFrames = 2;
        } else if constexpr (std::is_same_v<D, SequenceToView>) {
          std::set<int> vals(d.code.begin(), d.code.end());
          for (int v : vals) child("N" + std::to_string(v));
        } else if constexpr (std::is_same_v<D, RunCountLock>) {
          buttons('N', d.targets.size());
          ex.minFrames = d.view.empty() ? lastCueFrame(d.cues, d.then.frame) : 1;
        } else if constexpr (std::is_same_v<D, TileAnimationClue>) {
          for (int i = 1; i <= d.tiles; ++i) child("N" + std::to_string(i), 3);
        } else if constexpr (std::is_same_v<D, TileAnimation>) {
          ex.minFrames = 3;
        } else if constexpr (std::is_same_v<D, SwapOnFrame>) {
          if (!d.useFlag.empty()) child("hit");
          buttons('N', d.start.size());
          ex.minFrames = lastCueFrame(d.cues, std::max(d.onFrame, d.then.frame));
        } else if constexpr (std::is_same_v<D, CoveredTarget>) {
          child("mc");
          child("hit");
          for (auto& p : d.parts) child(p.child, 2);
          ex.minFrames = lastCueFrame(d.cues, std::max(3, d.partsDone));
        } else if constexpr (std::is_same_v<D, PanelLock>) {
          child("hit");
          for (auto& p : d.parts) child(p.child);
          if (d.form == PanelLock::EnterDial) {
            for (size_t i = 0; i < d.code.size(); ++i)
              child("N" + std::to_string(i + 1), d.code[i]);
            child("E");
          } else {
            std::set<int> vals(d.code.begin(), d.code.end());
            for (int v : vals) child("N" + std::to_string(v));
          }
          ex.minFrames = 3;
        } else if constexpr (std::is_same_v<D, StepDialTarget>) {
          child("hit");
          for (size_t i = 0; i < d.targets.size(); ++i) {
            child("N" + std::to_string(i + 1), d.targets[i]);
            child("B" + std::to_string(i + 1));
          }
          ex.minFrames = lastCueFrame(d.cues, 4);
        } else if constexpr (std::is_same_v<D, TwoPickupDoor>) {
          child("hit");
          child("pt1");
          child("pt2");
          ex.minFrames = 5;
        } else if constexpr (std::is_same_v<D, MirrorExitDoor>) {
          child("hit");
          child("mc");
          ex.minFrames = lastCueFrame(d.cues, 9);
        } else if constexpr (std::is_same_v<D, WallReveal>) {
          ex.minFrames = lastCueFrame(d.cues, 3);
        }
      },
      k);
  return ex;
}

Library::Factory factoryOf(const OwnKind& k) {
  return kindFactory<GatedClueClip, SequenceToViewClip, RunCountLockClip, TileAnimationClueClip,
                     TileAnimationClip, SwapOnFrameClip, CoveredTargetClip, PanelLockClip,
                     StepDialTargetClip, TwoPickupDoorClip, MirrorExitDoorClip, WallRevealClip>(k);
}

}  // namespace

void bindOwnClips(Library& lib, const StateClass& state, const OwnClipTable& table) {
  for (auto& e : table) {
    checkKindFlags(e.className, flagsOf(e.kind), state, problems());
    lib.bind(e.className, factoryOf(e.kind), expectOf(e.kind));
  }
}

std::vector<std::string> ownKindProblems() {
  return problems();
}

}  // namespace tr
