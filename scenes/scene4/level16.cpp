// Level 16, room "main1": a music room. Where things stand (see tools/scene4/room16.py):
//   main1   three framed notes (zoom1..zoom3), the button cabinet (zoom4), two wall covers
//           (zoom5), the wall clock (zoom6), a poster (zoom7), the dial safe (zoom8), the
//           stereo with its CD tray (zoom9), the tile screen (zoom10), the exit door whose
//           keypad is the hotspot `zoom11`; the room shows small copies of the tray and of the
//           tile screen
//   zoom1..3  parts of the button code: "1-3: 3 1 3", "4-6: 2 3 1", "7-9: 2 2 1"
//   zoom4   the three-button lock, the Clock Hand inside
//   zoom5   the two covers: the short hand on 8, the long hand on 10
//   zoom6   `clock`; set right it shows "8 4 ? ?"   zoom7  the poster "? ? 10 6"
//   zoom8   the four-dial safe, the CD inside       zoom9  `cd1`
//   zoom10  the sliding-tile screen (it rolls the code)   zoom11  the keypad
//   the room draws each close-up from afar (no code legible) and shows its state through
//   FlagFrame pictures: S4ShutN a lock of zoomN opened, S4PrizeN its prize not yet taken,
//   S4OpenN (and the like) a cover, box, drawer or machine opened
#include "scenes/scene4/scene4.hpp"

namespace tr::s4 {

const ClipTable kLevel16Clips = {
    {"Symbol6copy19_834", SequenceLock{.code = {3, 1, 3, 2, 3, 1, 2, 2, 1},
                                       .clues = {"Clue1_saw", "Clue1_saw1", "Clue1_saw2"},
                                       .solvedFlag = "puzzlesolved1",
                                       .pickup = {1, "needle_taken1"}}},
    {"Symbol6copy_841", DialLock{.targets = {8, 4, 10, 6},
                                 .clues = {"Clue3_saw", "Clue3_saw1"},
                                 .solvedFlag = "puzzlesolved3",
                                 .pickup = {2, "cd_taken1"}}},
    {"Symbol17copy15_900", ExitDoor{.keyFlag = "puzzlesolved4",
                                    .doorFlag = "open22",
                                    .cues = {{2, Input::Lock}, {4, Input::Unlock}}}},
    // What the room view shows of the close-ups: opened, solved, fitted, taken.
    {"S4Shut4", FlagFrame{.flag = "puzzlesolved1"}},
    {"S4Prize4", FlagFrame{.flag = "needle_taken1"}},
    {"S4Open5a", FlagFrame{.flag = "open1"}},
    {"S4Open5b", FlagFrame{.flag = "open2"}},
    {"S4Clock6", FlagFrame{.flag = "needle_hit1"}},
    {"S4ClockOpen6", FlagFrame{.flag = "puzzlesolved2"}},
    {"S4Shut8", FlagFrame{.flag = "puzzlesolved3"}},
    {"S4Prize8", FlagFrame{.flag = "cd_taken1"}},
};

const OwnTable kLevel16Own = {
    {"Symbol13copy17_904", TwoClickCover{.flag = "open1", .clue = "Clue2_saw"}},
    {"Symbol14copy9_907", TwoClickCover{.flag = "open2", .clue = "Clue2_saw1"}},
    {"Symbol6copy20_819", WallClock{.useFlag = "needle_hit1",
                                    .solvedFlag = "puzzlesolved2",
                                    .clue = "Clue3_saw",
                                    .targets = {8, 10},
                                    .clues = {"Clue2_saw", "Clue2_saw1"}}},
    // `cd1` in zoom9 clicks shut with "cap"; its small copy in the room is silent.
    {"Symbol2copy3_902", CdTray{.flag = "open3", .useFlag = "cd_hit1", .closeSound = "cap"}},
    {"Symbol2copy_1083", CdTray{.flag = "open3", .useFlag = "cd_hit1"}},
    {"Symbol1copy49_1084", SlidingTiles{.rolls = true}},
    {"Symbol1copy45_844", SlidingTiles{.rolls = false}},
    {"Symbol113copy2_1085", RolledKeypad{}},
};

const RuleTable kLevel16Rules = {
    SingleRule{
        .item = 1, .view = "zoom6", .useFlag = "needle_hit1", .target = "clock", .then = GoTo(2)},
    SingleRule{.item = 2,
               .view = "zoom9",
               .useFlag = "cd_hit1",
               .target = "cd1",
               .onFrame = 2,
               .then = PlayFrom(3)},
};

}  // namespace tr::s4
