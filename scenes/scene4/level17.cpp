// Level 17, room "main2": a workshop. Where things stand (see tools/scene4/room17.py):
//   main2   a note board (zoom12), the clue-5 cover (zoom13), the box with the Clue Paper
//           (zoom14), a chart (zoom15), the two-button lock (zoom16), the flip book and the
//           dial lock of puzzle 7 (zoom17), the battery machine `self` (zoom18), `door1`
//   zoom12  "1 1 2 ? ? ?"   zoom13 the cover: "? ? ? 2 1 2"   zoom15  "4 3 11 5 1"
//   zoom17  five pages; the last reads "8 4 6 2"
//   the room draws each close-up from afar (no code legible) and shows its state through
//   FlagFrame pictures: S4ShutN a lock of zoomN opened, S4PrizeN its prize not yet taken,
//   S4OpenN (and the like) a cover, box, drawer or machine opened
#include "scenes/scene4/scene4.hpp"

namespace tr::s4 {

const ClipTable kLevel17Clips = {
    {"Symbol37copy2_1145", ToggleClip{.flag = "open14", .clue = "Clue5_saw1"}},
    {"Symbol23copy16_925", ToggleClip{.flag = "open5", .pickup = {3, "clue_taken1"}}},
    {"Symbol35copy_926", SequenceLock{.code = {1, 1, 2, 2, 1, 2},
                                      .clues = {"Clue5_saw", "Clue5_saw1"},
                                      .solvedFlag = "puzzlesolved5",
                                      .removes = {3},  // the Clue Paper
                                      .pickup = {4, "battery_taken1"}}},
    {"Symbol35copy5_969", DialLock{.targets = {8, 4, 6, 2},
                                   .clues = {"Clue7_saw"},
                                   .solvedFlag = "puzzlesolved7",
                                   .pickup = {4, "battery_taken2"}}},
    // What the room view shows of the close-ups: opened, solved, taken.
    {"S4Open13", FlagFrame{.flag = "open14"}},
    {"S4Shut16", FlagFrame{.flag = "puzzlesolved5"}},
    {"S4Prize16", FlagFrame{.flag = "battery_taken1"}},
    {"S4Open14", FlagFrame{.flag = "open5"}},
    {"S4Prize14", FlagFrame{.flag = "clue_taken1"}},
    {"S4Shut17", FlagFrame{.flag = "puzzlesolved7"}},
    {"S4Prize17", FlagFrame{.flag = "battery_taken2"}},
    {"S4Batt18a", FlagFrame{.flag = "battery_hit1"}},
    {"S4Batt18b", FlagFrame{.flag = "battery_hit2"}},
    {"S4Shut18", FlagFrame{.flag = "puzzlesolved6"}},
    {"S4Prize18", FlagFrame{.flag = "key_taken1"}},
};

const OwnTable kLevel17Own = {
    {"Symbol43copy4_908", PageTurner{.clue = "Clue7_saw"}},
    {"Symbol42copy2_943", BatteryLock{.parts = {{"battery_hit1", "b1"}, {"battery_hit2", "b2"}},
                                      .code = {4, 3, 11, 5, 1},
                                      .clue = "Clue6_saw",
                                      .solvedFlag = "puzzlesolved6",
                                      .pickup = {5, "key_taken1"}}},
    {"Symbol34_913", KeyDoor{.useFlag = "key_hit1"}},
};

const RuleTable kLevel17Rules = {
    // Each holder of `self` takes one Battery: released on `hit1` the first, on `hit2` the
    // second; a filled holder takes nothing more.
    MultiPartRule{.items = {4},
                  .view = "zoom18",
                  .target = "self",
                  .onFrame = 1,
                  .parts = {{"battery_hit1", "b1"}, {"battery_hit2", "b2"}},
                  .choice = PartChoice::ByTargetNumber,
                  .show = PartShow::Opaque,
                  .combinedFlag = "",
                  .delayMs = 200,
                  .then = PlayFrom(2)},
    SingleRule{.item = 5, .view = "main2", .useFlag = "key_hit1", .target = "door1"},
};

}  // namespace tr::s4
