// Level 18, room "main3": a boiler room. Where things stand (see tools/scene4/room18.py):
//   main3   the clue-8 cover (zoom19), the dial lock of puzzle 8 (zoom20), a pipe sign
//           (zoom21), the clue-9 cover and the dial lock of puzzle 9 (zoom22), four gauges
//           (zoom23..zoom26), the dial lock of puzzle 10 (zoom27), the broken switch (its
//           hotspot `zoom28`), the exit door
//   zoom19  "5 5 5"   zoom21 "3 6 ? ?"   zoom22 the cover "? ? 4 2"
//   zoom23..26  one gauge each: 3, 4, 5, 9 with its place 1..4
//   iner3   `wire`: the Cutter cuts off a short Wire
//   the room draws each close-up from afar (no code legible) and shows its state through
//   FlagFrame pictures: S4ShutN a lock of zoomN opened, S4PrizeN its prize not yet taken,
//   S4OpenN (and the like) a cover, box, drawer or machine opened
#include "scenes/scene4/scene4.hpp"

namespace tr::s4 {

const ClipTable kLevel18Clips = {
    {"Symbol57copy2_981", ToggleClip{.flag = "open6", .clue = "Clue8_saw"}},
    {"Symbol60copy6_982", DialLock{.targets = {5, 5, 5},
                                   .clues = {"Clue8_saw"},
                                   .solvedFlag = "puzzlesolved8",
                                   .pickup = {6, "book_taken1"}}},
    {"Symbol10copy18_1146", ToggleClip{.flag = "open15", .clue = "Clue9_saw1"}},
    {"Symbol62copy6_992", DialLock{.targets = {3, 6, 4, 2},
                                   .clues = {"Clue9_saw", "Clue9_saw1"},
                                   .solvedFlag = "puzzlesolved9",
                                   .removes = {6},  // the Book
                                   .pickup = {7, "wire_taken1"}}},
    // No clue flag: the gauges are there to be read, not to be counted.
    {"Symbol63copy6_999",
     DialLock{
         .targets = {3, 4, 5, 9}, .solvedFlag = "puzzlesolved10", .pickup = {8, "cutter_taken1"}}},
    {"Symbol35_980", ExitDoor{.keyFlag = "open25",
                              .doorFlag = "open19",
                              .cues = {{2, Input::Lock}, {29, Input::Unlock}}}},
    // What the room view shows of the close-ups: opened, solved, taken.
    {"S4Open19", FlagFrame{.flag = "open6"}},
    {"S4Shut20", FlagFrame{.flag = "puzzlesolved8"}},
    {"S4Prize20", FlagFrame{.flag = "book_taken1"}},
    {"S4Shut27", FlagFrame{.flag = "puzzlesolved10"}},
    {"S4Prize27", FlagFrame{.flag = "cutter_taken1"}},
    {"S4Open22", FlagFrame{.flag = "open15"}},
    {"S4Shut22", FlagFrame{.flag = "puzzlesolved9"}},
    {"S4Prize22", FlagFrame{.flag = "wire_taken1"}},
};

const OwnTable kLevel18Own = {
    {"Symbol64copy_1147", MadeItem{.useFlag = "cutter_hit1",
                                   .cues = {{2, Input::Lock}, {3, Input::Unlock}},
                                   .pickup = {20, "wire_taken2"}}},
    {"Symbol15copy2_1111", PowerSwitch{.useFlag = "wire_hit1", .flag = "open25", .room = "main3"}},
    // The switch as the room shows it lies under its hotspot `zoom28`.
    {"Symbol15copy_1001", PowerSwitch{.useFlag = "wire_hit1", .flag = "open25"}},
};

const RuleTable kLevel18Rules = {
    SingleRule{.item = 8, .view = "iner3", .useFlag = "cutter_hit1", .target = "wire"},
    SingleRule{
        .item = 20, .view = "zoom28", .useFlag = "wire_hit1", .target = "swit", .then = GoTo(2)},
};

}  // namespace tr::s4
