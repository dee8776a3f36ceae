// Level 3, room "main3": a living room with a television. Where things stand:
//   main3   key board (zoom14), fuse box (zoom15), radio (zoom16), television (zoom17),
//           toolbox (zoom18), screwed plate (zoom19), exit door (zoom20)
//   zoom14  Key 10 (clover bow)        zoom18  the Cutter and the Screw Driver
//   zoom15  `self1`: clover keyhole; inside the lever, up = ON, down = OFF (`open5`)
//   zoom16  `radio`: the Cutter cuts its cable tie only with the power OFF; Wire inside
//   zoom17  `tv`: Wire, button, and with the power ON the grid clue 3 5 7 8 (diamond)
//   zoom19  `plate`: the set lock 1..9 (diamond) under it, Key 13 behind
//   zoom20  `door3` (square keyhole)
#include "scenes/scene1/scene1.hpp"

namespace tr {

const ClipTable kLevel3Clips = {
    {"Symbol3_165", PickupSpot{.item = 10, .flag = "key_taken2"}},
    {"Symbol4_179", PickupSpot{.item = 6, .flag = "cutter_taken2"}},
    {"Symbol5_177", PickupSpot{.item = 12, .flag = "tool_taken1"}},
    {"Symbol5copy8_156", SwitchClip{.useFlag = "key_hit2", .flag = "open5"}},
    // Touched with the power still ON, the radio shows its warning.
    {"Symbol8copy6_167", DropTarget{.useFlag = "cutter_hit1",
                                    .cues = {{2, Input::Unlock}},
                                    .pickup = {11, "wire_taken1"},
                                    .hint = Hint{.clip = "txt1", .unlessFlag = "open5"}}},
    // `tv` (Symbol28copy3_149) has a behaviour of its own: scene1_extras.cpp.
    {"Symbol4copy7_153", SetLock{.useFlag = "tool_hit1",
                                 .set = {3, 5, 7, 8},
                                 .clues = {"Clue5_saw"},
                                 .solvedFlag = "puzzlesolved5",
                                 .pickup = {13, "key_taken3"}}},
    {"Symbol3copy3_264", DoorCloseUp{.keyFlag = "key_hit3",
                                     .room = "main3",
                                     .cues = {{2, Input::Lock}, {4, Input::Unlock, "dooropen"}},
                                     .hint = Hint{}}},
    {"Symbol3copy6_145", ExitDoor{.keyFlag = "key_hit3",
                                  .doorFlag = "open10",
                                  .cues = {{2, Input::Lock}, {4, Input::Unlock, "dooropen"}}}},
};

const RuleTable kLevel3Rules = {
    SingleRule{.item = 10, .view = "zoom15", .useFlag = "key_hit2", .target = "self1"},
    SingleRule{.item = 6,
               .view = "zoom16",
               .useFlag = "cutter_hit1",
               .target = "radio",
               .when = {{"open5", true}}},
    SingleRule{
        .item = 11, .view = "zoom17", .useFlag = "wire_hit1", .target = "tv", .then = GoTo(2)},
    SingleRule{.item = 12, .view = "zoom19", .useFlag = "tool_hit1", .target = "plate"},
    SingleRule{.item = 13, .view = "zoom20", .useFlag = "key_hit3", .target = "door3"},
};

}  // namespace tr
