// Level 5, room "main5": a lounge with a fireplace. Where things stand:
//   main5   coffee table (zoom27), fireplace (zoom28), box with a triangle on the mantel
//           (zoom29), bookcase (zoom30), exit door (zoom31), and the small wall panel beside
//           the door, whose hotspot `zoom32` covers it and opens its close-up
//   zoom27  the Ash Tray     zoom28  the Brush      zoom30  nothing hidden
//   zoom29  three-dial lock (triangle); open, it shows "circle 3 6 1 5"
//   zoom31  `door5` (star keyhole)
//   zoom32  the wall panel: sequence lock 1..6 (circle); behind it the Key 18 spot
//   iner3   `tray`: the Brush uncovers "triangle 3 6 5"
//
// The Key 18 spot `Symbol25_268` stands on the open frame of the panel in zoom32 (it is that
// lock's reward), so the key cannot be had without the sequence. The small copy on the wall
// is covered by its hotspot: the player always enters the sequence in the close-up, whose
// code is the one the clue gives.
#include "scenes/scene1/scene1.hpp"

namespace tr {

const ClipTable kLevel5Clips = {
    {"Symbol7_248", PickupSpot{.item = 17, .flag = "tray_taken1"}},
    {"Symbol6_233", PickupSpot{.item = 16, .flag = "brush_taken1"}},
    {"Symbol47_276", ClueClip{.useFlag = "brush_hit1", .clue = "Clue8_saw"}},
    {"Symbol12copy3_235", DialLock{.targets = {3, 6, 5},
                                   .clues = {"Clue8_saw"},
                                   .solvedFlag = "puzzlesolved8",
                                   .removes = {17},  // the Ash Tray
                                   .clue = "Clue9_saw"}},
    {"Symbol46copy3_266", SequenceLock{.code = {3, 6, 2, 5},
                                       .clues = {"Clue9_saw"},
                                       .solvedFlag = "puzzlesolved9",
                                       .pickup = {18, "key_taken6"}}},
    {"Symbol46copy_250",
     SequenceLock{.code = {3, 6, 1, 5}, .clues = {"Clue9_saw"}, .solvedFlag = "puzzlesolved9"}},
    {"Symbol25_268", PickupSpot{.item = 18, .flag = "key_taken6"}},
    {"Symbol15copy6_267", DoorCloseUp{.keyFlag = "key_hit6",
                                      .room = "main5",
                                      .cues = {{2, Input::Lock}, {4, Input::Unlock}},
                                      .hint = Hint{}}},
    {"Symbol15copy3_245", ExitDoor{.keyFlag = "key_hit6",
                                   .doorFlag = "open12",
                                   .cues = {{2, Input::Lock}, {4, Input::Unlock}}}},
};

const RuleTable kLevel5Rules = {
    SingleRule{.item = 16, .view = "iner3", .useFlag = "brush_hit1", .target = "tray"},
    SingleRule{.item = 18, .view = "zoom31", .useFlag = "key_hit6", .target = "door5"},
};

}  // namespace tr
