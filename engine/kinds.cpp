// The generic clip kinds: hotspots (pickup spots, drop targets, clues, covers, switches, doors)
// and puzzle locks, each told as the Frames of its plain instance struct; the KindClip helpers
// and the binding of every table.
#include "engine/kinds.hpp"

#include <algorithm>
#include <iostream>
#include <set>

#include "engine/kind_support.hpp"
#include "engine/scene_clip.hpp"
#include "platform/platform.hpp"

namespace tr {

// Reads digits from the second character on and stops at the first other character, so "N7" gives
// 7, "b12" gives 12 and "N3a" gives 3. The loop ends before index 10, so at most nine digits are
// read and the sum stays below 1,000,000,000, within a 32-bit int.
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
// Stricter than buttonValue: the whole tail must be digits, so "N3a" is no button although
// buttonValue would read 3 from it. The size test is needed because all_of is true for an empty
// tail, which would let a bare "N" through.
bool isNumbered(const std::string& name, char letter) {
  if (name.size() < 2 || name[0] != letter) return false;
  return std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

// ---- KindClip ---------------------------------------------------------------------------

SceneClip* KindClip::scene() const {
  return sceneOf(this);
}

// An empty name reads as false, as does any name while the clip has no scene. Kinds rely on this
// for the flags they leave unset.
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

// Looks the child up on the frame now shown, so a child that exists on other frames alone is
// reported here as missing.
bool KindClip::listen(const std::string& child, PointerType type, std::function<void()> fn) {
  auto obj = find(child);
  if (!obj) {
    std::cerr << "twentyrooms: clip " << className << " has no child '" << child << "' on frame "
              << currentFrame() << "\n";
    return false;
  }
  return listen(obj, type, std::move(fn));
}

// The clip must already be owned by a shared_ptr, or shared_from_this throws; so this cannot be
// called from a constructor. The listener holds the clip weakly, because the child keeps the
// listener and the clip keeps the child. Locking it also keeps the clip alive while fn runs, which
// matters for handlers that capture a plain `this`, as listenUse does.
bool KindClip::listen(const ObjectPtr& obj, PointerType type, std::function<void()> fn) {
  if (!obj) return false;
  std::weak_ptr<Clip> weak = std::static_pointer_cast<Clip>(shared_from_this());
  ListenerId id = obj->addEventListener(type, [weak, fn = std::move(fn)](PointerEvent&) {
    auto self = std::static_pointer_cast<KindClip>(weak.lock());
    if (!self) return;
    if (auto* s = self->scene(); s && s->tornDown()) return;
    fn();
  });
  // The name is stored beside the weak pointer so that unlisten can match an entry by name even
  // after the child is gone.
  listening_.push_back({obj, obj->name, type, id});
  return true;
}

// Removes every listener recorded under the name, whatever its type: for a child bound by
// listenClick both the press look and the click go.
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

// `obj` must not be null: an entry whose child is gone locks to null and would count as a match.
bool KindClip::listening(const ObjectPtr& obj, PointerType type) const {
  return std::any_of(listening_.begin(), listening_.end(),
                     [&](const Listening& l) { return l.obj.lock() == obj && l.type == type; });
}

// A child already bound for releases counts as success, so a step and a later listenUseAll may
// both name it without running upfun twice. Unlike listen, a missing child gives false with no
// message.
bool KindClip::listenUse(const std::string& child) {
  auto obj = find(child);
  if (!obj || listening(obj, PointerType::Up)) return obj != nullptr;
  std::string name = child;
  // The scene gets the child's name, which tells it whether the release was on "hit", "hit1" or
  // another target.
  bool ok = listen(obj, PointerType::Up, [this, name] {
    if (auto* s = scene()) s->upfun(name);
  });
  return ok;
}

std::vector<ObjectPtr> KindClip::numbered(char letter) const {
  std::vector<ObjectPtr> out;
  for (auto& c : children())
    if (isNumbered(c->name, letter)) out.push_back(c);
  // Sorted by value, not by text, so "N10" comes after "N2". Names with equal values, such as "N3"
  // and "N03", keep their child order.
  std::stable_sort(out.begin(), out.end(), [](const ObjectPtr& a, const ObjectPtr& b) {
    return buttonValue(a->name) < buttonValue(b->name);
  });
  return out;
}

// The checks are made when the delay ends: if the clip has left the stage by then, fn is dropped,
// not put off until it returns.
TimerId KindClip::later(double ms, std::function<void()> fn) {
  std::weak_ptr<Clip> weak = std::static_pointer_cast<Clip>(shared_from_this());
  return pf().scheduler.setTimeout(ms, [weak, fn = std::move(fn)] {
    auto self = std::static_pointer_cast<KindClip>(weak.lock());
    if (!self || !self->onStage()) return;
    if (auto* s = self->scene(); s && s->tornDown()) return;
    fn();
  });
}

// installScripts copies what is collected here, so a script added after that call does not run.
void KindClip::onFrame(int frame, std::function<void()> fn) {
  scripts_[frame].push_back(std::move(fn));
}

// One binding rule for every kind: entering a frame first drops every handler the frame left
// had bound, then the frame binds its own. A child that spans several frames so gets the
// handler of the frame shown, never a stale one of an earlier frame.
void KindClip::installScripts() {
  int last = totalFrames();
  // Numbers of 0 or less mean the last frame, and numbers past the end are held to it. In a clip
  // of 5 frames, 0 and 9 both become 5 and 3 stays 3.
  auto at = [last](int f) { return f <= 0 ? last : std::min(f, last); };
  std::map<int, std::vector<std::function<void()>>> byFrame;
  // Scripts are gathered by ascending frame number as given, so in a clip of 5 frames those added
  // for frame 0 run before those added for frame 5.
  for (auto& [f, fns] : scripts_)
    for (auto& fn : fns) byFrame[at(f)].push_back(fn);
  std::map<int, Cues> cuesAt;
  for (auto& c : cues_) cuesAt[at(c.frame)].push_back(c);
  // Every frame gets a script, even one with no cues or steps, since handlers of the frame left
  // must be dropped there too.
  for (int f = 1; f <= last; ++f) {
    addFrameScript(f, [this, cues = cuesAt[f], fns = byFrame[f]] {
      unlistenAll();
      // Cues come before the frame's own scripts, because a script may send the clip to another
      // frame. Input::Keep leaves the input lock as it is and only plays the sound.
      for (auto& c : cues) {
        if (c.input == Input::Lock) lockInput();
        if (c.input == Input::Unlock) unlockInput();
        sound(c.sound);
      }
      for (auto& fn : fns) fn();
    });
  }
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
  // Every control answers its press at once, whatever its click then does.
  std::weak_ptr<DisplayObject> pressed = obj;
  // Held weakly, since this listener sits on the very object it points to and a strong pointer
  // would keep that object alive through itself.
  listen(obj, PointerType::Down, [pressed] { showPressed(pressed.lock()); });
  listen(obj, PointerType::Click, std::move(fn));
  return true;
}

void KindClip::listenUseAll() {
  for (auto& c : children())
    if (c->name.rfind("hit", 0) == 0) listenUse(c->name);
}

// The number is read from the name once, at binding, and is not the position in the list: with N2
// and N5 alone, the presses report 2 and 5.
void KindClip::listenButtons(char letter, std::function<void(int)> press) {
  for (auto& b : numbered(letter)) {
    holdStill(b, 1);
    int v = buttonValue(b->name);
    listenClick(b->name, [press, v] { press(v); });
  }
}

void KindClip::listenDoorway(const std::string& child) {
  // The shell hears that the exit is open as soon as the frame is shown, before any click.
  if (shellLink().exitOpen) shellLink().exitOpen();
  listenClick(child, [this, child] {
    // The handlers go before levup is called, so a second click on the doorway does not end the
    // level again.
    unlisten(child);
    if (shellLink().levup) shellLink().levup();
  });
}

// An empty list is true, which is what makes a Skip without conditions unconditional. A list that
// holds an empty name is false, because flag("") is false.
bool KindClip::allFlags(const std::vector<std::string>& flags) const {
  return std::all_of(flags.begin(), flags.end(), [this](const std::string& f) { return flag(f); });
}

void KindClip::showView(const std::string& label) {
  if (auto* s = scene()) s->gotoAndStop(label);
}

// Clips without a behaviour of their own would loop; the kinds hold their parts still.
void KindClip::holdStill(const ObjectPtr& obj, int frame) {
  // Null pointers and children that are not clips are passed over, so callers need not test what
  // they hold.
  auto* c = obj ? obj->asClip() : nullptr;
  if (!c) return;
  c->gotoAndStop(frame);
}

// ---- the engine's kinds, told as frames -------------------------------------------------

namespace {

using namespace step;

Frames framesOf(const PickupSpot& d) {
  return {{{1, {Take{Pickup(d.item, d.flag, d.child)}}}}};
}

// Frame 1 only decides: with the flag set it moves to the last frame, where the pickups are
// offered in table order and the clue is set last.
Frames framesOf(const FlagFrame& d) {
  FrameStep last{kLastFrame, {}};
  for (auto& p : d.pickups) last.steps.push_back(Take{p});
  last.steps.push_back(Sets{d.clue});
  return {{{1, {Skip{{d.flag}, GoTo(kLastFrame)}}}, last}};
}

// Frame 1 of a drop target with its hint, if it has one.
FrameStep target(const std::string& useFlag, const std::optional<Hint>& hint, int to,
                 const std::string& hit = "") {
  FrameStep f = awaitItem(useFlag, to, hit);
  // awaitItem gives {Use, Skip}, so position 1 puts the hint between them. It has to stand before
  // the Skip, because a Skip that applies ends the frame's steps. A change to the order in
  // awaitItem must be matched here.
  if (hint) f.steps.insert(f.steps.begin() + 1, *hint);
  return f;
}

// The last frame of a target that opened: the pickup and the clue.
FrameStep reward(const Pickup& pickup, const std::string& clue) {
  return {kLastFrame, {Take{pickup}, Sets{clue}}};
}

Frames framesOf(const DropTarget& d) {
  return {{target(d.useFlag, d.hint, kLastFrame), reward(d.pickup, d.clue)}, d.cues};
}

// A clueFrame of 0 or less stands for the last frame. The same number serves as the Skip's goal
// and as the frame that sets the clue, so the two cannot drift apart.
Frames framesOf(const ClueClip& d) {
  int clue = d.clueFrame > 0 ? d.clueFrame : kLastFrame;
  return {{awaitItem(d.useFlag, clue), {clue, {Sets{d.clue}}}}, d.cues};
}

// A click on either frame flips the flag and lets the clip run on from where it stands, so the
// opening and closing are seen. A later showing with the flag set goes from frame 1 straight to
// openFrame.
Frames framesOf(const ToggleClip& d) {
  return {
      {toggle(d.flag, d.openFrame, d.clickSound),
       {d.openFrame, {Click{.flag = d.flag, .sound = d.clickSound}, Take{d.pickup}, Sets{d.clue}}}},
      d.cues};
}

// With the defaults, frames 1, 2 and 3 each go one page on at a click, frame 3 also sets the clue,
// and frame 4 returns to 1 at once. A clueFrame outside 1 to wrapFrame - 1 matches no page, so no
// clue is set.
Frames framesOf(const PageClip& d) {
  Frames f;
  for (int p = 1; p < d.wrapFrame; ++p) {
    f.frames.push_back({p, {Click{.go = GoTo(p + 1)}}});
    if (p == d.clueFrame) f.frames.back().steps.push_back(Sets{d.clue});
  }
  f.frames.push_back({d.wrapFrame, {Skip{{}, GoTo(1)}}});
  return f;
}

// With the defaults, the item moves frame 1 to 3, a click on `mc` sets the flag and goes to 4, and
// a click on `mc1` clears it and goes back to 3. The flag has to change before the move: frame 3
// shown with it still set would send the clip back to 4.
Frames framesOf(const SwitchClip& d) {
  return {{awaitItem(d.useFlag, d.firstFrame),
           toggle(d.flag, d.secondFrame, "", GoTo(d.secondFrame), d.firstFrame),
           {d.secondFrame, {Click{.child = "mc1", .flag = d.flag, .go = GoTo(d.firstFrame)}}}},
          d.cues};
}

// With a second key the path is 1, 2, last: `hit` takes the first item and `hit1` the second, and
// the hint belongs to frame 1 alone. The last frame has no condition and sends the scene to the
// room each time it is reached.
Frames framesOf(const DoorCloseUp& d) {
  bool twoStep = !d.secondKeyFlag.empty();
  Frames f{{target(d.keyFlag, d.hint, twoStep ? 2 : kLastFrame, "hit")}, d.cues};
  if (twoStep) f.frames.push_back(awaitItem(d.secondKeyFlag, kLastFrame, "hit1", 2));
  f.frames.push_back({kLastFrame, {Skip{{}, ToView(d.room)}}});
  return f;
}

// The frame of an exit door that opens once `key` is set: at once to its last frame when the
// door is open already, else it plays its opening from frame `from`.
FrameStep opening(int frame, const std::string& key, const std::string& door, int from) {
  // The order of the two skips matters. The second holds whenever the first does, so if it came
  // first, a door already open would play its opening at every showing.
  return {frame, {Skip{{key, door}, GoTo(kLastFrame)}, Skip{{key}, PlayFrom(from)}}};
}

// A second key shifts everything by one frame: frame 1 then only passes on to 2, and the opening
// plays from 3 instead of 2.
Frames framesOf(const ExitDoor& d) {
  Frames f{{}, d.cues};
  if (d.secondKeyFlag.empty()) {
    f.frames.push_back(opening(1, d.keyFlag, d.doorFlag, 2));
  } else {
    f.frames.push_back({1, {Skip{{d.keyFlag}, GoTo(2)}}});
    f.frames.push_back(opening(2, d.secondKeyFlag, d.doorFlag, 3));
  }
  f.frames.push_back({kLastFrame, {Sets{d.doorFlag}, Doorway{d.doorway}}});
  return f;
}

// A lock on frame 1 that a showing once solved skips, its reward on the last frame.
template <class D>
Frames lockFrames(const D& d, step::Any lock, bool holdDisplays = false) {
  FrameStep first{1, {Skip{{d.solvedFlag}, GoTo(kLastFrame)}, std::move(lock)}};
  // Put before the Skip, since steps after a Skip that applies do not run and the displays would
  // be left looping.
  if (holdDisplays) first.steps.insert(first.steps.begin(), Hold{});
  return {{first, reward(d.pickup, d.clue)}, d.cues};
}

// Step buttons `b1`.. make the dial silent; otherwise the displays themselves are clicked and
// sound "but2".
Frames framesOf(const DialLock& d) {
  return lockFrames(d,
                    Dial{.targets = d.targets,
                         .buttons = d.stepButtons ? 'b' : '\0',
                         .sound = d.stepButtons ? "" : "but2",
                         .solve = {d.solvedFlag, d.clues, d.removes, d.then}},
                    true);
}

// Solve is filled by position: flag, clues, removes, go. Then converts to Go on the way, GoTo
// becoming Stop and PlayFrom becoming Play; a new field in Solve must not be put between these.
Frames framesOf(const SequenceLock& d) {
  return lockFrames(d, Sequence{d.code, {d.solvedFlag, d.clues, d.removes, d.then}});
}

Frames framesOf(const KeypadLock& d) {
  return lockFrames(d, Keypad{d.code, {d.solvedFlag, d.clues, d.removes, d.then}});
}

Frames framesOf(const SetLock& d) {
  // Without a useFlag there is no item to wait for, so the buttons stand on frame 1 and
  // d.lockFrame is ignored.
  int lockFrame = d.useFlag.empty() ? 1 : d.lockFrame;
  Frames f{{}, d.cues};
  if (!d.useFlag.empty()) f.frames.push_back(awaitItem(d.useFlag, lockFrame));
  // A solved lock with a useFlag is passed in two hops when shown again: frame 1 to lockFrame by
  // the use flag, then to the last frame by solvedFlag.
  f.frames.push_back({lockFrame,
                      {Skip{{d.solvedFlag}, GoTo(kLastFrame)},
                       Combination{d.set, {d.solvedFlag, d.clues, {}, d.then}}}});
  f.frames.push_back(reward(d.pickup, d.clue));
  return f;
}

Frames framesOf(const SwapPuzzle& d) {
  Frames f{{{1,
             {Skip{{d.flag}, GoTo(d.then.frame)},
              Swap{d.start, d.sound, {d.flag, d.clues, {}, d.then}}}}},
           d.cues};
  // With then.frame 1 the solved puzzle stays on its only frame, so no last frame is added, pickup
  // and clue go unused, and describe does not ask the class for a second frame.
  if (d.then.frame != 1) f.frames.push_back(reward(d.pickup, d.clue));
  return f;
}

// Only the frame number of `then` counts here: the clip stops there even if `then` says PlayFrom.
// "hit*" is used so that describe does not demand a plain `hit`.
Frames framesOf(const PartsHolder& d) {
  Frames f{{{d.onFrame,
             {Use{"hit*"}, Parts{.parts = d.parts,
                                 .show = d.show,
                                 .whenAll = GoTo(d.then.frame),
                                 .combined = d.combinedFlag}}}},
           d.cues};
  if (d.then.frame != d.onFrame) f.frames.push_back(reward(d.pickup, d.clue));
  return f;
}

// Lets a table row that is already Frames go through the same visit as the other kinds.
Frames framesOf(const Frames& d) {
  return d;
}

std::vector<std::string>& problems() {
  // Created at first use, so tables bound during static initialisation find it ready. The one list
  // serves all libraries until forgetKindProblems empties it.
  static std::vector<std::string> p;
  return p;
}

// What the steps of a kind need of its library class and which flags they name.
void describe(const Frames& fr, ClipExpect& ex, std::vector<std::string>& flags) {
  auto child = [&](const std::string& n, int minFrames = 0) {
    if (n.empty()) return;
    for (auto& c : ex.children)
      if (c.name == n) {
        // A child named by several steps keeps one entry with its highest demand: asked for 0
        // frames and then 5, it is listed once with 5.
        c.minFrames = std::max(c.minFrames, minFrames);
        return;
      }
    ex.children.push_back(ChildExpect{n, minFrames});
  };
  auto flag = [&](const std::string& f) {
    if (!f.empty()) flags.push_back(f);
  };
  auto all = [&](const std::vector<std::string>& fs) {
    for (auto& f : fs) flag(f);
  };
  int most = 1;
  bool first = false, last = false;
  auto reach = [&](const Go& g) {
    // On, Next and View name no frame of this clip. A Stop or Play at kLastFrame counts as 0 and
    // so never raises the maximum.
    if (g.how == Go::Stop || g.how == Go::Play) most = std::max(most, g.frame);
  };
  auto solve = [&](const Solve& s) {
    flag(s.flag);
    all(s.clues);
    all(s.group);
    flag(s.groupClue);
    reach(s.go);
  };
  auto numbered = [&](char letter, int v, int minFrames = 0) {
    child(std::string(1, letter) + std::to_string(v), minFrames);
  };
  for (auto& f : fr.frames) {
    most = std::max(most, f.frame);
    first = first || f.frame == 1;
    last = last || f.frame == kLastFrame;
    for (auto& any : f.steps) {
      std::visit(
          [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, Use>) {
              if (s.child != "hit*") child(s.child.empty() ? "hit" : s.child);
            } else if constexpr (std::is_same_v<S, Hint>) {
              // Two frames at least, because the hint is played from frame 2 of its clip.
              child(s.clip, 2);
              flag(s.unlessFlag);
            } else if constexpr (std::is_same_v<S, Skip>) {
              all(s.when);
              all(s.unless);
              reach(s.go);
            } else if constexpr (std::is_same_v<S, Click>) {
              child(s.child);
              flag(s.flag);
              all(s.when);
              reach(s.go);
            } else if constexpr (std::is_same_v<S, Take>) {
              // With item 0 no child is asked for, and a holder is asked for in place of the child
              // that stands in it.
              if (s.pickup.item > 0) child(s.holder.empty() ? s.pickup.child : s.holder);
              flag(s.pickup.flag);
              reach(s.after);
            } else if constexpr (std::is_same_v<S, Sets>) {
              flag(s.flag);
              all(s.when);
            } else if constexpr (std::is_same_v<S, Doorway>) {
              child(s.child);
            } else if constexpr (std::is_same_v<S, Parts>) {
              for (auto& p : s.parts) {
                child(p.child, s.show == PartShow::Frame2 ? 2 : 0);
                flag(p.flag);
              }
              flag(s.combined);
              reach(s.whenAll);
            } else if constexpr (std::is_same_v<S, Remove>) {
              all(s.when);
            } else if constexpr (std::is_same_v<S, Dial>) {
              for (size_t i = 0; i < s.targets.size(); ++i) {
                // The target is also the least number of frames the display needs: targets {3, 6,
                // 5} ask for N1 with 3, N2 with 6 and N3 with 5.
                numbered('N', int(i + 1), s.targets[i]);
                if (s.buttons) numbered(s.buttons, int(i + 1));
              }
              child(s.enter);
              solve(s.solve);
            } else if constexpr (std::is_same_v<S, Sequence>) {
              for (int v : std::set<int>(s.code.begin(), s.code.end())) numbered('N', v);
              solve(s.solve);
            } else if constexpr (std::is_same_v<S, Keypad>) {
              // All ten digits are expected, not just those of the code, as the player may type
              // any of them.
              for (int v = 0; v <= 9; ++v) numbered('N', v);
              for (auto* n : {"C", "E", "txt"}) child(n);
              solve(s.solve);
            } else if constexpr (std::is_same_v<S, Combination>) {
              for (int v : s.set) numbered('N', v);
              solve(s.solve);
            } else if constexpr (std::is_same_v<S, Swap>) {
              for (size_t i = 0; i < s.start.size(); ++i) numbered('N', int(i + 1));
              solve(s.solve);
            }
          },
          any);
    }
  }
  // A kind that tells frame 1 and its last frame apart has two at least.
  if (first && last) most = std::max(most, 2);
  // A default ExitDoor names frames 1, last and 2 in its steps, which gives 2, but its last cue is
  // on frame 14, so its class must have at least 14 frames.
  ex.minFrames = std::max({ex.minFrames, fr.minFrames, lastCueFrame(fr.cues, most)});
}

}  // namespace

FrameStep awaitItem(const std::string& useFlag, int to, const std::string& hit, int frame) {
  return {frame, {Use{hit}, Skip{{useFlag}, GoTo(to)}}};
}

FrameStep toggle(const std::string& flag, int to, const std::string& sound, Go go, int frame) {
  return {frame, {Click{.flag = flag, .sound = sound, .go = go}, Skip{{flag}, GoTo(to)}}};
}

// The factory keeps its own copy of the frames and hands a copy to each clip it makes, so the
// table may be gone by then.
KindBinding bindingOf(const Frames& frames) {
  KindBinding b;
  b.factory = [frames] { return std::make_shared<FramesClip>(frames); };
  describe(frames, b.expect, b.flags);
  return b;
}

KindBinding bindingOf(const KindDef& kind) {
  return std::visit([](const auto& d) { return bindingOf(framesOf(d)); }, kind);
}

void reportKindProblem(const std::string& problem) {
  reportKindProblem(problems(), problem);
}

// Flags are checked once here, not for each clip made, and the class is bound even when problems
// were found, so one bad name does not stop the rest of the table.
void bindKind(Library& lib, const StateClass& state, const std::string& className,
              const KindBinding& binding) {
  checkKindFlags(className, binding.flags, state, problems());
  lib.bind(className, binding.factory, binding.expect);
}

// Returns a copy, which a later forgetKindProblems leaves untouched.
std::vector<std::string> kindProblems() {
  return problems();
}

void forgetKindProblems() {
  problems().clear();
}

}  // namespace tr
