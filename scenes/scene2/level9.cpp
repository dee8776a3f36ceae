// Level 9, room "main4": the toy room. Where things stand (tools/scene2/room9.py):
//   main4  the toy box (zoom19), the ceiling light (zoom21), the shelf with the Toy and the
//          Magnet, the window (zoom22), the two-button lock (zoom23), the small box (zoom24), the
//          wall mechanism (zoom37), the second toy box (zoom38), the exit door with its panel
//          (`zoom25`)
//   zoom19  `toys`: the Toy opens its picture tiles; solved, the view leads on to zoom20
//   zoom20  the compartment: the Bulb and the Blade
//   zoom21  `light`: lit, it shows "circle circle circle triangle triangle circle triangle"
//   zoom23  the lock with the circle (N1) and the triangle (N2) buttons; Wood Piece 27 inside
//   zoom24  `box`, Wood Piece 18 inside    zoom37  `self`, Key 17 inside
//   zoom25  `wood`, the door panel with two places
//   iner5   the Blade (`blade`); with the Magnet on it, the whole picture is the pickup
#include "scenes/scene2/scene2.hpp"

namespace tr {

const ClipTable kLevel9Clips = {
    {"Symbol1_453", PickupSpot{.item = 13, .flag = "toy_taken1"}},
    {"Symbol4_455", PickupSpot{.item = 16, .flag = "magnet_taken1"}},
    {"Symbol46copy2_444", DropTarget{.useFlag = "bulb_hit1",
                                     .cues = {{2, Input::Lock}, {4, Input::Unlock}},
                                     .clue = "Clue6_saw"}},
    {"Symbol50_442", SequenceLock{.code = {1, 1, 1, 2, 2, 1, 2},
                                  .clues = {"Clue6_saw"},
                                  .solvedFlag = "puzzlesolved6",
                                  .pickup = {27, "piece_taken2"}}},
    {"Symbol56_522",
     DropTarget{.useFlag = "magnet_hit1", .cues = {}, .pickup = {25, "blade_taken2"}}},
    {"Symbol58copy_433", DropTarget{.useFlag = "blade_hit1",
                                    .cues = {{2, Input::Lock}, {19, Input::Unlock}},
                                    .pickup = {17, "key_taken4"}}},
    {"Symbol97_451", DropTarget{.useFlag = "key_hit4", .cues = {}, .pickup = {18, "piece_taken1"}}},
    {"Symbol49copy_449",
     FlagFrame{.flag = "open7", .pickups = {{14, "bulb_taken1"}, {15, "blade_taken1", "pt2"}}}},
    // Things of the room view that show themselves open once done (display only).
    {"S2RoomLight9", FlagFrame{.flag = "bulb_hit1"}},
    {"S2RoomToys9", FlagFrame{.flag = "toy_hit1"}},  // then its tiles, or open
    {"S2RoomToys9b", FlagFrame{.flag = "toy_hit1"}},
    {"S2RoomToys9open", FlagFrame{.flag = "open7"}},
    {"S2RoomToys9bopen", FlagFrame{.flag = "open7"}},
    {"S2RoomSeq9", FlagFrame{.flag = "puzzlesolved6"}},
    {"S2RoomBox9", FlagFrame{.flag = "key_hit4"}},
    {"S2RoomMech9", FlagFrame{.flag = "blade_hit1"}},
    // What lies in them, drawn until it is taken.
    {"S2LieBulb9", FlagFrame{.flag = "bulb_taken1"}},
    {"S2LieBlade9", FlagFrame{.flag = "blade_taken1"}},
    {"S2LiePiece27", FlagFrame{.flag = "piece_taken2"}},
    {"S2LiePiece18", FlagFrame{.flag = "piece_taken1"}},
    {"S2LieKey9", FlagFrame{.flag = "key_taken4"}},
};

const Scene2Table kLevel9Own = {
    {"Symbol48copy2_504",
     ToyBox{.useFlag = "toy_hit1", .targets = {2, 3, 1, 4}, .flag = "open7", .view = "zoom20"}},
    // The second toy box: its tiles open the same compartment; it leads nowhere itself.
    {"Symbol48copy_445", ToyBox{.useFlag = "toy_hit1", .targets = {4, 1, 3, 2}, .flag = "open7"}},
    {"Symbol66_505",
     PartsPanel{.parts = {{"piece_hit1", "p1"}, {"piece_hit2", "p2"}}, .view = "main4"}},
    {"Symbol5copy4_437",
     PartsExitDoor{.parts = {{"piece_hit1", "p1"}, {"piece_hit2", "p2"}}, .doorFlag = "open12"}},
};

const RuleTable kLevel9Rules = {
    SingleRule{
        .item = 13, .view = "zoom19", .useFlag = "toy_hit1", .target = "toys", .then = GoTo(2)},
    SingleRule{.item = 14, .view = "zoom21", .useFlag = "bulb_hit1", .target = "light"},
    SingleRule{
        .item = 16, .view = "iner5", .useFlag = "magnet_hit1", .target = "blade", .then = GoTo(2)},
    SingleRule{.item = 25, .view = "zoom37", .useFlag = "blade_hit1", .target = "self"},
    SingleRule{.item = 17, .view = "zoom24", .useFlag = "key_hit4", .target = "box"},
    // The door panel takes both Wood Pieces, in either order.
    MultiPartRule{.items = {18, 27},
                  .view = "zoom25",
                  .target = "wood",
                  .parts = {{"piece_hit1", "p1", 18}, {"piece_hit2", "p2", 27}},
                  .choice = PartChoice::ByItem,
                  .show = PartShow::Visible,
                  .combinedFlag = "",
                  .delayMs = 100,
                  .then = PlayFrom(2)},
};

}  // namespace tr
