// Scene 3's own clip kinds: the ones its rooms need beyond the engine's generic kinds. Each is
// a plain struct of instance data (kinds3.cpp tells it as engine frames), bound to a library
// class by name like the generic kinds:
//
//   const OwnClipTable kLevel14Own = {
//     {"Symbol151_703", RunCountLock{.targets = {5, 2, 3, 4}, ...}},
//   };
//   bindOwnClips(lib, Data2, kLevel14Own);
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/kinds.hpp"
#include "engine/rules.hpp"
#include "engine/state.hpp"
#include "platform/library.hpp"

namespace tr {

// A clip that shows its clue frame (the last) once `gate` is true, sets `clue` there each time
// it is shown, and offers a pickup on it.
struct GatedClue {
  std::string gate{};
  std::string clue{};
  Pickup pickup{};
};

// A sequence lock whose reward is another view: 300 ms after it opens the scene goes to
// `view`, and showing the lock once it is solved goes there at once.
struct SequenceToView {
  std::vector<int> code{};
  std::vector<std::string> clues{};
  std::string solvedFlag{};
  std::string view{};
};

// Buttons `N1`..`Nk`, each pressed its own number of times, in unbroken runs, any order of
// runs. Opens when every count is on its target and every clue flag is true; then plays on
// (`then`) or, with a `view`, sends the scene there (and at once on a later showing).
struct RunCountLock {
  std::vector<int> targets{};
  std::vector<std::string> clues{};
  std::string solvedFlag{};
  std::vector<int> removes{};
  Then then = PlayFrom(2);
  std::string view{};
  Cues cues = {{2, Input::Unlock, "cap"}};
};

// Tiles `N1`..`Nk`, each an animation clip (class `TileAnimation`) played by a click; the clue
// counts once every tile rests on its last frame.
struct TileAnimationClue {
  std::string clue{};
  int tiles = 4;
};
// The tile clips of a TileAnimationClue: frame 2 locks input, the frame before the last lifts
// it, the last frame stops and asks the clue to test.
struct TileAnimation {};

// Swap puzzle standing on frame `onFrame` (1 or after a drop target on frame 1), with its
// reward on the last frame; showing it solved goes straight to the last frame.
struct SwapOnFrame {
  std::string useFlag{};  // "" : no drop target, the tiles stand on frame 1
  int onFrame = 1;
  std::vector<int> start{};
  std::vector<std::string> clues{};
  std::string flag{};
  Then then = PlayFrom(2);
  Cues cues{};
  Pickup pickup{};     // on the last frame
  std::string clue{};  // set on the last frame
};

// Frame 1 a cover (`mc`, flips `coverFlag` and plays on), frame 2 the part that takes items,
// later frames what they open to. Used by the battery holder and the covered drawer.
struct CoveredTarget {
  std::string coverFlag{};
  std::string coverSound{};
  // Frame 2 as a drop target: the use flag that sends it on to the last frame.
  std::string useFlag{};
  // Frame 2 as a multi-part holder: the parts (shown on their frame 2) and the frame it goes
  // to when all are placed.
  std::vector<Part> parts{};
  int partsDone = 3;
  Cues cues{};
  Pickup pickup{};
  std::string clue{};
};

// The socket panel of an exit door: frame 1 takes parts (made opaque when placed), frame 2 is
// a lock, frame 3 sends the scene back to `room`.
struct PanelLock {
  std::vector<Part> parts{};
  std::string combinedFlag{};  // "" : the part flags themselves tell when it is complete
  // The lock of frame 2: displays `N1`..`Nk` tested by `E` (dial) or buttons `N1`..`Nk`
  // pressed in order (sequence).
  enum Form { EnterDial, Sequence } form = EnterDial;
  std::vector<int> code{};  // dial targets, or the sequence
  std::vector<std::string> clues{};
  std::string solvedFlag{};
  std::string room{};
};

// A drop target that turns into a two-dial lock with step buttons `B1`, `B2` (frame 2), then
// an opening (frame 3) and a pickup (last frame).
struct StepDialTarget {
  std::string useFlag{};
  std::vector<int> targets{};
  std::vector<std::string> clues{};
  std::string solvedFlag{};
  std::vector<int> removes{};
  Cues cues = {{3, Input::Unlock, "cap"}};
  Pickup pickup{};
};

// The close-up door of level 11 (`door1`): takes one item, hands one over, takes a second
// item, hands the last one over.
struct TwoPickupDoor {
  std::string firstUse{}, firstTaken{};
  std::string secondUse{}, secondTaken{};
  int firstItem = 0, secondItem = 0;  // what `pt1` and `pt2` hand over
  int removeOnSecond = 0;             // leaves the bar on the passing frame 4
};

// The exit door of level 11 (`door`): repeats `door1`'s state, then takes its key.
struct MirrorExitDoor {
  std::string firstUse{}, firstTaken{};
  std::string secondUse{}, secondTaken{};
  std::string keyFlag{};
  Cues cues = {{7, Input::Lock}, {8, Input::Unlock, "dooropen"}};
};

// The wall of level 14: frame 1 until `first` are all solved, frame 2 until `second` is,
// then the opening and the pickup on the last frame (with `openFlag`).
struct WallReveal {
  std::vector<std::string> first{};
  std::string second{};
  std::string openFlag{};
  Cues cues{};
  Pickup pickup{};
};

using OwnKind = std::variant<GatedClue, SequenceToView, RunCountLock, TileAnimationClue,
                             TileAnimation, SwapOnFrame, CoveredTarget, PanelLock, StepDialTarget,
                             TwoPickupDoor, MirrorExitDoor, WallReveal>;

struct OwnClipEntry {
  std::string className{};
  OwnKind kind;
};
using OwnClipTable = std::vector<OwnClipEntry>;

// Binds every entry to its library class; flag names are checked against the state class
// (problems said on stderr and kept for `ownKindProblems()`).
void bindOwnClips(Library& lib, const StateClass& state, const OwnClipTable& table);
std::vector<std::string> ownKindProblems();

}  // namespace tr
