// Level 7, room "main2": the lamp room. Where things stand (tools/scene2/room7.py):
//   main2  the cupboard (zoom4), the bedside lamp (zoom5), the poster (zoom6), the box with a
//          diamond (zoom7), the safe with a hexagon (zoom8), the exit door `door2`
//   zoom4  the cupboard (toggle `open2`), the Button inside
//   zoom5  `lamp`: the Button fits, its switch lights it; the lit shade shows
//          "diamond: triangle circle square"
//   zoom6  the poster: "square = 8, triangle = 6, circle = 3" (seeing it sets Clue2_saw1);
//          the order of the dials is the lit shade's
//   zoom7  the diamond box: three dials, the second Clue Paper inside
//   zoom8  the hexagon safe: four dials, the Key inside
//   iner2  the second Clue Paper: "hexagon 6 3 2 2"
#include "scenes/scene2/scene2.hpp"

namespace tr {

const ClipTable kLevel7Clips = {
    {"Symbol4copy4_356", DialLock{.targets = {6, 3, 8},
                                  .clues = {"Clue2_saw", "Clue2_saw1"},
                                  .solvedFlag = "puzzlesolved2",
                                  .pickup = {5, "clue_taken2"}}},
    {"Symbol2copy11_342", DialLock{.targets = {6, 3, 2, 2},
                                   .clues = {"Clue3_saw"},
                                   .solvedFlag = "puzzlesolved3",
                                   .removes = {5},  // the second Clue Paper
                                   .pickup = {6, "key_taken2"}}},
    // Things of the room view that show themselves open once done (display only).
    {"S2RoomBox7", FlagFrame{.flag = "puzzlesolved2"}},
    {"S2RoomSafe7", FlagFrame{.flag = "puzzlesolved3"}},
    {"S2RoomCupboard7", FlagFrame{.flag = "open2"}},
    {"S2RoomLamp7", FlagFrame{.flag = "button_hit1"}},  // then lit or not by its switch
    {"S2RoomLampLit7", FlagFrame{.flag = "open3"}},
    // What lies in them, drawn until it is taken.
    {"S2LieButton7", FlagFrame{.flag = "button_taken1"}},
    {"S2LiePaper7", FlagFrame{.flag = "clue_taken2"}},
    {"S2LieKey7", FlagFrame{.flag = "key_taken2"}},
};

const Scene2Table kLevel7Own = {
    {"Symbol1copy18_339", ToggleTake{.flag = "open2", .pickup = {4, "button_taken1"}}},
    {"Symbol23copy6_362",
     SwitchLamp{.useFlag = "button_hit1", .switchFlag = "open3", .clue = "Clue2_saw"}},
    {"Symbol5copy2_341", KeyedExitDoor{.keyFlag = "key_hit2"}},
};

const RuleTable kLevel7Rules = {
    SingleRule{
        .item = 4, .view = "zoom5", .useFlag = "button_hit1", .target = "lamp", .then = GoTo(2)},
    SingleRule{.item = 6, .view = "main2", .useFlag = "key_hit2", .target = "door2"},
};

}  // namespace tr
