// Level 14, room "main4": a music room. Where things stand (see tools/scene3/room4.py):
//   main4   four covered tiles (zoom29), shelf with Key 13 (zoom31), desk drawer (zoom32),
//           sheet of music (zoom33), metronome (zoom35), chalkboard (zoom37), the wall with
//           four panels (zoom30, zoom34, zoom36, zoom46) and the exit door (`door3`: zoom38)
//   zoom29  the tiles: each turns to show its number and dots 1:3 2:2 3:4 4:1
//   zoom30  wall panel 1, four buttons pressed 1 1 1 2 2 3 3 3 3 4
//   zoom31  Key 13                          zoom32  `draw3`, its cover, the Scroll inside
//   zoom33  the music sheet: "1 x5  2 x2"   iner4   the Scroll: "3 x3  4 x4"
//   zoom34  wall panel 2 (run counts)       zoom35  the metronome: "3 2 1"
//   zoom36  wall panel 3, three dials       zoom37  the chalkboard: "1 x5  2 x2  3 x3"
//   zoom46  wall panel 4 (run counts, three buttons)
//   zoom38  `door3`
#include "scenes/scene3/scene3.hpp"

namespace tr {

const ClipTable kLevel14Clips = {
    {"Symbol127_696", SequenceLock{.code = {1, 1, 1, 2, 2, 3, 3, 3, 3, 4},
                                   .clues = {"Clue11_saw"},
                                   .solvedFlag = "puzzlesolved11",
                                   .then = PlayFrom(2),
                                   .cues = {{2, Input::Unlock, "cap"}}}},
    {"Symbol15_719", PickupSpot{.item = 13, .flag = "key_taken4"}},
    {"Symbol161_712",
     DialLock{.targets = {3, 2, 1}, .clues = {"Clue13_saw"}, .solvedFlag = "puzzlesolved13"}},
    {"Symbol166copy2_761",
     DoorCloseUp{.keyFlag = "key_hit5", .room = "main4", .cues = {{2, Input::Unlock, "cap"}}}},
    {"Symbol166copy_690",
     ExitDoor{
         .keyFlag = "key_hit5", .doorFlag = "open14", .cues = {{2, Input::Unlock, "dooropen"}}}},
    // What the room shows of the progress.
    {"S3RoomKey14", FlagFrame{.flag = "key_taken4"}},
    {"S3RoomDesk14", FlagFrame{.flag = "open6"}},
    {"S3RoomDeskOpen14", FlagFrame{.flag = "key_hit4", .pickups = {{14, "clue_taken1"}}}},
    {"S3RoomLamp14_1", FlagFrame{.flag = "puzzlesolved11"}},
    {"S3RoomLamp14_2", FlagFrame{.flag = "puzzlesolved12"}},
    {"S3RoomLamp14_3", FlagFrame{.flag = "puzzlesolved13"}},
    {"S3RoomLamp14_4", FlagFrame{.flag = "puzzlesolved14"}},
    {"S3RoomPanel14_1", FlagFrame{.flag = "puzzlesolved11"}},
    {"S3RoomPanel14_2", FlagFrame{.flag = "puzzlesolved12"}},
    {"S3RoomPanel14_3", FlagFrame{.flag = "puzzlesolved13"}},
    {"S3RoomPanel14_4", FlagFrame{.flag = "puzzlesolved14"}},
    {"S3RoomTiles14", FlagFrame{.flag = "Clue11_saw"}},
};

const OwnClipTable kLevel14Own = {
    {"Symbol126_681", TileAnimationClue{.clue = "Clue11_saw"}},
    {"svsdvsdvs_682", TileAnimation{}},
    {"acfszdfvsdfv_684", TileAnimation{}},
    {"xvbfcxvbcbcb_685", TileAnimation{}},
    {"fvdzvfsdv_683", TileAnimation{}},
    {"Symbol146_687", CoveredTarget{.coverFlag = "open6",
                                    .coverSound = "but2",
                                    .useFlag = "key_hit4",
                                    .cues = {{3, Input::Lock}, {4, Input::Unlock, "cap"}},
                                    .pickup = {14, "clue_taken1"}}},
    {"Symbol151_703", RunCountLock{.targets = {5, 2, 3, 4},
                                   .clues = {"Clue12_saw", "Clue12_saw1"},
                                   .solvedFlag = "puzzlesolved12",
                                   .removes = {14}}},  // the Scroll
    // One frame: the solved lock sends the player back to the room, where the wall opens.
    {"Symbol26copy5_763", RunCountLock{.targets = {5, 2, 3},
                                       .clues = {"Clue14_saw"},
                                       .solvedFlag = "puzzlesolved14",
                                       .view = "main4",
                                       .cues = {}}},
    {"Symbol17copy10_694",
     WallReveal{.first = {"puzzlesolved11", "puzzlesolved12", "puzzlesolved13"},
                .second = "puzzlesolved14",
                .openFlag = "open9",
                .cues = {{3, Input::Lock}, {19, Input::Unlock}},
                .pickup = {15, "key_taken5"}}},
};

const RuleTable kLevel14Rules = {
    SingleRule{.item = 13,
               .view = "zoom32",
               .useFlag = "key_hit4",
               .target = "draw3",
               .onFrame = 2,
               .then = PlayFrom(3)},
    SingleRule{.item = 15, .view = "zoom38", .useFlag = "key_hit5", .target = "door3"},
};

}  // namespace tr
