// The generic clip kinds: hotspots (pickup spots, drop targets, clues, covers, switches, doors)
// and puzzle locks, each a KindClip driven by its plain instance struct.
#include "engine/kinds.hpp"

#include <algorithm>
#include <iostream>
#include <set>

#include "engine/kind_support.hpp"
#include "engine/scene_clip.hpp"
#include "platform/platform.hpp"

namespace tr {

int buttonValue(const std::string& name) {
  if (name.size() < 2) return 0;
  int n = 0;
  for (size_t i = 1; i < name.size() && i < 10; ++i) {
    char ch = name[i];
    if (ch < '0' || ch > '9') return n;
    n = n * 10 + (ch - '0');
  }
  return n;
}

namespace {
bool isNumbered(const std::string& name, char letter) {
  if (name.size() < 2 || name[0] != letter) return false;
  return std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

// ---- KindClip ---------------------------------------------------------------------------

SceneClip* KindClip::scene() const {
  return sceneOf(this);
}

bool KindClip::flag(const std::string& name) const {
  if (name.empty()) return false;
  auto* s = scene();
  return s ? s->flag(name) : false;
}

void KindClip::setFlag(const std::string& name, bool value) {
  if (name.empty()) return;
  if (auto* s = scene()) s->setFlag(name, value);
}

void KindClip::sound(const std::string& name) const {
  if (!name.empty()) playsound(name);
}

void KindClip::lockInput() const {
  if (auto* s = scene()) s->state().enablefalse();
}

void KindClip::unlockInput() const {
  if (auto* s = scene()) s->state().enabletrue();
}

bool KindClip::listen(const std::string& child, PointerType type, std::function<void()> fn) {
  auto obj = find(child);
  if (!obj) {
    std::cerr << "twentyrooms: clip " << className << " has no child '" << child << "' on frame "
              << currentFrame() << "\n";
    return false;
  }
  return listen(obj, type, std::move(fn));
}

bool KindClip::listen(const ObjectPtr& obj, PointerType type, std::function<void()> fn) {
  if (!obj) return false;
  std::weak_ptr<Clip> weak = std::static_pointer_cast<Clip>(shared_from_this());
  ListenerId id = obj->addEventListener(type, [weak, fn = std::move(fn)](PointerEvent&) {
    auto self = std::static_pointer_cast<KindClip>(weak.lock());
    if (!self) return;
    if (auto* s = self->scene(); s && s->tornDown()) return;
    fn();
  });
  listening_.push_back({obj, obj->name, type, id});
  return true;
}

void KindClip::unlisten(const std::string& child) {
  std::erase_if(listening_, [&](const Listening& l) {
    if (l.name != child) return false;
    if (auto o = l.obj.lock()) o->removeEventListener(l.id);
    return true;
  });
}

void KindClip::unlistenAll() {
  for (auto& l : listening_)
    if (auto o = l.obj.lock()) o->removeEventListener(l.id);
  listening_.clear();
}

bool KindClip::listening(const ObjectPtr& obj, PointerType type) const {
  return std::any_of(listening_.begin(), listening_.end(),
                     [&](const Listening& l) { return l.obj.lock() == obj && l.type == type; });
}

bool KindClip::listenUse(const std::string& child) {
  auto obj = find(child);
  if (!obj || listening(obj, PointerType::Up)) return obj != nullptr;
  std::string name = child;
  bool ok = listen(obj, PointerType::Up, [this, name] {
    if (auto* s = scene()) s->upfun(name);
  });
  return ok;
}

std::vector<ObjectPtr> KindClip::numbered(char letter) const {
  std::vector<ObjectPtr> out;
  for (auto& c : children())
    if (isNumbered(c->name, letter)) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const ObjectPtr& a, const ObjectPtr& b) {
    return buttonValue(a->name) < buttonValue(b->name);
  });
  return out;
}

TimerId KindClip::later(double ms, std::function<void()> fn) {
  std::weak_ptr<Clip> weak = std::static_pointer_cast<Clip>(shared_from_this());
  return pf().scheduler.setTimeout(ms, [weak, fn = std::move(fn)] {
    auto self = std::static_pointer_cast<KindClip>(weak.lock());
    if (!self || !self->onStage()) return;
    if (auto* s = self->scene(); s && s->tornDown()) return;
    fn();
  });
}

void KindClip::move(const Then& then) {
  if (then.move == Then::GoTo)
    gotoAndStop(then.frame);
  else
    gotoAndPlay(then.frame);
}

void KindClip::onFrame(int frame, std::function<void()> fn) {
  scripts_[frame].push_back(std::move(fn));
}

// One binding rule for every kind: entering a frame first drops every handler the frame left
// had bound, then the frame binds its own. A child that spans several frames so gets the
// handler of the frame shown, never a stale one of an earlier frame.
void KindClip::installScripts() {
  int last = totalFrames();
  auto at = [last](int f) { return f <= 0 ? last : std::min(f, last); };
  std::map<int, std::vector<std::function<void()>>> byFrame;
  for (auto& [f, fns] : scripts_)
    for (auto& fn : fns) byFrame[at(f)].push_back(fn);
  std::map<int, Cues> cuesAt;
  for (auto& c : cues_) cuesAt[at(c.frame)].push_back(c);
  for (int f = 1; f <= last; ++f) {
    addFrameScript(f, [this, cues = cuesAt[f], fns = byFrame[f]] {
      unlistenAll();
      for (auto& c : cues) {
        if (c.input == Input::Lock) lockInput();
        if (c.input == Input::Unlock) unlockInput();
        sound(c.sound);
      }
      for (auto& fn : fns) fn();
    });
  }
}

void KindClip::setupPickup(const Pickup& p) {
  if (p.item <= 0) return;
  auto obj = find(p.child);
  if (!obj) {
    std::cerr << "twentyrooms: clip " << className << " has no pickup '" << p.child << "' on frame "
              << currentFrame() << "\n";
    return;
  }
  if (flag(p.flag)) {
    obj->visible = false;
    return;
  }
  if (listening(obj, PointerType::Click)) return;
  obj->handCursor = true;
  std::weak_ptr<DisplayObject> wobj = obj;
  Pickup pk = p;
  listen(obj, PointerType::Click, [this, wobj, pk] {
    auto o = wobj.lock();
    if (!o || !o->visible) return;
    sound("itemcollect");
    if (auto* s = scene()) s->clickFunction(pk.item, pk.flag);
    o->visible = false;
    unlisten(o->name);
  });
}

// Registers a click on a child (once: a frame that binds the same child twice keeps the first).
bool KindClip::listenClick(const std::string& child, std::function<void()> fn) {
  auto obj = find(child);
  if (!obj) {
    std::cerr << "twentyrooms: clip " << className << " has no child '" << child << "' on frame "
              << currentFrame() << "\n";
    return false;
  }
  obj->handCursor = true;
  if (listening(obj, PointerType::Click)) return true;
  listen(obj, PointerType::Click, std::move(fn));
  return true;
}

void KindClip::listenUseAll() {
  for (auto& c : children())
    if (c->name.rfind("hit", 0) == 0) listenUse(c->name);
}

void KindClip::listenButtons(char letter, std::function<void(int)> press) {
  for (auto& b : numbered(letter)) {
    holdStill(b, 1);
    int v = buttonValue(b->name);
    listenClick(b->name, [press, v] { press(v); });
  }
}

void KindClip::listenDoorway(const std::string& child) {
  listenClick(child, [this, child] {
    unlisten(child);
    if (shellLink().levup) shellLink().levup();
  });
}

void KindClip::listenToggle(const std::string& child, const std::string& flagName) {
  listenClick(child, [this, flagName] {
    setFlag(flagName, !flag(flagName));
    play();
  });
}

bool KindClip::allFlags(const std::vector<std::string>& flags) const {
  return std::all_of(flags.begin(), flags.end(), [this](const std::string& f) { return flag(f); });
}

bool KindClip::allPlaced(const std::vector<Part>& parts) const {
  return !parts.empty() &&
         std::all_of(parts.begin(), parts.end(), [this](const Part& p) { return flag(p.flag); });
}

void KindClip::showView(const std::string& label) {
  if (auto* s = scene()) s->gotoAndStop(label);
}

// Clips without a behaviour of their own would loop; the kinds hold their parts still.
void KindClip::holdStill(const ObjectPtr& obj, int frame) {
  auto* c = obj ? obj->asClip() : nullptr;
  if (!c) return;
  c->gotoAndStop(frame);
}

// ---- the kinds --------------------------------------------------------------------------

namespace {

template <class Def>
class Kind : public KindClip {
 public:
  explicit Kind(Def d) : d_(std::move(d)) {}

 protected:
  Def d_;
  void reward() {
    if constexpr (requires { d_.pickup; }) setupPickup(d_.pickup);
    if constexpr (requires { d_.clue; }) {
      if (!d_.clue.empty()) setFlag(d_.clue, true);
    }
  }
  void finish() {
    if constexpr (requires { d_.cues; }) setCues(d_.cues);
    installScripts();
  }
};

class PickupSpotClip : public Kind<PickupSpot> {
 public:
  using Kind::Kind;
  void init() override {
    onFrame(1, [this] {
      stop();
      setupPickup(Pickup(d_.item, d_.flag, d_.child));
    });
    finish();
  }
};

class FlagFrameClip : public Kind<FlagFrame> {
 public:
  using Kind::Kind;
  void init() override {
    onFrame(1, [this] {
      stop();
      if (flag(d_.flag)) gotoAndStop(totalFrames());
    });
    onFrame(0, [this] {
      stop();
      for (auto& p : d_.pickups) setupPickup(p);
      if (!d_.clue.empty()) setFlag(d_.clue, true);
    });
    finish();
  }
};

void playHint(KindClip& k, const Hint& h) {
  if (k.currentFrame() != 1) return;
  if (!h.unlessFlag.empty() && k.flag(h.unlessFlag)) return;
  auto tx = k.find(h.clip);
  if (auto* c = tx ? tx->asClip() : nullptr) c->gotoAndPlay(2);
}

// A hint clip with no behaviour of its own: still on frame 1, back to it after playing.
void tameHint(KindClip& k, const Hint& h) {
  auto tx = k.find(h.clip);
  auto* c = tx ? tx->asClip() : nullptr;
  if (!c) return;
  if (!c->library() || !c->library()->isBound(c->className)) {
    int last = c->totalFrames();
    c->addFrameScript(1, [c] { c->stop(); });
    if (last > 1) c->addFrameScript(last, [c] { c->gotoAndStop(1); });
  }
  c->gotoAndStop(1);
  c->stop();
}

class DropTargetClip : public Kind<DropTarget> {
 public:
  using Kind::Kind;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUseAll();
      if (d_.hint) {
        tameHint(*this, *d_.hint);
        if (auto hit = find("hit"))
          listen(hit, PointerType::Up, [this] { playHint(*this, *d_.hint); });
      }
      if (flag(d_.useFlag)) gotoAndStop(totalFrames());
    });
    onFrame(0, [this] {
      stop();
      reward();
    });
    finish();
  }
};

class ClueClipKind : public Kind<ClueClip> {
 public:
  using Kind::Kind;
  void init() override {
    int clueFrame = d_.clueFrame > 0 ? d_.clueFrame : totalFrames();
    onFrame(1, [this, clueFrame] {
      stop();
      listenUseAll();
      if (flag(d_.useFlag)) gotoAndStop(clueFrame);
    });
    onFrame(clueFrame, [this] {
      stop();
      setFlag(d_.clue, true);
    });
    finish();
  }
};

class ToggleClipKind : public Kind<ToggleClip> {
 public:
  using Kind::Kind;
  void init() override {
    auto click = [this] {
      sound(d_.clickSound);
      setFlag(d_.flag, !flag(d_.flag));
      play();
    };
    onFrame(1, [this, click] {
      stop();
      listenClick("mc", click);
      if (flag(d_.flag)) gotoAndStop(d_.openFrame);
    });
    onFrame(d_.openFrame, [this, click] {
      stop();
      if (find("mc")) listenClick("mc", click);
      reward();
    });
    finish();
  }
};

class PageClipKind : public Kind<PageClip> {
 public:
  using Kind::Kind;
  void init() override {
    auto turn = [this] { nextFrame(); };
    for (int f = 1; f < d_.wrapFrame; ++f) {
      onFrame(f, [this, f, turn] {
        stop();
        if (find("mc")) listenClick("mc", turn);
        if (f == d_.clueFrame) setFlag(d_.clue, true);
      });
    }
    onFrame(d_.wrapFrame, [this] { gotoAndStop(1); });
    finish();
  }
};

class SwitchClipKind : public Kind<SwitchClip> {
 public:
  using Kind::Kind;
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUseAll();
      if (flag(d_.useFlag)) gotoAndStop(d_.firstFrame);
    });
    onFrame(d_.firstFrame, [this] {
      stop();
      listenClick("mc", [this] {
        setFlag(d_.flag, !flag(d_.flag));
        gotoAndStop(d_.secondFrame);
      });
      if (flag(d_.flag)) gotoAndStop(d_.secondFrame);
    });
    onFrame(d_.secondFrame, [this] {
      stop();
      listenClick("mc1", [this] {
        setFlag(d_.flag, !flag(d_.flag));
        gotoAndStop(d_.firstFrame);
      });
    });
    finish();
  }
};

class DoorCloseUpKind : public Kind<DoorCloseUp> {
 public:
  using Kind::Kind;
  void init() override {
    bool twoStep = !d_.secondKeyFlag.empty();
    onFrame(1, [this, twoStep] {
      stop();
      listenUse("hit");
      if (d_.hint) {
        tameHint(*this, *d_.hint);
        if (auto hit = find("hit"))
          listen(hit, PointerType::Up, [this] { playHint(*this, *d_.hint); });
      }
      if (flag(d_.keyFlag)) gotoAndStop(twoStep ? 2 : totalFrames());
    });
    if (twoStep) {
      onFrame(2, [this] {
        stop();
        listenUse("hit1");
        if (flag(d_.secondKeyFlag)) gotoAndStop(totalFrames());
      });
    }
    onFrame(0, [this] {
      stop();
      if (auto* s = scene()) s->gotoAndStop(d_.room);
    });
    finish();
  }
};

class ExitDoorKind : public Kind<ExitDoor> {
 public:
  using Kind::Kind;
  void init() override {
    bool twoStep = !d_.secondKeyFlag.empty();
    onFrame(1, [this, twoStep] {
      stop();
      if (!flag(d_.keyFlag)) return;
      if (twoStep)
        gotoAndStop(2);
      else if (flag(d_.doorFlag))
        gotoAndStop(totalFrames());
      else
        gotoAndPlay(2);
    });
    if (twoStep) {
      onFrame(2, [this] {
        stop();
        if (!flag(d_.secondKeyFlag)) return;
        if (flag(d_.doorFlag))
          gotoAndStop(totalFrames());
        else
          gotoAndPlay(3);
      });
    }
    onFrame(0, [this] {
      stop();
      setFlag(d_.doorFlag, true);
      listenDoorway(d_.doorway);
    });
    finish();
  }
};

// ---- locks ------------------------------------------------------------------------------

template <class Def>
class Lock : public Kind<Def> {
 public:
  using Kind<Def>::Kind;

 protected:
  bool cluesSeen() const { return this->allFlags(this->d_.clues); }
  // Solved: handlers off, flag set, items removed, then the reward after 300 ms.
  void solve(const std::string& solvedFlag, const std::vector<int>& removes, const Then& then) {
    this->unlistenAll();
    this->setFlag(solvedFlag, true);
    if (auto* s = this->scene())
      for (int id : removes) s->visiblefalse(id);
    this->later(kSolveDelayMs, [this, then] { this->move(then); });
  }
};

class DialLockKind : public Lock<DialLock> {
 public:
  using Lock::Lock;
  void init() override {
    onFrame(1, [this] {
      stop();
      displays_ = numbered('N');
      for (auto& d : displays_) holdStill(d, 1);
      if (flag(d_.solvedFlag)) {
        gotoAndStop(totalFrames());
        return;
      }
      if (displays_.size() != d_.targets.size())
        std::cerr << "twentyrooms: dial lock " << className << " has " << displays_.size()
                  << " displays for " << d_.targets.size() << " targets\n";
      if (d_.stepButtons) {
        for (auto& b : numbered('b')) {
          int n = buttonValue(b->name);
          listenClick(b->name, [this, n] { step(n); });
        }
      } else {
        for (auto& d : displays_) {
          int n = buttonValue(d->name);
          listenClick(d->name, [this, n] {
            sound("but2");
            step(n);
          });
        }
      }
    });
    onFrame(0, [this] {
      stop();
      reward();
    });
    finish();
  }

 private:
  std::vector<ObjectPtr> displays_;
  void step(int n) {
    for (auto& d : displays_) {
      if (buttonValue(d->name) != n) continue;
      if (auto* c = d->asClip()) c->gotoAndStop(c->currentFrame() + 1);  // no wrap at the end
    }
    bool onTargets = displays_.size() == d_.targets.size() && !displays_.empty();
    for (size_t i = 0; i < displays_.size() && onTargets; ++i) {
      auto* c = displays_[i]->asClip();
      onTargets = c && c->currentFrame() == d_.targets[i];
    }
    if (onTargets && cluesSeen()) solve(d_.solvedFlag, d_.removes, d_.then);
  }
};

class SequenceLockKind : public Lock<SequenceLock> {
 public:
  using Lock::Lock;
  void init() override {
    onFrame(1, [this] {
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
      reward();
    });
    finish();
  }

 private:
  size_t count_ = 0;
  void press(int v) {
    sound("but2");
    if (sequencePress(count_, d_.code, v) && cluesSeen()) solve(d_.solvedFlag, d_.removes, d_.then);
  }
};

class KeypadLockKind : public Lock<KeypadLock> {
 public:
  using Lock::Lock;
  void init() override {
    onFrame(1, [this] {
      stop();
      entry_.clear(*this);
      if (flag(d_.solvedFlag)) {
        gotoAndStop(totalFrames());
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
        if (entry_.complete(d_.code) && cluesSeen()) solve(d_.solvedFlag, d_.removes, d_.then);
      });
    });
    onFrame(0, [this] {
      stop();
      reward();
    });
    finish();
  }

 private:
  KeypadEntry entry_;
  void digit(int v) {
    sound("but2");
    entry_.digit(*this, d_.code, v);
  }
};

class SetLockKind : public Lock<SetLock> {
 public:
  using Lock::Lock;
  void init() override {
    int lockFrame = d_.useFlag.empty() ? 1 : d_.lockFrame;
    if (!d_.useFlag.empty()) {
      onFrame(1, [this, lockFrame] {
        stop();
        listenUseAll();
        if (flag(d_.useFlag)) gotoAndStop(lockFrame);
      });
    }
    onFrame(lockFrame, [this] {
      stop();
      entered_.clear();
      if (flag(d_.solvedFlag)) {
        gotoAndStop(totalFrames());
        return;
      }
      listenButtons('N', [this](int v) { press(v); });
    });
    onFrame(0, [this] {
      stop();
      reward();
    });
    finish();
  }

 private:
  std::vector<int> entered_;
  void press(int v) {
    bool inSet = std::find(d_.set.begin(), d_.set.end(), v) != d_.set.end();
    bool again = std::find(entered_.begin(), entered_.end(), v) != entered_.end();
    if (inSet && !again)
      entered_.push_back(v);
    else
      entered_.clear();
    if (entered_.size() == d_.set.size() && cluesSeen()) solve(d_.solvedFlag, {}, d_.then);
  }
};

class SwapPuzzleKind : public Lock<SwapPuzzle> {
 public:
  using Lock::Lock;
  void init() override {
    onFrame(1, [this] {
      stop();
      board_.picked = 0;
      if (flag(d_.flag)) {
        gotoAndStop(d_.then.frame);
        return;
      }
      board_.tiles = numbered('N');
      board_.place.assign(board_.tiles.size() + 1, 0);
      for (size_t i = 0; i < board_.tiles.size(); ++i) {
        int n = buttonValue(board_.tiles[i]->name);
        if (n >= 1 && size_t(n) <= board_.place.size() - 1)
          board_.place[size_t(n)] = size_t(n - 1) < d_.start.size() ? d_.start[size_t(n - 1)] : n;
        holdStill(board_.tiles[i], 1);
        listenClick(board_.tiles[i]->name, [this, n] { click(n); });
      }
    });
    if (d_.then.frame != 1) {
      onFrame(0, [this] {
        stop();
        reward();
      });
    }
    finish();
  }

 private:
  TileSwap board_;
  void click(int n) {
    sound(d_.sound);
    board_.tap(n);
    bool home = !board_.tiles.empty() && board_.allHome();
    if (home && cluesSeen()) solve(d_.flag, {}, d_.then);
  }
};

class PartsHolderKind : public Kind<PartsHolder> {
 public:
  using Kind::Kind;
  void init() override {
    onFrame(d_.onFrame, [this] {
      stop();
      listenUseAll();
      bool all = !d_.parts.empty();
      for (auto& p : d_.parts) {
        bool placed = flag(p.flag);
        all = all && placed;
        auto part = find(p.child);
        if (!part) continue;
        if (d_.show == PartShow::Frame2) holdStill(part, placed ? 2 : 1);
        if (placed && d_.show == PartShow::Visible) part->visible = true;
        if (placed && d_.show == PartShow::Opaque) part->alpha = 1;
      }
      bool complete = d_.combinedFlag.empty() ? all : flag(d_.combinedFlag);
      if (complete) move(Then{Then::GoTo, d_.then.frame});
    });
    if (d_.then.frame != d_.onFrame) {
      onFrame(0, [this] {
        stop();
        reward();
      });
    }
    finish();
  }
};

// ---- binding ----------------------------------------------------------------------------

std::vector<std::string>& problems() {
  static std::vector<std::string> p;
  return p;
}

std::vector<std::string> flagsOf(const KindDef& k) {
  std::vector<std::string> out;
  auto add = [&](const std::string& f) {
    if (!f.empty()) out.push_back(f);
  };
  std::visit(
      [&](const auto& d) {
        using D = std::decay_t<decltype(d)>;
        if constexpr (requires { d.flag; }) add(d.flag);
        if constexpr (requires { d.useFlag; }) add(d.useFlag);
        if constexpr (requires { d.keyFlag; }) add(d.keyFlag);
        if constexpr (requires { d.secondKeyFlag; }) add(d.secondKeyFlag);
        if constexpr (requires { d.doorFlag; }) add(d.doorFlag);
        if constexpr (requires { d.solvedFlag; }) add(d.solvedFlag);
        if constexpr (requires { d.combinedFlag; }) add(d.combinedFlag);
        if constexpr (requires { d.clue; }) add(d.clue);
        if constexpr (requires { d.clues; })
          for (auto& c : d.clues) add(c);
        if constexpr (requires { d.pickup; }) add(d.pickup.flag);
        if constexpr (requires { d.hint; })
          if (d.hint) add(d.hint->unlessFlag);
        if constexpr (std::is_same_v<D, PartsHolder>)
          for (auto& p : d.parts) add(p.flag);
        if constexpr (std::is_same_v<D, FlagFrame>)
          for (auto& p : d.pickups) add(p.flag);
      },
      k);
  return out;
}

Library::Factory factoryOf(const KindDef& k) {
  return kindFactory<PickupSpotClip, DropTargetClip, FlagFrameClip, ClueClipKind, ToggleClipKind,
                     PageClipKind, SwitchClipKind, DoorCloseUpKind, ExitDoorKind, DialLockKind,
                     SequenceLockKind, KeypadLockKind, SetLockKind, SwapPuzzleKind,
                     PartsHolderKind>(k);
}

}  // namespace

ClipExpect expectOf(const KindDef& k) {
  ClipExpect ex;
  auto child = [&](const std::string& n, int minFrames = 0) {
    ex.children.push_back(ChildExpect{n, minFrames});
  };
  std::visit(
      [&](const auto& d) {
        using D = std::decay_t<decltype(d)>;
        if constexpr (requires { d.pickup; })
          if (d.pickup.item > 0) child(d.pickup.child);
        if constexpr (requires { d.hint; })
          if (d.hint) child(d.hint->clip, 2);
        if constexpr (std::is_same_v<D, PickupSpot>) {
          child(d.child);
        } else if constexpr (std::is_same_v<D, FlagFrame>) {
          for (auto& p : d.pickups) child(p.child);
          ex.minFrames = 2;
        } else if constexpr (std::is_same_v<D, DropTarget>) {
          child("hit");
          ex.minFrames = lastCueFrame(d.cues, 2);
        } else if constexpr (std::is_same_v<D, ClueClip>) {
          child("hit");
          ex.minFrames = lastCueFrame(d.cues, std::max(2, d.clueFrame));
        } else if constexpr (std::is_same_v<D, ToggleClip>) {
          child("mc");
          ex.minFrames = lastCueFrame(d.cues, d.openFrame);
        } else if constexpr (std::is_same_v<D, PageClip>) {
          child("mc");
          ex.minFrames = d.wrapFrame;
        } else if constexpr (std::is_same_v<D, SwitchClip>) {
          child("hit");
          child("mc");
          child("mc1");
          ex.minFrames = lastCueFrame(d.cues, std::max(d.firstFrame, d.secondFrame));
        } else if constexpr (std::is_same_v<D, DoorCloseUp>) {
          child("hit");
          if (!d.secondKeyFlag.empty()) child("hit1");
          ex.minFrames = lastCueFrame(d.cues, d.secondKeyFlag.empty() ? 2 : 3);
        } else if constexpr (std::is_same_v<D, ExitDoor>) {
          child(d.doorway);
          ex.minFrames = lastCueFrame(d.cues, d.secondKeyFlag.empty() ? 2 : 3);
        } else if constexpr (std::is_same_v<D, DialLock>) {
          for (size_t i = 0; i < d.targets.size(); ++i) {
            child("N" + std::to_string(i + 1), d.targets[i]);
            if (d.stepButtons) child("b" + std::to_string(i + 1));
          }
          ex.minFrames = lastCueFrame(d.cues, d.then.frame);
        } else if constexpr (std::is_same_v<D, SequenceLock>) {
          std::set<int> vals(d.code.begin(), d.code.end());
          for (int v : vals) child("N" + std::to_string(v));
          ex.minFrames = lastCueFrame(d.cues, d.then.frame);
        } else if constexpr (std::is_same_v<D, KeypadLock>) {
          for (int v = 0; v <= 9; ++v) child("N" + std::to_string(v));
          child("C");
          child("E");
          child("txt");
          ex.minFrames = lastCueFrame(d.cues, d.then.frame);
        } else if constexpr (std::is_same_v<D, SetLock>) {
          if (!d.useFlag.empty()) child("hit");
          for (int v : d.set) child("N" + std::to_string(v));
          ex.minFrames = lastCueFrame(d.cues, d.then.frame);
        } else if constexpr (std::is_same_v<D, SwapPuzzle>) {
          for (size_t i = 0; i < d.start.size(); ++i) child("N" + std::to_string(i + 1));
          ex.minFrames = lastCueFrame(d.cues, d.then.frame);
        } else if constexpr (std::is_same_v<D, PartsHolder>) {
          // Its drop area is `hit`, or `hit1`, `hit2`... where each part has its own.
          for (auto& p : d.parts) child(p.child, d.show == PartShow::Frame2 ? 2 : 0);
          ex.minFrames = lastCueFrame(d.cues, std::max(d.onFrame, d.then.frame));
        }
      },
      k);
  return ex;
}

void bindClips(Library& lib, const StateClass& state, const ClipTable& table) {
  std::set<std::string> seen;
  for (auto& e : table) {
    if (!seen.insert(e.className).second)
      reportKindProblem(problems(), "clip '" + e.className + "': bound twice in one table");
    checkKindFlags(e.className, flagsOf(e.kind), state, problems());
    lib.bind(e.className, factoryOf(e.kind), expectOf(e.kind));
  }
}

std::vector<std::string> kindProblems() {
  return problems();
}

}  // namespace tr
