// Level 2, room "main2": a cellar library. Where things stand:
//   main2   bookshelf (zoom8), niche (zoom11), table with a candle (zoom10), chest with four
//           shape buttons (zoom9), exit door with rust and chain (zoom13), strongbox (zoom12)
//   zoom8   the Lighter; cupboard `open2`: "star 4 2 ? ? ? ?"
//   zoom9   sequence lock (circle 1, triangle 2, square 3, star 4), Oil Pump inside
//   zoom10  `candle`; table drawer `open3`: "star ? ? 3 1 ? ?"
//   zoom11  `self`: the Candle lights the sequence 2 4 2 3 2 4 2
//   zoom12  six-dial lock with + buttons (star), Cutter inside; wall box `open4`:
//           "star ? ? ? ? 2 3"
//   zoom13  `door2`: the Oil Pump frees the rusted bolt, then the Cutter cuts the chain
#include "scenes/scene1/scene1.hpp"

namespace tr {

const ClipTable kLevel2Clips = {
    {"Symbol2_138", PickupSpot{.item = 7, .flag = "lighter_taken1"}},
    {"Symbol72copy_140", DropTarget{.useFlag = "lighter_hit1",
                                    .cues = {{2, Input::Unlock}},  // no sound
                                    .pickup = {8, "candle_taken1"}}},
    // too dark to see into (a line says so when tapped) until the Candle stands in it
    {"Symbol11_131", Frames{{withHint(awaitItem("candle_hit1", kLastFrame)),
                             {kLastFrame, {step::Sets{"Clue4_saw"}}}}}},
    {"Symbol17_135", SequenceLock{.code = {2, 4, 2, 3, 2, 4, 2},
                                  .clues = {"Clue4_saw"},
                                  .solvedFlag = "puzzlesolved4",
                                  .pickup = {9, "can_taken1"}}},
    {"Symbol6copy4_109", ToggleClip{.flag = "open2", .clue = "Clue3_saw"}},
    {"Symbol7copy6_103", ToggleClip{.flag = "open3", .clue = "Clue3_saw1"}},
    {"Symbol9_111", ToggleClip{.flag = "open4", .clue = "Clue3_saw2"}},
    {"Symbol10_119", DialLock{.targets = {4, 2, 3, 1, 2, 3},
                              .clues = {"Clue3_saw", "Clue3_saw1", "Clue3_saw2"},
                              .solvedFlag = "puzzlesolved3",
                              .stepButtons = true,
                              .pickup = {6, "cutter_taken1"}}},
    {"Symbol3copy2_262", DoorCloseUp{.keyFlag = "can_hit1",
                                     .secondKeyFlag = "cutter_hit2",
                                     .room = "main2",
                                     .cues = {{3, Input::Lock}, {5, Input::Unlock, "dooropen"}},
                                     .hint = Hint{.clip = "tx"}}},
    {"Symbol3copy17_114", ExitDoor{.keyFlag = "can_hit1",
                                   .secondKeyFlag = "cutter_hit2",
                                   .doorFlag = "open9",
                                   .cues = {{3, Input::Lock}, {9, Input::Unlock, "dooropen"}}}},
};

const RuleTable kLevel2Rules = {
    SingleRule{.item = 7, .view = "zoom10", .useFlag = "lighter_hit1", .target = "candle"},
    SingleRule{.item = 8, .view = "zoom11", .useFlag = "candle_hit1", .target = "self"},
    // The door takes the Oil Pump first (frame 1), then the Cutter (frame 2).
    TwoStepRule{.view = "zoom13",
                .target = "door2",
                .first = {.item = 9, .useFlag = "can_hit1", .onFrame = 1, .then = GoTo(2)},
                .second = {.item = 6, .useFlag = "cutter_hit2", .onFrame = 2, .then = PlayFrom(3)}},
};

}  // namespace tr
