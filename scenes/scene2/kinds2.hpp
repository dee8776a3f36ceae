// Scene 2's own clip kinds: the ones its rooms need beyond the engine's generic kinds. Each is
// a plain struct of instance data, bound to a library class through a Scene2Table, so a level
// file lists them the same way as the generic ones; kinds2.cpp tells each as engine frames.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/kinds.hpp"
#include "engine/state.hpp"
#include "platform/library.hpp"

namespace tr {

// A door seen close that leads away once it is open: a click on `mc` flips `flag` and plays
// on; the last frame sends the scene to `view` (at once when shown with the flag true).
struct ToggleAway {
  std::string flag{};
  std::string view{};
  Cues cues{};
};

// A cover whose open frame hands over an item and then shows itself empty: frame 1 closed
// (`mc` flips `flag` and plays on), `openFrame` with the pickup, `emptyFrame` once taken.
struct ToggleTake {
  std::string flag{};
  Pickup pickup{};
  int openFrame = 2;
  int emptyFrame = 3;
};

// A dial lock whose prize frame (3) turns into an empty frame (4) once the prize is taken.
struct PrizeDialLock {
  std::vector<int> targets{};
  std::vector<std::string> clues{};
  std::string solvedFlag{};
  std::vector<int> removes{};
  Pickup pickup{};
  int prizeFrame = 3;
  int emptyFrame = 4;
};

// The lamp of level 7: an item fits it (frame 2 shows the switch `mc`), the switch lights it
// (frame 3, which sets the clue) and puts it out again.
struct SwitchLamp {
  std::string useFlag{};
  std::string switchFlag{};
  std::string clue{};
};

// The card holder of level 8: a swap puzzle over cards that show only while they are held;
// solved, it shows a cover (`mc` on frame 2 flips `coverFlag`) over the clue of frame 3.
struct CardHolder {
  std::vector<std::string> cardFlags{};  // taken flag of card N1, N2, ...
  std::vector<int> start{};              // place number of each card on entry
  std::string solvedFlag{};
  std::string coverFlag{};
  std::string clue{};
};

// A keypad beside an exit door: once it accepts its code it sends the scene to `view` (after
// the solve delay, and at once whenever it is shown solved).
struct DoorKeypad {
  std::vector<int> code{};
  std::vector<std::string> clues{};
  std::string solvedFlag{};
  std::vector<int> removes{};
  std::string view{};
};

// A toy box: frame 1 takes the toy (`hit`), frame 2 holds neighbour-swap tiles `N1`..`Nk`
// whose pictures are their frames, frame 3 is the solved box (sending the scene to `view` if
// one is named).
struct ToyBox {
  std::string useFlag{};
  std::vector<int> targets{};  // picture that tile i must show
  std::string flag{};
  std::string view{};
};

// A panel with places for parts `p1`, `p2`, ...: shows the parts placed, and once all are it
// plays on (frame 2 lifts the input lock) to its last frame, which sends the scene to `view`.
struct PartsPanel {
  std::vector<Part> parts{};
  std::string view{};
};

// An exit door that takes its key itself (`hit`): the rule plays it from frame 2, and it shows
// its last frame (the open doorway `mc`) whenever the key's flag is true.
struct KeyedExitDoor {
  std::string keyFlag{};
  Cues cues = {{2, Input::Lock}, {9, Input::Unlock, "dooropen"}};
};

// An exit door opened by parts set into its panel (`p1`, `p2` on frame 1): it opens once all
// part flags are true, plays its opening once (until `doorFlag` is set on the last frame).
struct PartsExitDoor {
  std::vector<Part> parts{};
  std::string doorFlag{};
  Cues cues = {{2, Input::Lock}, {9, Input::Unlock, "dooropen"}};
};

// The face of the item out in an inner view that several items share (the cards of level 8):
// frame k pictures `items[k-1]`, so the view shows the very item that was pressed.
struct ExaminedItem {
  std::vector<int> items{};
};

using Scene2Kind =
    std::variant<ToggleAway, ToggleTake, PrizeDialLock, SwitchLamp, CardHolder, DoorKeypad, ToyBox,
                 PartsPanel, KeyedExitDoor, PartsExitDoor, ExaminedItem>;

struct Scene2Entry {
  std::string className{};
  Scene2Kind kind;
};
using Scene2Table = std::vector<Scene2Entry>;

// Binds every entry to its library class; flag names are checked against the state class and
// problems said on stderr (and kept for `scene2KindProblems`, the engine's `kindProblems`).
void bindScene2Clips(Library& lib, const StateClass& state, const Scene2Table& table);
std::vector<std::string> scene2KindProblems();
ClipExpect expectOf(const Scene2Kind& kind);

}  // namespace tr
