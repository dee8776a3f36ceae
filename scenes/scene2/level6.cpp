// Level 6, room "main1": the planet room. Where things stand (tools/scene2/room6.py draws it):
//   main1  the cabinet (its door hotspot `zoom1`; open, its contents hold the Clue Paper), the
//          wall shelf with a lock box marked with a star (zoom2), the planet model on its
//          stand (zoom3), the exit door `door1`
//   zoom1  the cabinet door (toggle `open1`); once open the view leads back to main1
//   zoom2  the star lock box: four dials, the Scissor inside
//   zoom3  `planet`: the Scissor cuts the cord that keeps its halves shut, the Key inside
//   iner1  the folded Clue Paper; unfolded it reads "star 3 1 1 2"
#include "scenes/scene2/scene2.hpp"

namespace tr {

const ClipTable kLevel6Clips = {
    {"Symbol10copy_507", ToggleClip{.flag = "open8", .clue = "Clue1_saw"}},
    {"Symbol17copy6_330", DropTarget{.useFlag = "scissor_hit1", .pickup = {3, "key_taken1"}}},
    {"Symbol1copy17_328", FlagFrame{.flag = "open1"}},
    {"Symbol8copy_337", FlagFrame{.flag = "open1", .pickups = {{1, "clue_taken1"}}}},
    // Things of the room view that show themselves open once done (display only).
    {"S2RoomBox6", FlagFrame{.flag = "puzzlesolved1"}},
    {"S2RoomPlanet6", FlagFrame{.flag = "scissor_hit1"}},
    // What lies in them, drawn until it is taken.
    {"S2LieScissor6", FlagFrame{.flag = "scissor_taken1"}},
    {"S2LieKey6", FlagFrame{.flag = "key_taken1"}},
};

const Scene2Table kLevel6Own = {
    {"Symbol1copy6_501",
     ToggleAway{.flag = "open1", .view = "main1", .cues = {{2, Input::Lock}, {4, Input::Unlock}}}},
    {"Symbol4copy2_331", PrizeDialLock{.targets = {3, 1, 1, 2},
                                       .clues = {"Clue1_saw"},
                                       .solvedFlag = "puzzlesolved1",
                                       .removes = {1},  // the Clue Paper
                                       .pickup = {2, "scissor_taken1"}}},
    {"Symbol6copy8_324", KeyedExitDoor{.keyFlag = "key_hit1"}},
};

const RuleTable kLevel6Rules = {
    SingleRule{.item = 2, .view = "zoom3", .useFlag = "scissor_hit1", .target = "planet"},
    SingleRule{.item = 3, .view = "main1", .useFlag = "key_hit1", .target = "door1"},
};

}  // namespace tr
