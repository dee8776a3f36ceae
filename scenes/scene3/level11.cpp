// Level 11, room "main1": a radio workshop. Where things stand (see tools/scene3/room1.py):
//   main1   wall cabinet with three round buttons (zoom2), framed picture (zoom1), toolbox on
//           the bench (zoom3), small safe with a circle (zoom5), poster cover (zoom6), strongbox
//           with a triangle (zoom7), battery holder (zoom8), radio set with a square (zoom9),
//           window (zoom11), exit door (its panel `door1`: zoom10)
//   zoom1   the picture swings open (`open1`): the button sequence 2 1 2 3 3 2 1 2
//   zoom2   the cabinet's sequence lock; solved, the scene moves to zoom12
//   zoom12  the cabinet open: "circle 3 4 2 1", the Hanger, and the drawer (zoom4)
//   zoom3   Key 1 in the toolbox          zoom4  `draw1`, Cell Phone 3 inside
//   zoom5   four-dial lock (circle), a Battery inside
//   zoom6   the poster flap (`open2`): "triangle 1 4 3 2"
//   zoom7   four-dial lock (triangle), the second Battery inside
//   zoom8   `bat`: two Batteries light "square 10 9 8 6"
//   zoom9   four-dial lock (square), the Phone Battery inside
//   zoom10  `door1`: the phone's screen, then the hook slot, then Key 6
//   iner1   the Cell Phone 3 (`cell`)  iner2  the Hanger (its clasp)  iner7  the Cell Phone 24
#include "scenes/scene3/scene3.hpp"

namespace tr {

const ClipTable kLevel11Clips = {
    {"xvxvxv_750", ToggleClip{.flag = "open1", .clickSound = "but2", .clue = "Clue1_saw"}},
    {"Symbol47_598", ToggleClip{.flag = "open2", .clickSound = "but2", .clue = "Clue3_saw"}},
    {"Symbol1copy36_605", PickupSpot{.item = 1, .flag = "key_taken1"}},
    {"Symbol44_575", DropTarget{.useFlag = "key_hit2", .pickup = {3, "cell_taken1"}}},
    {"Symbol20copy7_566", DialLock{.targets = {3, 4, 2, 1},
                                   .clues = {"Clue2_saw"},
                                   .solvedFlag = "puzzlesolved2",
                                   .pickup = {4, "battery_taken1"}}},
    {"Symbol49_584", DialLock{.targets = {1, 4, 3, 2},
                              .clues = {"Clue3_saw"},
                              .solvedFlag = "puzzlesolved3",
                              .pickup = {4, "battery_taken2"}}},
    {"Symbol53_591", DialLock{.targets = {10, 9, 8, 6},
                              .clues = {"Clue4_saw"},
                              .solvedFlag = "puzzlesolved4",
                              .pickup = {5, "battery_taken3"}}},
    {"Symbol58_764", DropTarget{.useFlag = "battery_hit3",
                                .cues = {{2, Input::Lock}, {9, Input::Unlock}},
                                .pickup = {21, "cell_taken2"}}},
    // The Hanger's clasp opens once; the Hook lies behind it.
    {"Symbol63_769", ToggleClip{.flag = "open8", .pickup = {22, "hanger_taken2"}}},
    // What the room (and the open cabinet) show of the progress.
    {"S3RoomPicture11", FlagFrame{.flag = "open1"}},
    {"S3RoomCabinet11", FlagFrame{.flag = "puzzlesolved1", .pickups = {{2, "hanger_taken1"}}}},
    {"S3RoomCabDrawer11", FlagFrame{.flag = "key_hit2", .pickups = {{3, "cell_taken1"}}}},
    {"S3RoomDrawer12", FlagFrame{.flag = "key_hit2", .pickups = {{3, "cell_taken1"}}}},
    {"S3RoomKey11", FlagFrame{.flag = "key_taken1"}},
    {"S3RoomLock2", FlagFrame{.flag = "puzzlesolved2", .pickups = {{4, "battery_taken1"}}}},
    {"S3RoomLock3", FlagFrame{.flag = "puzzlesolved3", .pickups = {{4, "battery_taken2"}}}},
    {"S3RoomLock4", FlagFrame{.flag = "puzzlesolved4", .pickups = {{5, "battery_taken3"}}}},
    {"S3RoomPoster11", FlagFrame{.flag = "open2"}},
    {"S3RoomHolder11", FlagFrame{.flag = "open10"}},
    {"S3RoomBattery11", FlagFrame{.flag = "battery_hit1"}},
    {"S3RoomHolderLit11", FlagFrame{.flag = "battery_hit2"}},
};

const OwnClipTable kLevel11Own = {
    {"Symbol37copy_751", SequenceToView{.code = {2, 1, 2, 3, 3, 2, 1, 2},
                                        .clues = {"Clue1_saw"},
                                        .solvedFlag = "puzzlesolved1",
                                        .view = "zoom12"}},
    {"Symbol32copy7_574",
     GatedClue{.gate = "puzzlesolved1", .clue = "Clue2_saw", .pickup = {2, "hanger_taken1"}}},
    {"Symbol52_601", CoveredTarget{.coverFlag = "open10",
                                   .parts = {{"battery_hit1", "b1"}, {"battery_hit2", "b2"}},
                                   .partsDone = 3,
                                   .clue = "Clue4_saw"}},
    {"Symbol55copy_758", TwoPickupDoor{.firstUse = "cell_hit1",
                                       .firstTaken = "cell_taken3",
                                       .secondUse = "hanger_hit1",
                                       .secondTaken = "key_taken2",
                                       .firstItem = 24,
                                       .secondItem = 6,
                                       .removeOnSecond = 24}},
    {"Symbol55copy_562", MirrorExitDoor{.firstUse = "cell_hit1",
                                        .firstTaken = "cell_taken3",
                                        .secondUse = "hanger_hit1",
                                        .secondTaken = "key_taken2",
                                        .keyFlag = "key_hit1"}},
};

const RuleTable kLevel11Rules = {
    SingleRule{.item = 1, .view = "zoom4", .useFlag = "key_hit2", .target = "draw1"},
    MultiPartRule{.items = {4},
                  .view = "zoom8",
                  .target = "bat",
                  .onFrame = 2,
                  .parts = {{"battery_hit1", "b1"}, {"battery_hit2", "b2"}},
                  .show = PartShow::Frame2,
                  .combinedFlag = "",
                  .delayMs = 200,
                  .then = GoTo(3)},
    SingleRule{.item = 5, .view = "iner1", .useFlag = "battery_hit3", .target = "cell"},
    SingleRule{
        .item = 21, .view = "zoom10", .useFlag = "cell_hit1", .target = "door1", .then = GoTo(2)},
    // The Hook fits only once the phone in the door has been looked at ("iner7", `open11`).
    SingleRule{.item = 22,
               .view = "zoom10",
               .useFlag = "hanger_hit1",
               .target = "door1",
               .onFrame = 3,
               .then = PlayFrom(4),
               .when = {{"open11", true}}},
    SingleRule{.item = 6,
               .view = "main1",
               .useFlag = "key_hit1",
               .target = "door",
               .onFrame = 6,
               .then = PlayFrom(7)},
};

}  // namespace tr
