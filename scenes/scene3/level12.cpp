// Level 12, room "main2": a kitchen. Where things stand (see tools/scene3/room2.py):
//   main2   table (zoom13), taped crate (zoom14), oven with a circle (zoom15), shape board
//           (zoom16), glass pane (zoom17), clock cupboard with a triangle (zoom18), fridge with
//           a square (zoom19), tile poster (zoom20), exit door (its panel `pw`: zoom21)
//   zoom13  the Knife and the Book on the table
//   zoom14  `shoba`: the Knife cuts the tape; inside "circle 4 8 6 3"
//   zoom15  four-dial lock (circle), the Shape inside
//   zoom16  `wood`: the Shape fills its hole, then four tiles to bring home; a Knob inside
//   zoom17  `glass`: the Paper laid on it shows "square 5 7 3 6" and "DOOR 6 4 9"
//   zoom18  four-dial lock (triangle), a Knob inside
//   zoom19  four-dial lock (square), a Knob inside
//   zoom20  the poster: the four tiles in order, and "triangle 4 3 2 1"
//   zoom21  `pw`: three Knob sockets, then three dials and E ("6 4 9" is written in the Book,
//           and on the Paper once it lies on the glass, so the code outlasts the Book)
//   iner3   the Book: the Paper, and the note "door 6 4 9"
#include "scenes/scene3/scene3.hpp"

namespace tr {

const ClipTable kLevel12Clips = {
    {"Symbol6copy15_647", PickupSpot{.item = 7, .flag = "knife_taken1"}},
    {"Symbol66_606", DropTarget{.useFlag = "knife_hit1", .clue = "Clue5_saw"}},
    {"Symbol71_614", DialLock{.targets = {4, 8, 6, 3},
                              .clues = {"Clue5_saw"},
                              .solvedFlag = "puzzlesolved5",
                              .pickup = {8, "shape_taken1"}}},
    {"Symbol70_608", DialLock{.targets = {4, 3, 2, 1},
                              .clues = {"Clue6_saw"},
                              .solvedFlag = "puzzlesolved61",
                              .pickup = {9, "nap_taken3"}}},
    {"Symbol8copy10_649", PickupSpot{.item = 10, .flag = "book_taken1"}},
    {"Symbol7copy38_770", PickupSpot{.item = 23, .flag = "paper_taken1"}},
    {"Symbol81_628", ClueClip{.useFlag = "paper_hit1", .clue = "Clue7_saw"}},
    {"Symbol83_629", DialLock{.targets = {5, 7, 3, 6},
                              .clues = {"Clue7_saw"},
                              .solvedFlag = "puzzlesolved7",
                              .pickup = {9, "nap_taken2"}}},
    {"Symbol91_646",
     ExitDoor{
         .keyFlag = "open3", .doorFlag = "open12", .cues = {{2, Input::Lock}, {4, Input::Unlock}}}},
    // What the room shows of the progress.
    {"S3RoomBoard12", FlagFrame{.flag = "shape_hit1"}},
    {"S3RoomBoardOpen12", FlagFrame{.flag = "puzzlesolved6", .pickups = {{9, "nap_taken1"}}}},
    {"S3RoomGlass12", FlagFrame{.flag = "paper_hit1"}},
    {"S3RoomLock5", FlagFrame{.flag = "puzzlesolved5", .pickups = {{8, "shape_taken1"}}}},
    {"S3RoomLock61", FlagFrame{.flag = "puzzlesolved61", .pickups = {{9, "nap_taken3"}}}},
    {"S3RoomLock7", FlagFrame{.flag = "puzzlesolved7", .pickups = {{9, "nap_taken2"}}}},
    {"S3RoomCrate12", FlagFrame{.flag = "knife_hit1"}},
    {"S3RoomKnife12", FlagFrame{.flag = "knife_taken1"}},
    {"S3RoomBook12", FlagFrame{.flag = "book_taken1"}},
    {"S3RoomDoorKnob12_1", FlagFrame{.flag = "nap_hit1"}},
    {"S3RoomDoorKnob12_2", FlagFrame{.flag = "nap_hit2"}},
    {"S3RoomDoorKnob12_3", FlagFrame{.flag = "nap_hit3"}},
    {"S3RoomDoorDials12", FlagFrame{.flag = "nap_hit"}},
};

const OwnClipTable kLevel12Own = {
    {"Symbol73_620", SwapOnFrame{.useFlag = "shape_hit1",
                                 .onFrame = 2,
                                 .start = {3, 1, 4, 2},
                                 .clues = {"Clue6_saw"},
                                 .flag = "puzzlesolved6",
                                 .then = PlayFrom(3),
                                 .cues = {{3, Input::Unlock, "cap"}},
                                 .pickup = {9, "nap_taken1"}}},
    {"Symbol86_759",
     PanelLock{.parts = {{"nap_hit1", "n1"}, {"nap_hit2", "n2"}, {"nap_hit3", "n3"}},
               .combinedFlag = "nap_hit",
               .form = PanelLock::EnterDial,
               .code = {6, 4, 9},
               .solvedFlag = "open3",
               .room = "main2"}},
};

const RuleTable kLevel12Rules = {
    SingleRule{.item = 7, .view = "zoom14", .useFlag = "knife_hit1", .target = "shoba"},
    SingleRule{
        .item = 8, .view = "zoom16", .useFlag = "shape_hit1", .target = "wood", .then = GoTo(2)},
    SingleRule{
        .item = 23, .view = "zoom17", .useFlag = "paper_hit1", .target = "glass", .then = GoTo(2)},
    MultiPartRule{.items = {9},
                  .view = "zoom21",
                  .target = "pw",
                  .parts = {{"nap_hit1", "n1"}, {"nap_hit2", "n2"}, {"nap_hit3", "n3"}},
                  .show = PartShow::Opaque,
                  .combinedFlag = "nap_hit",
                  .delayMs = 200,
                  .then = GoTo(2)},
};

}  // namespace tr
