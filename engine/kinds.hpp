// The generic clip kinds with which rooms are furnished, each bound to a library class by name
// with its instance data as a plain struct. A level file reads as a table:
//
//   const ClipTable kLevel1Clips = {
//     {"Symbol1copy3_72", ToggleClip{.flag = "open1", .clickSound = "cap",
//                                    .pickup = {1, "handle_taken1"}}},
//     {"Symbol5copy6_76", DropTarget{.useFlag = "handle_hit1", .pickup = {2, "dairy_taken1"}}},
//     {"Symbol3copy11_82", DialLock{.targets = {3, 6, 5}, .clues = {"Clue1_saw"},
//                                   .solvedFlag = "puzzlesolved1", .pickup = {4, "clue_taken1"}}},
//   };
//   bindClips(lib, Data, kLevel1Clips);
//
// Every kind rebuilds its look from the flags each time its view is shown, writes every flag
// it sets through its scene clip, and plays its sounds through `playsound`.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/rules.hpp"
#include "engine/state.hpp"
#include "platform/library.hpp"
#include "platform/scheduler.hpp"

namespace tr {

class SceneClip;

// ---- pieces shared by the kinds ------------------------------------------------------------

// Input lock and sound on a frame of an animation: `{2, Input::Lock}`, `{8, Input::Keep,
// "dooropen"}`, `{14, Input::Unlock}`.
struct Input {
  enum Cue { Keep, Lock, Unlock };
};
struct Cue {
  Cue(int frame, Input::Cue input = Input::Keep, std::string sound = "")
      : frame(frame), input(input), sound(std::move(sound)) {}
  int frame{};
  Input::Cue input;
  std::string sound{};
};
using Cues = std::vector<Cue>;

// A pickup spot inside a kind's frame: `pt1` hands item `item` over with flag `flag`.
struct Pickup {
  Pickup() = default;
  Pickup(int item, std::string flag, std::string child = "pt1")
      : item(item), flag(std::move(flag)), child(std::move(child)) {}
  int item = 0;  // 0: no pickup
  std::string flag{};
  std::string child = "pt1";
};

// A drop target's hint: a release on `hit` that leaves the target on frame 1 plays the child
// clip `clip` from its frame 2 (only while `unlessFlag` is false, if one is named).
struct Hint {
  std::string clip = "tx";
  std::string unlessFlag{};
};

// ---- hotspot kinds -------------------------------------------------------------------------

// A pickup spot alone on frame 1 of its own clip.
struct PickupSpot {
  int item = 0;
  std::string flag{};  // taken flag
  std::string child = "pt1";
};

// A target for an item: frame 1 takes releases on `hit` (and `hit1`, ...), the rule moves it
// on, its last frame holds the reward.
struct DropTarget {
  std::string useFlag{};
  Cues cues = {{2, Input::Unlock, "cap"}};
  Pickup pickup{};     // on the last frame
  std::string clue{};  // set on the last frame, each time it is shown
  std::optional<Hint> hint{};
};

// A display clip that shows the player's progress: frame 1, or its last frame once `flag` is
// true. Its last frame may hold pickups (each hidden once taken) and set a clue flag.
struct FlagFrame {
  std::string flag{};
  std::vector<Pickup> pickups{};
  std::string clue{};
};

// A clue behind a drop target: the rule sends it to its clue frame, which stops and sets the
// clue flag each time it is shown.
struct ClueClip {
  std::string useFlag{};
  std::string clue{};
  int clueFrame = 0;  // 0: the last frame
  Cues cues{};
};

// A cover that opens and closes with a click on `mc`.
struct ToggleClip {
  std::string flag{};        // open flag
  std::string clickSound{};  // "", "cap" or "but2"
  int openFrame = 2;
  Pickup pickup{};     // on the open frame
  std::string clue{};  // set on the open frame
  Cues cues{};
};

// Pages turned by clicks on `mc`: 1, 2, 3 (sets the clue), then frame 4 sends it back to 1.
struct PageClip {
  std::string clue{};
  int clueFrame = 3;
  int wrapFrame = 4;
};

// An item opens it (rule plays it from frame 2), then `mc` / `mc1` flip its open flag between
// the first position (frame 3) and the second (frame 4).
struct SwitchClip {
  std::string useFlag{};
  std::string flag{};
  Cues cues = {{2, Input::Unlock, "cap"}};
  int firstFrame = 3;
  int secondFrame = 4;
};

// The lock of the exit door seen close: the key turns, then the scene returns to its room.
// Two-step: `secondKeyFlag` names the second item's use flag (taken on `hit1`, frame 2).
struct DoorCloseUp {
  std::string keyFlag{};
  std::string secondKeyFlag{};
  std::string room{};  // "main1", ...
  Cues cues = {{2, Input::Lock}, {6, Input::Unlock}};
  std::optional<Hint> hint{};
};

// The exit door in a room view; its last frame sets the door flag and `mc` ends the level.
struct ExitDoor {
  std::string keyFlag{};
  std::string secondKeyFlag{};  // two-step doors
  std::string doorFlag{};
  Cues cues = {{2, Input::Lock}, {8, Input::Keep, "dooropen"}, {14, Input::Unlock}};
  std::string doorway = "mc";
};

// ---- lock kinds ----------------------------------------------------------------------------

// Displays `N1`..`Nk` clicked one frame on each (or step buttons `b1`..`bk`, silent); opens
// when every display is on its target frame and every clue flag is true.
struct DialLock {
  std::vector<int> targets{};
  std::vector<std::string> clues{};
  std::string solvedFlag{};
  bool stepButtons = false;
  std::vector<int> removes{};  // items that leave the bar when it opens
  Then then = PlayFrom(2);     // 300 ms after it opens
  Cues cues = {{2, Input::Unlock, "cap"}};
  Pickup pickup{};     // on the last frame
  std::string clue{};  // set on the last frame
};

// Buttons `N1`..`Nk` pressed in the order of `code`; a wrong press starts the count again.
struct SequenceLock {
  std::vector<int> code{};
  std::vector<std::string> clues{};
  std::string solvedFlag{};
  std::vector<int> removes{};
  Then then = GoTo(2);
  Cues cues{};
  Pickup pickup{};
  std::string clue{};
};

// Digits `N0`..`N9` typed into `txt`, `C` clears, `E` enters.
struct KeypadLock {
  std::vector<int> code{};
  std::vector<std::string> clues{};
  std::string solvedFlag{};
  std::vector<int> removes{};
  Then then = GoTo(2);
  Cues cues{};
  Pickup pickup{};
  std::string clue{};
};

// Buttons `N1`..`N9`: each value of `set` pressed once, in any order, nothing else between.
// With a `useFlag` its frame 1 is a drop target and the buttons stand on `lockFrame`.
struct SetLock {
  std::string useFlag{};
  std::vector<int> set{};
  std::vector<std::string> clues{};
  std::string solvedFlag{};
  int lockFrame = 2;
  Then then = GoTo(3);
  Cues cues{};
  Pickup pickup{};
  std::string clue{};
};

// Tiles `N1`..`Nk` trade places two at a time until tile i stands at place i.
struct SwapPuzzle {
  std::vector<int> start{};  // place number of each tile on entry
  std::vector<std::string> clues{};
  std::string flag{};
  Then then = GoTo(2);
  std::string sound = "but2";
  Cues cues{};
  Pickup pickup{};
  std::string clue{};
};

// A target with parts (filled by a MultiPartRule or KeptItemRule): on entry it shows the parts
// already placed, or moves on at once when all are.
struct PartsHolder {
  std::vector<Part> parts{};
  PartShow show = PartShow::Opaque;
  std::string combinedFlag{};  // "" : all part flags true means complete
  int onFrame = 1;
  Then then = GoTo(2);
  Cues cues{};
  Pickup pickup{};
  std::string clue{};
};

// ---- kinds told as frames -----------------------------------------------------------------
//
// Every kind is a list of frames, each doing a few of the shared steps on entry, in order:
//
//   Frames{.frames = {{1, {step::Click{.flag = "open2"}, step::Skip{{"open2"}, GoTo(2)}}},
//                     {2, {step::Take{.pickup = {4, "button_taken1"}, .after = GoTo(3)}}},
//                     {3, {}}}}
//
// A frame stops unless it `plays`; entering it drops the handlers of the frame left (the one
// binding rule) and plays its cues. The engine's kinds above and the scenes' own are all
// told this way; a class of its own remains only for logic no step gives (step::Own).

constexpr int kLastFrame = 0;    // a frame number that stands for the clip's last frame
constexpr int kEveryFrame = -1;  // a FrameStep on every frame of the clip

// Where a step sends its clip: nowhere, a frame (kLastFrame: the last) to stop on or play
// from, on from where it stands, one frame on (not past the last), or the scene to a view.
struct Go {
  enum How { Stay, Stop, Play, On, Next, View } how = Stay;
  int frame = kLastFrame;
  std::string view{};
  Go() = default;
  Go(How how, int frame = kLastFrame, std::string view = "")
      : how(how), frame(frame), view(std::move(view)) {}
  Go(const Then& t) : how(t.move == Then::GoTo ? Stop : Play), frame(t.frame) {}  // NOLINT
};
inline Go ToView(std::string view) {
  return Go(Go::View, kLastFrame, std::move(view));
}

// What a solved lock does: its handlers go, `flag` is set (and `groupClue`, once every flag of
// `group` is), the items `removes` leave the bar, and after the solve delay the clip goes `go`.
// It opens only once every flag of `clues` is set.
struct Solve {
  std::string flag{};
  std::vector<std::string> clues{};
  std::vector<int> removes{};
  Go go = PlayFrom(2);
  std::vector<std::string> group{};
  std::string groupClue{};
};

namespace step {
// Releases on `child` go to the scene's item use. "": on `hit` and every other child whose
// name begins "hit"; "hit*": the same where there may be no plain `hit`.
struct Use {
  std::string child{};
};
// When every flag of `when` is set, and not every one of `unless` (if it names any), the clip
// goes `go` and the frame's later steps do not run (Stay: they just do not run).
struct Skip {
  std::vector<std::string> when{};
  Go go{};
  std::vector<std::string> unless{};
};
// A click on `child` (hand cursor; bound only while every flag of `when` is set): plays
// `sound`, flips `flag` (sets it, when it does not `flip`), then the clip goes `go`. A frame
// without that child binds nothing.
struct Click {
  std::string child = "mc";
  std::string flag{};
  std::string sound{};
  Go go = Go(Go::On);
  bool flip = true;
  std::vector<std::string> when{};
};
// A pickup spot (item 0: none, the child only hides once its flag is set). Once the item is
// taken, now or before, its child (or `holder`, in which it stands) hides and the clip goes
// `after`.
struct Take {
  Pickup pickup{};
  Go after{};
  std::string holder{};
};
// Sets `flag` each time the frame is shown (a clue seen, a door open), if every `when` is set.
struct Sets {
  std::string flag{};
  std::vector<std::string> when{};
};
// A click on `child` ends the level.
struct Doorway {
  std::string child = "mc";
};
// Shows the parts placed (by `show`; the others hidden with `hideOthers`); once all are placed
// (or `combined` is set) the clip goes `whenAll` (Stay: the frame goes on).
struct Parts {
  std::vector<Part> parts{};
  PartShow show = PartShow::Opaque;
  Go whenAll{};
  std::string combined{};
  bool hideOthers = false;
};
// Items that leave the bar each time the frame is shown (once every flag of `when` is set).
struct Remove {
  std::vector<int> items{};
  std::vector<std::string> when{};
};
// Holds the children `letter`1, `letter`2, ... still on their frame 1.
struct Hold {
  char letter = 'N';
};
// Displays `N1`..`Nk`, each moved one frame on (none past its last) by a click on itself or, with
// `buttons`, on the button of its number (`b3`, `B1`); solved once each shows its target frame,
// tested after every press or, with `enter`, by a click on that child.
struct Dial {
  std::vector<int> targets{};
  char buttons = 0;
  std::string sound = "but2";
  std::string enter{};
  Solve solve{};
};
// Buttons `N1`..`Nk` pressed in the order of `code`; a wrong press starts the count again.
struct Sequence {
  std::vector<int> code{};
  Solve solve{};
};
// Digits `N0`..`N9` typed into `txt`, `C` clears, `E` enters. `codeOf`, if given, works the
// code out each time the frame is shown.
struct Keypad {
  std::vector<int> code{};
  Solve solve{};
  std::function<std::vector<int>()> codeOf{};
};
// Buttons `N1`..`N9`: each value of `set` pressed once, in any order, nothing else between.
struct Combination {
  std::vector<int> set{};
  Solve solve{};
};
// Tiles `N1`..`Nk` trade places two taps at a time until tile i stands at place i.
struct Swap {
  std::vector<int> start{};
  std::string sound = "but2";
  Solve solve{};
};
// The logic of the kind's own class on this frame (its `own(id)`).
struct Own {
  int id = 0;
};
using Any = std::variant<Use, Hint, Skip, Click, Take, Sets, Doorway, Parts, Remove, Hold, Dial,
                         Sequence, Keypad, Combination, Swap, Own>;
}  // namespace step

struct FrameStep {
  int frame = 1;  // kLastFrame, kEveryFrame, or a frame number
  std::vector<step::Any> steps{};
  bool plays = false;
};

// The two frame shapes most kinds begin with. Frame `frame` waits for an item: releases on
// `hit` (as step::Use says) go to the item use; shown with `useFlag` set, the clip goes to
// frame `to`.
FrameStep awaitItem(const std::string& useFlag, int to, const std::string& hit = "", int frame = 1);
// Frame `frame` toggles on `mc`: a click plays `sound`, flips `flag` and the clip goes `go`
// (on from where it stands); shown with the flag set, it goes to frame `to`.
FrameStep toggle(const std::string& flag, int to, const std::string& sound = "", Go go = Go(Go::On),
                 int frame = 1);

struct Frames {
  std::vector<FrameStep> frames{};
  Cues cues{};
  int minFrames = 0;  // the frames its class has at least, where the steps do not tell
};

using KindDef = std::variant<PickupSpot, DropTarget, FlagFrame, ClueClip, ToggleClip, PageClip,
                             SwitchClip, DoorCloseUp, ExitDoor, DialLock, SequenceLock, KeypadLock,
                             SetLock, SwapPuzzle, PartsHolder, Frames>;

struct ClipEntry {
  std::string className{};
  KindDef kind;
};
using ClipTable = std::vector<ClipEntry>;

// ---- the clips of the kinds: the shared helpers, and the clip that runs Frames -----------

class KindClip : public Clip {
 public:
  SceneClip* scene() const;
  bool flag(const std::string& name) const;
  void setFlag(const std::string& name, bool value);
  void sound(const std::string& name) const;
  void lockInput() const;
  void unlockInput() const;

  // Adds a listener to a child (by instance name, searched below this clip) that does nothing
  // once the scene is torn down. Remembers it for `unlisten`. Returns false if there is no
  // such child.
  bool listen(const std::string& child, PointerType type, std::function<void()> fn);
  bool listen(const ObjectPtr& obj, PointerType type, std::function<void()> fn);
  void unlisten(const std::string& child);
  void unlistenAll();
  // Registers the scene's `upfun` for releases on the child (once per frame entered).
  bool listenUse(const std::string& child);
  // ... on every direct child whose name begins with "hit".
  void listenUseAll();
  // A click listener on a child, once per frame entered, with a hand cursor.
  bool listenClick(const std::string& child, std::function<void()> fn);
  // The buttons `letter`1, `letter`2, ... held still on frame 1, a click on each calling
  // `press` with its number.
  void listenButtons(char letter, std::function<void(int)> press);
  // A click on the doorway child ends the level (the listener goes with that click).
  void listenDoorway(const std::string& child);
  bool listening(const ObjectPtr& obj, PointerType type) const;
  // Stops a child clip on a frame (display, button and part clips have no behaviour of their
  // own and would loop otherwise).
  static void holdStill(const ObjectPtr& obj, int frame);
  // Children named by a letter and a number ("N3", "b2"), sorted by their number.
  std::vector<ObjectPtr> numbered(char letter) const;
  // A delay that runs only while this clip is on stage and its scene not torn down.
  TimerId later(double ms, std::function<void()> fn);
  // Every flag named is set (none named: true).
  bool allFlags(const std::vector<std::string>& flags) const;
  // Sends the scene clip to the view with this label.
  void showView(const std::string& label);

  // Several parts may want one frame's script: they run in the order added, cues first.
  void onFrame(int frame, std::function<void()> fn);
  void setCues(const Cues& cues) { cues_ = cues; }

 protected:
  // Installs the collected frame scripts; call at the end of a derived init(). Every frame
  // entered first drops the handlers bound before, so each frame binds its own.
  void installScripts();

 private:
  struct Listening {
    std::weak_ptr<DisplayObject> obj{};
    std::string name{};
    PointerType type{};
    ListenerId id{};
  };
  std::vector<Listening> listening_{};
  std::map<int, std::vector<std::function<void()>>> scripts_;
  Cues cues_{};
};

// A clip that does what its Frames say. A kind with logic of its own derives from it, names
// `step::Own{id}` where that logic runs and overrides `own`.
class FramesClip : public KindClip {
 public:
  explicit FramesClip(Frames frames) : frames_(std::move(frames)) {}
  void init() override;

 protected:
  virtual void own(int /*id*/) {}
  // Sends the clip (or the scene) where `g` says; kLastFrame is the last frame.
  void go(const Go& g);
  // A solved lock: handlers off, flags set, items removed, `s.go` after the solve delay.
  void solve(const Solve& s);

 private:
  struct LockState;
  Frames frames_;
  std::shared_ptr<LockState> lock_;
  bool left_ = false;  // a Skip of this frame went elsewhere
  void run(const step::Any& s);
  void dial(const step::Dial& d);
  void sequence(const step::Sequence& q);
  void keypad(const step::Keypad& k);
  void combination(const step::Combination& c);
  // A press of a lock whose entry the dots show: a full entry that does not open flashes and
  // the dots start again.
  void countPress(bool opens, size_t length);
  void dropMarks();  // takes away the dots and stop bars of the last lock
  void swap(const step::Swap& w);
};

// How the clips of a table are bound to their library classes: the factory, what the checker
// expects of the class (children, frames), and the flags it names (checked against the
// scene's state class).
struct KindBinding {
  Library::Factory factory;
  ClipExpect expect{};
  std::vector<std::string> flags{};
};
// What its frames say; expectations and flags follow from the steps.
KindBinding bindingOf(const Frames& frames);
KindBinding bindingOf(const KindDef& kind);
// A class of its own made from `frames` and its instance data, with what its own logic needs
// beyond the steps.
template <class C, class Def>
KindBinding ownBinding(const Frames& frames, const Def& d, std::vector<ChildExpect> children = {},
                       std::vector<std::string> flags = {}) {
  KindBinding b = bindingOf(frames);
  b.factory = [frames, d] { return std::make_shared<C>(frames, d); };
  for (auto& c : children) b.expect.children.push_back(c);
  b.flags.insert(b.flags.end(), flags.begin(), flags.end());
  return b;
}
void bindKind(Library& lib, const StateClass& state, const std::string& className,
              const KindBinding& binding);
void reportKindProblem(const std::string& problem);

// Binds every row of a table ({class name, kind}) with the `bindingOf` its kind has. Flag
// names are checked against the state class at once; problems are kept for `kindProblems()`
// (and said on stderr).
template <class Table>
void bindTable(Library& lib, const StateClass& state, const Table& table) {
  std::set<std::string> seen;
  for (auto& e : table) {
    if (!seen.insert(e.className).second)
      reportKindProblem("clip '" + e.className + "': bound twice in one table");
    bindKind(lib, state, e.className,
             std::visit([](const auto& d) { return bindingOf(d); }, e.kind));
  }
}
inline void bindClips(Library& lib, const StateClass& state, const ClipTable& table) {
  bindTable(lib, state, table);
}
std::vector<std::string> kindProblems();
// Forgets them (a test that binds a faulty table on purpose, so that no later one sees it).
void forgetKindProblems();

// What a kind needs of its library class (children, frames), for the checker.
inline ClipExpect expectOf(const KindDef& kind) {
  return bindingOf(kind).expect;
}

// Number after the first character of an instance name ("N7" is 7, "b12" is 12; none: 0).
int buttonValue(const std::string& name);

}  // namespace tr
