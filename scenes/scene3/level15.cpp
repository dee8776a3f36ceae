// Level 15, room "main5": an attic observatory. Where things stand (see tools/scene3/room5.py):
//   main5   desk (zoom39), globe stand with a circle (zoom40), map chest with a star
//           (zoom41), star chart (zoom42), six-button telescope panel (zoom43), the clock
//           (zoom44), and zoom47..zoom50 (window, armchair, lamp, painting), exit door
//           (its lock `door4`: zoom45)
//   zoom39  Clue Paper 16 on the desk      iner5  it reads "circle 5 4 2"
//   zoom40  three-dial lock (circle), Clue Paper 17 inside
//   zoom41  four-dial lock (star), Clue Paper 19 inside
//   zoom42  the star chart: "star 3 1 2 4"
//   zoom43  the six-button panel; the painting (zoom50) shows the moons 4 2 6 in order
//   zoom44  `clock`: Key 18 opens its face; two step buttons and dials
//   iner6   Clue Paper 17 with `paper`: Clue Paper 19 laid on it shows "clock 7 8"
#include "scenes/scene3/scene3.hpp"

namespace tr {

const ClipTable kLevel15Clips = {
    {"Symbol21_746", PickupSpot{.item = 16, .flag = "clue_taken2"}},
    {"Symbol171_721", DialLock{.targets = {5, 4, 2},
                               .clues = {"Clue15_saw"},
                               .solvedFlag = "puzzlesolved15",
                               .removes = {16},  // Clue Paper 16
                               .pickup = {17, "clue_taken3"}}},
    {"Symbol189_729", DialLock{.targets = {3, 1, 2, 4},
                               .clues = {"Clue16_saw"},
                               .solvedFlag = "puzzlesolved16",
                               .pickup = {19, "clue_taken4"}}},
    {"Symbol194_773", ClueClip{.useFlag = "clue_hit1", .clue = "Clue17_saw"}},
    {"Symbol174_726", SequenceLock{.code = {4, 2, 6},
                                   .solvedFlag = "open7",
                                   .then = PlayFrom(2),
                                   .cues = {{2, Input::Unlock, "cap"}},
                                   .pickup = {18, "key_taken6"}}},
    {"Symbol204copy_762",
     DoorCloseUp{.keyFlag = "key_hit7", .room = "main5", .cues = {{2, Input::Unlock, "cap"}}}},
    {"Symbol204_745", ExitDoor{.keyFlag = "key_hit7",
                               .doorFlag = "open15",
                               .cues = {{2, Input::Lock, "dooropen"}, {4, Input::Unlock}}}},
    // What the room shows of the progress.
    {"S3RoomPaper15", FlagFrame{.flag = "clue_taken2"}},
    {"S3RoomGlobe15", FlagFrame{.flag = "puzzlesolved15", .pickups = {{17, "clue_taken3"}}}},
    {"S3RoomMaps15", FlagFrame{.flag = "puzzlesolved16", .pickups = {{19, "clue_taken4"}}}},
    {"S3RoomTelescope15", FlagFrame{.flag = "open7", .pickups = {{18, "key_taken6"}}}},
    {"S3RoomClock15", FlagFrame{.flag = "key_hit6"}},
    {"S3RoomClockOpen15", FlagFrame{.flag = "puzzlesolved17", .pickups = {{20, "key_taken7"}}}},
};

const OwnClipTable kLevel15Own = {
    {"Symbol196_738", StepDialTarget{.useFlag = "key_hit6",
                                     .targets = {7, 8},
                                     .clues = {"Clue17_saw"},
                                     .solvedFlag = "puzzlesolved17",
                                     .removes = {17},  // Clue Paper 17
                                     .pickup = {20, "key_taken7"}}},
};

const RuleTable kLevel15Rules = {
    SingleRule{
        .item = 19, .view = "iner6", .useFlag = "clue_hit1", .target = "paper", .then = GoTo(2)},
    SingleRule{
        .item = 18, .view = "zoom44", .useFlag = "key_hit6", .target = "clock", .then = GoTo(2)},
    SingleRule{.item = 20, .view = "zoom45", .useFlag = "key_hit7", .target = "door4"},
};

}  // namespace tr
