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

using KindDef = std::variant<PickupSpot, DropTarget, FlagFrame, ClueClip, ToggleClip, PageClip,
                             SwitchClip, DoorCloseUp, ExitDoor, DialLock, SequenceLock, KeypadLock,
                             SetLock, SwapPuzzle, PartsHolder>;

struct ClipEntry {
  std::string className{};
  KindDef kind;
};
using ClipTable = std::vector<ClipEntry>;

// Binds every entry of the table to its library class. Flag names are checked against the
// state class at once; problems are kept for `kindProblems()` (and said on stderr).
void bindClips(Library& lib, const StateClass& state, const ClipTable& table);
std::vector<std::string> kindProblems();

// What a kind needs of its library class (children, frames), for the checker.
ClipExpect expectOf(const KindDef& kind);

// ---- base class for kinds (scenes derive their own kinds from it) ------------------------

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
  // A click on the child flips the flag and plays on (a cover that opens and closes).
  void listenToggle(const std::string& child, const std::string& flagName);
  bool listening(const ObjectPtr& obj, PointerType type) const;
  // Stops a child clip on a frame (display, button and part clips have no behaviour of their
  // own and would loop otherwise).
  static void holdStill(const ObjectPtr& obj, int frame);
  // Children named by a letter and a number ("N3", "b2"), sorted by their number.
  std::vector<ObjectPtr> numbered(char letter) const;
  // A delay that runs only while this clip is on stage and its scene not torn down.
  TimerId later(double ms, std::function<void()> fn);
  void move(const Then& then);
  // Every flag named is set (none named: true).
  bool allFlags(const std::vector<std::string>& flags) const;
  // Every part is placed (no parts: false).
  bool allPlaced(const std::vector<Part>& parts) const;
  // Sends the scene clip to the view with this label.
  void showView(const std::string& label);

  // Several parts may want one frame's script: they run in the order added, cues first.
  void onFrame(int frame, std::function<void()> fn);
  void setCues(const Cues& cues) { cues_ = cues; }
  // Sets up a pickup spot (`pt1`) standing on the current frame.
  void setupPickup(const Pickup& p);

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

// Number after the first character of an instance name ("N7" is 7, "b12" is 12; none: 0).
int buttonValue(const std::string& name);

}  // namespace tr
