// Level 13, room "main3": a greenhouse. Where things stand (see tools/scene3/room3.py):
//   main3   potting bench with a key box (zoom22), cabinet drawer (zoom23), seed chest with
//           three buttons (zoom24), sliding picture (zoom25), planter with a diamond (zoom26),
//           sign board (zoom27), exit door (its panel `pw2`: zoom28)
//   zoom22  three-dial key box; its label reads "2 8 5"; Key 11 inside
//   zoom23  `draw2`: Key 11 opens it: the button sequence 1 1 1 1 2 3 3
//   zoom24  the seed chest's sequence lock, a Triangle inside
//   zoom25  five picture strips to bring home; done, it shows "diamond 3 3 8"
//   zoom26  three-dial lock (diamond), the second Triangle inside
//   zoom27  the sign: the door buttons 2 1 2 1 1 2 1 2 1 2
//   zoom28  `pw2`: two Triangle sockets, then two buttons
#include "scenes/scene3/scene3.hpp"

namespace tr {

const ClipTable kLevel13Clips = {
    {"xvxxdvxdv_654",
     DialLock{.targets = {2, 8, 5}, .solvedFlag = "open4", .pickup = {11, "key_taken3"}}},
    {"Symbol100_675", DropTarget{.useFlag = "key_hit3",
                                 .cues = {{2, Input::Lock}, {3, Input::Unlock, "cap"}},
                                 .clue = "Clue8_saw"}},
    {"Symbol101_676", SequenceLock{.code = {1, 1, 1, 1, 2, 3, 3},
                                   .clues = {"Clue8_saw"},
                                   .solvedFlag = "puzzlesolved8",
                                   .then = PlayFrom(2),
                                   .cues = {{2, Input::Unlock, "cap"}},
                                   .pickup = {12, "symbol_taken1"}}},
    {"Symbol118_669", DialLock{.targets = {3, 3, 8},
                               .clues = {"Clue9_saw"},
                               .solvedFlag = "puzzlesolved9",
                               .pickup = {12, "symbol_taken2"}}},
    {"Symbol124_653", ExitDoor{.keyFlag = "puzzlesolved10",
                               .doorFlag = "open13",
                               .cues = {{2, Input::Lock}, {4, Input::Unlock}}}},
    // What the room shows of the progress.
    {"S3RoomKeyBox13", FlagFrame{.flag = "open4", .pickups = {{11, "key_taken3"}}}},
    {"S3RoomDrawer13", FlagFrame{.flag = "key_hit3"}},
    {"S3RoomSeed13", FlagFrame{.flag = "puzzlesolved8", .pickups = {{12, "symbol_taken1"}}}},
    {"S3RoomStrips13", FlagFrame{.flag = "open5"}},
    {"S3RoomPlanter13", FlagFrame{.flag = "puzzlesolved9", .pickups = {{12, "symbol_taken2"}}}},
    {"S3RoomDoorTri13_1", FlagFrame{.flag = "symbol_hit1"}},
    {"S3RoomDoorTri13_2", FlagFrame{.flag = "symbol_hit2"}},
    // the second Triangle is set only after the first: both are in, the buttons show
    {"S3RoomDoorBtns13", FlagFrame{.flag = "symbol_hit2"}},
};

const OwnClipTable kLevel13Own = {
    {"Symbol106_657", SwapOnFrame{.start = {5, 4, 2, 3, 1},
                                  .flag = "open5",
                                  .then = PlayFrom(2),
                                  .cues = {{2, Input::Unlock, "cap"}},
                                  .clue = "Clue9_saw"}},
    {"Symbol120copy3_760", PanelLock{.parts = {{"symbol_hit1", "s1"}, {"symbol_hit2", "s2"}},
                                     .form = PanelLock::Sequence,
                                     .code = {2, 1, 2, 1, 1, 2, 1, 2, 1, 2},
                                     .clues = {"Clue10_saw"},
                                     .solvedFlag = "puzzlesolved10",
                                     .room = "main3"}},
};

const RuleTable kLevel13Rules = {
    SingleRule{.item = 11, .view = "zoom23", .useFlag = "key_hit3", .target = "draw2"},
    MultiPartRule{.items = {12},
                  .view = "zoom28",
                  .target = "pw2",
                  .parts = {{"symbol_hit1", "s1"}, {"symbol_hit2", "s2"}},
                  .show = PartShow::Opaque,
                  .combinedFlag = "",
                  .delayMs = 200,
                  .then = GoTo(2)},
};

}  // namespace tr
