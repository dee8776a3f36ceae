// Level 19, room "main4": an aquarium room. Where things stand (see tools/scene4/room19.py):
//   main4   the two clue-11 covers (zoom29, zoom30), the dial lock of puzzle 11 (zoom31), the
//           two clue-12 covers (zoom32, zoom33), a star card (zoom34), the six-button lock
//           (zoom35), the screwed cover (zoom36), the drawer (zoom37), the tank (zoom38),
//           `door2`
//   zoom29 "10 ? ?"  zoom30 "? 8 4"  zoom32 "3 2 ? ?"  zoom33 "? ? 5 ?"  zoom34 "? ? ? 6"
//   iner4   the Net and the Stick, joined with a click
//   the room draws each close-up from afar (no code legible) and shows its state through
//   FlagFrame pictures: S4ShutN a lock of zoomN opened, S4PrizeN its prize not yet taken,
//   S4OpenN (and the like) a cover, box, drawer or machine opened
#include "scenes/scene4/scene4.hpp"

namespace tr::s4 {

const ClipTable kLevel19Clips = {
    {"Symbol71copy2_1006", ToggleClip{.flag = "open8", .clue = "Clue11_saw"}},
    {"Symbol71copy_1013", ToggleClip{.flag = "open9", .clue = "Clue11_saw1"}},
    {"Symbol73copy2_1016", DialLock{.targets = {10, 8, 4},
                                    .clues = {"Clue11_saw", "Clue11_saw1"},
                                    .solvedFlag = "puzzlesolved11",
                                    .pickup = {9, "net_taken1"}}},
    {"Symbol74copy2_1004", ToggleClip{.flag = "open10", .clue = "Clue12_saw"}},
    {"Symbol75copy4_1021", ToggleClip{.flag = "open11", .clue = "Clue12_saw1"}},
    {"Symbol73copy2_1024", SequenceLock{.code = {3, 2, 5, 6},
                                        .clues = {"Clue12_saw", "Clue12_saw1", "Clue12_saw2"},
                                        .solvedFlag = "puzzlesolved12",
                                        .pickup = {10, "tool_taken1"}}},
    {"Symbol17copy17_1036",
     DropTarget{.useFlag = "tool_hit1", .cues = {}, .pickup = {11, "key_taken2"}}},
    {"Symbol73copy_1022",
     DropTarget{
         .useFlag = "key_hit2", .cues = {{2, Input::Unlock}}, .pickup = {12, "stick_taken1"}}},
    // What the room view shows of the close-ups: opened, solved, taken.
    {"S4Open29", FlagFrame{.flag = "open8"}},
    {"S4Open30", FlagFrame{.flag = "open9"}},
    {"S4Shut31", FlagFrame{.flag = "puzzlesolved11"}},
    {"S4Prize31", FlagFrame{.flag = "net_taken1"}},
    {"S4Open32", FlagFrame{.flag = "open10"}},
    {"S4Open33", FlagFrame{.flag = "open11"}},
    {"S4Shut35", FlagFrame{.flag = "puzzlesolved12"}},
    {"S4Prize35", FlagFrame{.flag = "tool_taken1"}},
    {"S4Open36", FlagFrame{.flag = "tool_hit1"}},
    {"S4Prize36", FlagFrame{.flag = "key_taken2"}},
    {"S4Open37", FlagFrame{.flag = "key_hit2"}},
    {"S4Prize37", FlagFrame{.flag = "stick_taken1"}},
    {"S4Tank38", FlagFrame{.flag = "net_hit1"}},
    {"S4Prize38", FlagFrame{.flag = "key_taken3"}},
    // iner4: what one part alone still needs, until the other is taken
    {"S4Need4a", FlagFrame{.flag = "stick_taken1"}},
    {"S4Need4b", FlagFrame{.flag = "net_taken1"}},
};

const OwnTable kLevel19Own = {
    {"Symbol79copy_1152", Assembly{.sources = {{"n1", "net_taken1"}, {"n2", "stick_taken1"}},
                                   .flag = "open16",
                                   .pickup = {21, "net_taken2"}}},
    {"Symbol42_1028", HeldPrize{.useFlag = "net_hit1", .pickup = {13, "key_taken3"}}},
    {"Symbol35copy_1005", KeyDoor{.useFlag = "key_hit3"}},
};

const RuleTable kLevel19Rules = {
    SingleRule{
        .item = 10, .view = "zoom36", .useFlag = "tool_hit1", .target = "cover", .then = GoTo(2)},
    SingleRule{.item = 11, .view = "zoom37", .useFlag = "key_hit2", .target = "draw1"},
    SingleRule{.item = 21, .view = "zoom38", .useFlag = "net_hit1", .target = "tank"},
    SingleRule{.item = 13, .view = "main4", .useFlag = "key_hit3", .target = "door2"},
};

}  // namespace tr::s4
