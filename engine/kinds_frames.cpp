// The clip that does what its Frames say: the steps every kind is made of, each written once.
#include <algorithm>
#include <iostream>
#include <map>

#include "engine/kind_support.hpp"
#include "engine/kinds.hpp"
#include "engine/scene_clip.hpp"

namespace tr {

namespace {

// Does nothing unless the holding clip is on frame 1, and nothing once unlessFlag is set. Play
// starts at frame 2 because frame 1 is the rest frame, where tameHint's script would stop the clip
// at once. A missing child, or one that is not a clip, is ignored.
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
  // A clip whose class is bound in its library keeps its own frame scripts; only an unbound one
  // gets the stop and the return added here. Both kinds are still sent to frame 1 below.
  if (!c->library() || !c->library()->isBound(c->className)) {
    int last = c->totalFrames();
    c->addFrameScript(1, [c] { c->stop(); });
    // In a one-frame clip the last frame is frame 1 itself, so the stop alone is enough.
    if (last > 1) c->addFrameScript(last, [c] { c->gotoAndStop(1); });
  }
  c->gotoAndStop(1);
  c->stop();
}

// Compares by position: targets {3, 1} need displays[0] on frame 3 and displays[1] on frame 1. No
// displays, a different number of targets or a display that is not a clip all give false, so such
// a lock cannot open.
bool onTargets(const std::vector<ObjectPtr>& displays, const std::vector<int>& targets) {
  bool on = !displays.empty() && displays.size() == targets.size();
  for (size_t i = 0; i < displays.size() && on; ++i) {
    auto* c = displays[i]->asClip();
    on = c && c->currentFrame() == targets[i];
  }
  return on;
}

}  // namespace

// What a lock counts while its frame is shown; it starts again each time.
struct FramesClip::LockState {
  std::vector<ObjectPtr> displays{};
  // Progress through a sequence code, handed to sequencePress on each press.
  size_t count = 0;
  KeypadEntry entry{};
  std::vector<int> code{};
  TileSwap board{};
  // The distinct right values pressed so far in a combination, in the order of pressing.
  std::vector<int> entered{};
  EntryMarks marks{};
  size_t presses = 0;  // presses of the entry the marks show
};

// Groups the frame entries by the real frame they land on and installs one script per frame. Zero
// or less means the last frame, and numbers past the end are clamped: in a clip of 5 frames both 0
// and 9 land on 5. Entries that share a frame run in table order. The scripts hold pointers into
// frames_, so that table must not be changed or moved afterwards.
void FramesClip::init() {
  int last = totalFrames();
  std::map<int, std::vector<const FrameStep*>> at;
  for (auto& f : frames_.frames) {
    if (f.frame == kEveryFrame)
      for (int i = 1; i <= last; ++i) at[i].push_back(&f);
    else
      at[f.frame <= 0 ? last : std::min(f.frame, last)].push_back(&f);
  }
  for (auto& entry : at) {
    onFrame(entry.first, [this, steps = entry.second] {
      // Cleared on entry; run() sets it when a skip or a finished set of parts sends the clip
      // elsewhere, and the steps left over for this frame are then dropped.
      left_ = false;
      dropMarks();  // a frame shows the dots of its own lock only
      for (auto* f : steps) {
        // Stopping comes before the steps, so that a step which sets the clip playing is not
        // undone.
        if (!f->plays) stop();
        for (auto& s : f->steps) {
          run(s);
          if (left_) return;
        }
      }
    });
  }
  setCues(frames_.cues);
  installScripts();
}

// A frame of zero or less means the last one. Stay, On, Next and View ignore the frame number, and
// Next on the last frame does nothing.
void FramesClip::go(const Go& g) {
  int f = g.frame <= 0 ? totalFrames() : g.frame;
  switch (g.how) {
    case Go::Stay:
      break;
    case Go::Stop:
      gotoAndStop(f);
      break;
    case Go::Play:
      gotoAndPlay(f);
      break;
    case Go::On:
      play();
      break;
    case Go::Next:
      if (currentFrame() < totalFrames()) nextFrame();
      break;
    case Go::View:
      if (!g.view.empty()) showView(g.view);
      break;
  }
}

// Listeners go first so that no further press reaches the lock during the delay. The flag is
// stored at once, and before the group test, because it may be the last one the group waits for.
// Only the move waits for kSolveDelayMs, with its own copy of the Go.
void FramesClip::solve(const Solve& s) {
  unlistenAll();
  setFlag(s.flag, true);
  if (!s.group.empty() && allFlags(s.group)) setFlag(s.groupClue, true);
  if (auto* sc = scene())
    for (int id : s.removes) sc->visiblefalse(id);
  later(kSolveDelayMs, [this, g = s.go] {
    dropMarks();  // the entry is over: the dots would lie over what the lock opens to
    go(g);
  });
}

// Does nothing before the clip's first lock. lock_ is not reset here: it stays until the next lock
// replaces it, so repeated calls must do no harm.
void FramesClip::dropMarks() {
  if (!lock_) return;
  lock_->marks.build(*this, {}, 0);
  // and the stop bars under dials at their end
  for (auto& d : lock_->displays)
    if (auto* holder = d ? d->parent() : nullptr)
      if (auto bar = holder->child("end_" + d->name)) bar->removeFromParent();
}

// Carries out one step by its type. Several listeners keep the address of their step rather than a
// copy, so the steps must stay in place in frames_ while those listeners exist. A return inside
// the lambda ends this step only; the frame script goes on to the next unless left_ is set.
void FramesClip::run(const step::Any& any) {
  std::visit(
      [this](const auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, step::Use>) {
          if (s.child.empty() || s.child == "hit*")
            listenUseAll();
          else
            listenUse(s.child);
        } else if constexpr (std::is_same_v<S, Hint>) {
          tameHint(*this, s);
          if (auto hit = find("hit"))
            listen(hit, PointerType::Up, [this, h = &s] { playHint(*this, *h); });
        } else if constexpr (std::is_same_v<S, step::Skip>) {
          // An empty unless list blocks nothing; a filled one blocks only when all its flags are
          // set.
          if (allFlags(s.when) && (s.unless.empty() || !allFlags(s.unless))) {
            go(s.go);
            // Set after go(), so that it holds even if the new frame's script runs inside that
            // call and clears it.
            left_ = true;
          }
        } else if constexpr (std::is_same_v<S, step::Click>) {
          // The flags are tested when the frame is entered, not at the click: one set later counts
          // from the next entry.
          if (!allFlags(s.when) || !find(s.child)) return;
          listenClick(s.child, [this, c = &s] {
            sound(c->sound);
            if (!c->flag.empty()) setFlag(c->flag, c->flip ? !flag(c->flag) : true);
            go(c->go);
          });
        } else if constexpr (std::is_same_v<S, step::Take>) {
          const Pickup& p = s.pickup;
          auto obj = find(p.child);
          auto shown = s.holder.empty() ? obj : find(s.holder);
          // Already taken: the picture is hidden and the clip moves on, so coming back to the
          // frame does not offer the item again.
          if (flag(p.flag)) {
            if (shown) shown->visible = false;
            go(s.after);
            return;
          }
          // With no item the step only does the flag test above; there is nothing to pick up.
          if (p.item <= 0) return;
          if (!obj || !shown) {
            std::cerr << "twentyrooms: clip " << className << " has no pickup '" << p.child
                      << "' on frame " << currentFrame() << "\n";
            return;
          }
          obj->handCursor = true;
          // Weak pointers keep the listeners from holding the display objects alive; a click after
          // the object is gone finds null and does nothing.
          std::weak_ptr<DisplayObject> wobj = obj;
          listen(obj, PointerType::Down, [wobj] { showPressed(wobj.lock()); });
          std::weak_ptr<DisplayObject> wshown = shown;
          listen(obj, PointerType::Click, [this, wshown, t = &s, name = obj->name] {
            auto o = wshown.lock();
            if (!o || !o->visible) return;
            sound("itemcollect");
            if (auto* sc = scene()) sc->clickFunction(t->pickup.item, t->pickup.flag);
            o->visible = false;
            unlisten(name);
            go(t->after);
          });
        } else if constexpr (std::is_same_v<S, step::Sets>) {
          if (allFlags(s.when)) setFlag(s.flag, true);
        } else if constexpr (std::is_same_v<S, step::Doorway>) {
          listenDoorway(s.child);
        } else if constexpr (std::is_same_v<S, step::Parts>) {
          // Starts false for an empty list, so a step without parts can complete only through its
          // combined flag. When that flag is named it decides alone, whatever the part flags say.
          bool all = !s.parts.empty();
          for (auto& p : s.parts) {
            bool placed = flag(p.flag);
            all = all && placed;
            auto part = find(p.child);
            // The flag has been counted by now, so a part without a picture still matters for
            // completion.
            if (!part) continue;
            if (s.show == PartShow::Frame2) holdStill(part, placed ? 2 : 1);
            // A part not yet placed keeps the look it has in the art unless hideOthers is set;
            // Frame2 parts are set either way.
            if (s.show == PartShow::Visible && (placed || s.hideOthers)) part->visible = placed;
            if (s.show == PartShow::Opaque && (placed || s.hideOthers))
              part->alpha = placed ? 1.0 : 0.0;
          }
          bool complete = s.combined.empty() ? all : flag(s.combined);
          if (complete && s.whenAll.how != Go::Stay) {
            go(s.whenAll);
            left_ = true;
          }
        } else if constexpr (std::is_same_v<S, step::Remove>) {
          if (!allFlags(s.when)) return;
          if (auto* sc = scene())
            for (int id : s.items)
              if (id > 0) sc->visiblefalse(id);
        } else if constexpr (std::is_same_v<S, step::Hold>) {
          for (auto& b : numbered(s.letter)) holdStill(b, 1);
        } else if constexpr (std::is_same_v<S, step::Dial>) {
          dial(s);
        } else if constexpr (std::is_same_v<S, step::Sequence>) {
          sequence(s);
        } else if constexpr (std::is_same_v<S, step::Keypad>) {
          keypad(s);
        } else if constexpr (std::is_same_v<S, step::Combination>) {
          combination(s);
        } else if constexpr (std::is_same_v<S, step::Swap>) {
          swap(s);
        } else if constexpr (std::is_same_v<S, step::Own>) {
          own(s.id);
        }
      },
      any);
}

// ---- the locks: a click that moves a display one frame on, a sequence, a keypad entry, a set
// of buttons, a two-tap swap -------------------------------------------------------------

namespace {
// The area that a lock's buttons (or displays) take, in the lock's coordinates.
Rect buttonsArea(const std::vector<ObjectPtr>& buttons) {
  Rect r{};
  for (auto& b : buttons) r = unite(r, areaInParent(*b));
  return r;
}
}  // namespace

// Entering the frame puts the dials back on frame 1 with fresh state. The press handler refers to
// the step itself, which must outlive the listeners.
void FramesClip::dial(const step::Dial& d) {
  lock_ = std::make_shared<LockState>();
  lock_->displays = numbered('N');
  for (auto& n : lock_->displays) holdStill(n, 1);
  if (lock_->displays.size() != d.targets.size())
    std::cerr << "twentyrooms: dial lock " << className << " has " << lock_->displays.size()
              << " displays for " << d.targets.size() << " targets\n";
  for (auto& n : lock_->displays) markDialEnd(n);
  auto press = [this, &d](int n) {
    sound(d.sound);
    for (auto& o : lock_->displays) {
      auto* c = o->asClip();
      if (!c || buttonValue(o->name) != n) continue;
      if (c->currentFrame() == c->totalFrames())  // a display on its last frame stays there
        flashRefused(*this, areaInParent(*o));
      c->gotoAndStop(c->currentFrame() + 1);
      markDialEnd(o);
    }
    // Without an enter button each press is tested, so the lock opens as soon as the last dial
    // reaches its target. With one, only the enter click tests.
    if (d.enter.empty() && onTargets(lock_->displays, d.targets) && allFlags(d.solve.clues))
      solve(d.solve);
  };
  // With a button letter, the button of value 2 turns the display numbered 2. Without one, each
  // display is its own button.
  if (d.buttons) {
    listenButtons(d.buttons, press);
  } else {
    for (auto& o : lock_->displays) {
      int n = buttonValue(o->name);
      listenClick(o->name, [press, n] { press(n); });
    }
  }
  if (!d.enter.empty()) {
    holdStill(child(d.enter), 1);
    listenClick(d.enter, [this, &d] {
      if (onTargets(lock_->displays, d.targets) && allFlags(d.solve.clues))
        solve(d.solve);
      else  // the dials stay where they are: turning them on is the next try
        flashRefused(*this, buttonsArea(lock_->displays));
    });
  }
}

void FramesClip::sequence(const step::Sequence& q) {
  lock_ = std::make_shared<LockState>();
  // The buttons show nothing of what was pressed: dots count the presses of an entry as long
  // as the code, and a full entry that does not open the lock flashes and starts again.
  lock_->marks.build(*this, buttonsArea(numbered('N')), q.code.size());
  listenButtons('N', [this, &q](int v) {
    sound("but2");
    // sequencePress stands first so that it sees each press even while clues are missing. A right
    // code without the clues does not open, and countPress treats it as any other press.
    bool open = sequencePress(lock_->count, q.code, v) && allFlags(q.solve.clues);
    countPress(open, q.code.size());
    if (open) solve(q.solve);
  });
}

void FramesClip::keypad(const step::Keypad& k) {
  lock_ = std::make_shared<LockState>();
  // codeOf, when given, wins over the fixed code and is asked once per entry to the frame.
  lock_->code = k.codeOf ? k.codeOf() : k.code;
  lock_->entry.clear(*this);
  listenButtons('N', [this](int v) {
    sound("but2");
    lock_->entry.digit(*this, lock_->code, v);
  });
  holdStill(child("C"), 1);
  holdStill(child("E"), 1);
  listenClick("C", [this] {
    sound("but2");
    lock_->entry.clear(*this);
  });
  listenClick("E", [this, &k] {
    sound("but2");
    // A right code without its clues is refused just like a wrong one. On success the return skips
    // the clearing below, so the digits stay in sight.
    if (lock_->entry.complete(lock_->code) && allFlags(k.solve.clues)) {
      solve(k.solve);
      return;
    }
    // Refused: the entry flashes and empties, so the next try starts clean in sight.
    auto txt = child("txt");
    // The flash covers the entry text when there is some; with an empty or missing text field it
    // covers the buttons instead.
    Rect r = txt ? areaInParent(*txt) : Rect{};
    if (auto t = std::dynamic_pointer_cast<TextField>(txt); t && !t->text.empty()) {
      flashRefused(*this, r);
    } else {
      flashRefused(*this, buttonsArea(numbered('N')));
    }
    lock_->entry.clear(*this);
  });
}

void FramesClip::combination(const step::Combination& c) {
  lock_ = std::make_shared<LockState>();
  // Silent buttons and no display: the dots count the presses as for a sequence.
  lock_->marks.build(*this, buttonsArea(numbered('N')), c.set.size());
  listenButtons('N', [this, &c](int v) {
    auto& in = lock_->entered;
    // Order does not matter, but a wrong or repeated value empties the entry: for the set {2, 5,
    // 7}, pressing 5, 2, 7 opens, while 5, 2, 5 starts over. Because the values kept are distinct
    // members of the set, comparing sizes is enough, provided the set itself holds no value twice.
    bool inSet = std::find(c.set.begin(), c.set.end(), v) != c.set.end();
    if (inSet && std::find(in.begin(), in.end(), v) == in.end())
      in.push_back(v);
    else
      in.clear();
    bool open = in.size() == c.set.size() && allFlags(c.solve.clues);
    countPress(open, c.set.size());
    if (open) solve(c.solve);
  });
}

void FramesClip::countPress(bool opens, size_t length) {
  auto& st = *lock_;
  // An opening press fills all the dots, since the count may lag behind the lock. With the set {2,
  // 5, 7}, pressing 1, 5, 2 makes three presses, which flash and reset the dots; 7 then opens the
  // lock on what would be dot 1.
  st.presses = opens ? length : st.presses + 1;
  st.marks.show(st.presses);
  if (!opens && st.presses >= length) {
    flashRefused(*this, st.marks.area());
    st.presses = 0;
    st.marks.show(0);
  }
}

void FramesClip::swap(const step::Swap& w) {
  lock_ = std::make_shared<LockState>();
  auto& b = lock_->board;
  b.tiles = numbered('N');
  // Indexed by tile number from 1, so slot 0 is unused. A start of {3, 1, 2} gives place[1] = 3,
  // place[2] = 1 and place[3] = 2; a tile beyond the end of start gets its own number.
  b.place.assign(b.tiles.size() + 1, 0);
  for (auto& t : b.tiles) {
    int n = buttonValue(t->name);
    // A tile numbered outside 1 to the tile count has no slot in place, so it is left without a
    // click.
    if (n < 1 || size_t(n) >= b.place.size()) continue;
    b.place[size_t(n)] = size_t(n - 1) < w.start.size() ? w.start[size_t(n - 1)] : n;
    holdStill(t, 1);
    listenClick(t->name, [this, &w, n] {
      sound(w.sound);
      lock_->board.tap(n);
      if (lock_->board.allHome() && allFlags(w.solve.clues)) solve(w.solve);
    });
  }
}

}  // namespace tr
