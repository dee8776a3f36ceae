// Level 10, room "main5": the chess room. Where things stand (tools/scene2/room10.py):
//   main5  the picture "knight 4 6 2" (zoom26), the vase (zoom27), the chess table with its
//          three-dial drawer (zoom28), the wall clock "hexagon 4 4 ? ?" (zoom29), the hexagon
//          safe (zoom30), the calendar "3 7 5 3" (zoom31), the cupboard (toggle `open11`, the
//          keypad behind it: `zoom32`) with its side hatch (zoom39), the sun box (zoom33), the
//          candles (zoom34), the shelf with the Match Box (zoom35), the plate (zoom36), the rug
//          (zoom40) and the exit door `door3`
//   zoom32  the keypad, with the button `main5` back to the room; zoom39 the same keypad seen
//           behind the hatch's bars (its keys do not answer)
//   zoom34  `candle`: lit, the flames read "sun 4 7 8"
//   zoom36  `plate` with the places `s1`, `s2`, `s3`; the Key behind it
//   iner6   the Chess Board: "hexagon ? ? 3 3"     iner7  the Match Box
#include "scenes/scene2/scene2.hpp"

namespace tr {

const ClipTable kLevel10Clips = {
    {"Symbol6copy11_479", PickupSpot{.item = 22, .flag = "fire_taken1"}},
    {"Symbol103copy_523", ToggleClip{.flag = "open10",
                                     .openFrame = 20,
                                     .pickup = {26, "fire_taken2"},
                                     .cues = {{2, Input::Lock}, {19, Input::Unlock}}}},
    {"Symbol81_482",
     PartsHolder{.parts = {{"fire_hit1", "c1"}, {"fire_hit2", "c2"}, {"fire_hit3", "c3"}},
                 .show = PartShow::Frame2,
                 .combinedFlag = "fire_hit",
                 .then = GoTo(2),
                 .clue = "Clue11_saw"}},
    {"Symbol71_463", DialLock{.targets = {4, 6, 2},
                              .clues = {"Clue8_saw"},
                              .solvedFlag = "puzzlesolved8",
                              .pickup = {19, "board_taken1"}}},
    {"Symbol71copy_467", DialLock{.targets = {4, 4, 3, 3},
                                  .clues = {"Clue9_saw", "Clue9_saw1"},
                                  .solvedFlag = "puzzlesolved9",
                                  .removes = {19},  // the Chess Board
                                  .pickup = {20, "symbol_taken1"}}},
    {"Symbol75_506", KeypadLock{.code = {3, 7, 5, 3},
                                .clues = {"Clue10_saw"},
                                .solvedFlag = "puzzlesolved10",
                                .pickup = {21, "symbol_taken2"}}},
    {"Symbol77_474",
     PartsHolder{.parts = {{"symbol_hit1", "s1"}, {"symbol_hit2", "s2"}, {"symbol_hit3", "s3"}},
                 .show = PartShow::Opaque,
                 .combinedFlag = "symbol_hit",
                 .then = GoTo(3),
                 .cues = {{2, Input::Keep, "cap"}},
                 .pickup = {24, "key_taken5"}}},
    {"Symbol47copy_480", ToggleClip{.flag = "open11"}},
    {"Symbol75copy_459", FlagFrame{.flag = "puzzlesolved10", .pickups = {{21, "symbol_taken2"}}}},
    // Things of the room view that show themselves open once done (display only).
    {"S2RoomPlate10", FlagFrame{.flag = "symbol_hit"}},
    {"S2RoomSun10", FlagFrame{.flag = "puzzlesolved11"}},
    {"S2RoomSafe10", FlagFrame{.flag = "puzzlesolved9"}},
    {"S2RoomChess10", FlagFrame{.flag = "puzzlesolved8"}},
    {"S2RoomCandle10_1", FlagFrame{.flag = "fire_hit1"}},
    {"S2RoomCandle10_2", FlagFrame{.flag = "fire_hit2"}},
    {"S2RoomCandle10_3", FlagFrame{.flag = "fire_hit3"}},
    {"S2RoomCandleClue10", FlagFrame{.flag = "fire_hit"}},  // the numbers the lit candles cast
    {"S2RoomPlace10_1", FlagFrame{.flag = "symbol_hit1"}},
    {"S2RoomPlace10_2", FlagFrame{.flag = "symbol_hit2"}},
    {"S2RoomPlace10_3", FlagFrame{.flag = "symbol_hit3"}},
    // What lies in them, drawn until it is taken.
    {"S2LieKey10", FlagFrame{.flag = "key_taken5"}},
    {"S2LieSun10", FlagFrame{.flag = "symbol_taken3"}},
    {"S2LieMoon10", FlagFrame{.flag = "symbol_taken1"}},
    {"S2LieBoard10", FlagFrame{.flag = "board_taken1"}},
    {"S2RoomKeypad10", FlagFrame{.flag = "puzzlesolved10"}},  // in the open cupboard
    {"S2LieStar10", FlagFrame{.flag = "symbol_taken2"}},
};

const Scene2Table kLevel10Own = {
    {"Symbol76_472", PrizeDialLock{.targets = {4, 7, 8},
                                   .clues = {"Clue11_saw"},
                                   .solvedFlag = "puzzlesolved11",
                                   .pickup = {23, "symbol_taken3"}}},
    {"Symbol4copy8_493", KeyedExitDoor{.keyFlag = "key_hit5",
                                       .cues = {{2, Input::Lock, "dooropen"}, {9, Input::Unlock}}}},
};

const RuleTable kLevel10Rules = {
    SingleRule{.item = 24, .view = "main5", .useFlag = "key_hit5", .target = "door3"},
    // One Fire Stick lights all three candles; it is kept until the third.
    KeptItemRule{.items = {26},
                 .view = "zoom34",
                 .target = "candle",
                 .parts = {{"fire_hit1", "c1"}, {"fire_hit2", "c2"}, {"fire_hit3", "c3"}},
                 .choice = PartChoice::ByTargetNumber,
                 .show = PartShow::Frame2,
                 .combinedFlag = "fire_hit",
                 .delayMs = 200,
                 .then = GoTo(2)},
    // Each Symbol has its own place on the plate, in any order.
    MultiPartRule{
        .items = {20, 23, 21},
        .view = "zoom36",
        .target = "plate",
        .parts = {{"symbol_hit1", "s1", 20}, {"symbol_hit2", "s2", 23}, {"symbol_hit3", "s3", 21}},
        .choice = PartChoice::ByItem,
        .show = PartShow::Opaque,
        .combinedFlag = "symbol_hit",
        .delayMs = 200,
        .then = PlayFrom(2)},
};

}  // namespace tr
