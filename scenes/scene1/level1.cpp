// Level 1, room "main1": a study. Where things stand (see tools/scene1/room1.py for the art):
//   main1  painting (zoom5), wall safe with a triangle (zoom3), desk (zoom1), chest (zoom2),
//          shelf with a bottle (zoom4), exit door (zoom7), cabinet with a square (zoom6)
//   zoom1  the drawer (Handle inside) and the Magnifier on the desk
//   zoom2  `box`        zoom3  three-dial lock (triangle), Clue Paper inside
//   zoom4  `bottle`: the Magnifier shows "triangle 3 6 5"
//   zoom5  the painting swings aside: "square 8 6 ? ?"
//   zoom6  four-dial lock (square), Key 5 inside;  iner2 (Clue Paper): "square ? ? 9 4"
//   zoom7  `door1`      iner1  the Diary's pages (hints only)
#include "scenes/scene1/scene1.hpp"

namespace tr {

const ClipTable kLevel1Clips = {
    {"Symbol1copy3_72",
     ToggleClip{.flag = "open1", .clickSound = "cap", .pickup = {1, "handle_taken1"}}},
    {"Symbol5copy6_76",
     DropTarget{.useFlag = "handle_hit1", .pickup = {2, "dairy_taken1"}, .hint = Hint{}}},
    {"Symbol1_70", PickupSpot{.item = 3, .flag = "lens_taken1"}},
    {"Symbol3copy9_80", ClueClip{.useFlag = "lens_hit1", .clue = "Clue1_saw"}},
    {"Symbol3copy11_82", DialLock{.targets = {3, 6, 5},
                                  .clues = {"Clue1_saw"},
                                  .solvedFlag = "puzzlesolved1",
                                  .pickup = {4, "clue_taken1"}}},
    {"Symbol11copy5_272", ToggleClip{.flag = "open7", .clue = "Clue2_saw"}},
    {"Symbol5copy7_88", DialLock{.targets = {8, 6, 9, 4},
                                 .clues = {"Clue2_saw", "Clue2_saw1"},
                                 .solvedFlag = "puzzlesolved2",
                                 .removes = {2, 4},  // the Diary and the Clue Paper
                                 .pickup = {5, "key_taken1"}}},
    {"Symbol15copy4_261", DoorCloseUp{.keyFlag = "key_hit1", .room = "main1", .hint = Hint{}}},
    {"Symbol15copy_95", ExitDoor{.keyFlag = "key_hit1", .doorFlag = "open8"}},
};

const RuleTable kLevel1Rules = {
    SingleRule{.item = 1, .view = "zoom2", .useFlag = "handle_hit1", .target = "box"},
    SingleRule{
        .item = 3, .view = "zoom4", .useFlag = "lens_hit1", .target = "bottle", .then = GoTo(2)},
    SingleRule{.item = 5, .view = "zoom7", .useFlag = "key_hit1", .target = "door1"},
};

}  // namespace tr
