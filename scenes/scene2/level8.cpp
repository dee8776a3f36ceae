// Level 8, room "main3": the music room. Where things stand (tools/scene2/room8.py):
//   main3  the tall cabinet: its lower door hotspot `zoom10`, its glass top (zoom11); the
//          floor safe with a circle (zoom9), the desk with its drawer (zoom13), the mouse hole
//          (zoom14), the shelf box with a square (zoom15), the poster (zoom16), the wall box
//          with a diamond (zoom12), the card holder (zoom17), the exit door with its keypad
//          beside it (`zoom18`)
//   zoom9   the circle safe: four dials, Key 8 inside
//   zoom10  the cabinet's lower door (toggle `open5`); open, it leads back to main3, where the
//           open cabinet shows the note "circle 3 7 8 2"
//   zoom11  the glass top of the same door (second toggle of `open5`), the note behind it
//   zoom12  the diamond box: four dials, Card 2 (item 7) inside
//   zoom13  `draw1`, the Mouse inside       zoom14  `hole`: the Mouse fetches Card 1 (item 10)
//   zoom15  the Walkman's cover (toggle `open6`) and the square lock, Card 3 (item 12) inside
//   zoom16  the poster "diamond 1 5 9 4"
//   zoom17  the card holder: cards 1 2 3, then a cover over "door: 1 7 2 9 3"
//   zoom18  the door keypad, with the button `main3` back to the room
//   iner3   the Walkman's cassette "square 2 3 4 1"
//   iner4   a card, showing its number
#include "scenes/scene2/scene2.hpp"

namespace tr {

const ClipTable kLevel8Clips = {
    {"Symbol36copy2_377", ToggleClip{.flag = "open5"}},
    {"Timeline_385", DialLock{.targets = {3, 7, 8, 2},
                              .clues = {"Clue4_saw"},
                              .solvedFlag = "puzzlesolved4",
                              .pickup = {8, "key_taken3"}}},
    {"Symbol2copy2_375", DropTarget{.useFlag = "key_hit3", .pickup = {9, "mouse_taken1"}}},
    {"Symbol41_393", DropTarget{.useFlag = "mouse_hit1",
                                .cues = {{2, Input::Lock}, {3, Input::Unlock}},
                                .pickup = {10, "card_taken1"}}},
    {"Symbol9copy6_432", ToggleClip{.flag = "open6", .pickup = {11, "caset_taken1"}}},
    {"Symbol43copy_395", DialLock{.targets = {2, 3, 4, 1},
                                  .clues = {"Clue12_saw"},
                                  .solvedFlag = "puzzlesolved12",
                                  .removes = {11},  // the Walkman
                                  .pickup = {12, "card_taken3"}}},
    {"Symbol7copy8_430", ExitDoor{.keyFlag = "puzzlesolved13",
                                  .doorFlag = "open13",
                                  .cues = {{2, Input::Lock}, {9, Input::Unlock, "dooropen"}}}},
    {"Symbol3copy18_382", FlagFrame{.flag = "open5", .clue = "Clue4_saw"}},
    // Things of the room view that show themselves open once done (display only).
    {"S2RoomSafe8", FlagFrame{.flag = "puzzlesolved4"}},
    {"S2RoomWalkman8", FlagFrame{.flag = "open6"}},
    {"S2RoomSquare8", FlagFrame{.flag = "puzzlesolved12"}},
    {"S2RoomDiamond8", FlagFrame{.flag = "open4"}},
    {"S2RoomDrawer8", FlagFrame{.flag = "key_hit3"}},
    {"S2RoomHole8", FlagFrame{.flag = "mouse_hit1"}},
    {"S2RoomHolder8", FlagFrame{.flag = "puzzlesolved5"}},  // then its cover, shut or open
    {"S2RoomCover8", FlagFrame{.flag = "open9"}},
    // The cards held stand in the room's holder (as its close-up shows them).
    {"S2RoomHolderCard10", FlagFrame{.flag = "card_taken1"}},
    {"S2RoomHolderCard7", FlagFrame{.flag = "card_taken2"}},
    {"S2RoomHolderCard12", FlagFrame{.flag = "card_taken3"}},
    // What lies in them, drawn until it is taken.
    {"S2LieKey8", FlagFrame{.flag = "key_taken3"}},
    {"S2LieWalkman8", FlagFrame{.flag = "caset_taken1"}},
    {"S2LieCard12", FlagFrame{.flag = "card_taken3"}},
    {"S2LieCard7", FlagFrame{.flag = "card_taken2"}},
    {"S2LieMouse8", FlagFrame{.flag = "mouse_taken1"}},
    {"S2LieCard10", FlagFrame{.flag = "card_taken1"}},
};

const Scene2Table kLevel8Own = {
    {"Symbol36copy_502", ToggleAway{.flag = "open5", .view = "main3"}},
    // Tests no clue: its numbers are on the poster of zoom16.
    {"Symbol1copy7_367",
     PrizeDialLock{.targets = {1, 5, 9, 4}, .solvedFlag = "open4", .pickup = {7, "card_taken2"}}},
    {"Symbol19copy5_512",
     CardHolder{.cardFlags = {"card_taken1", "card_taken2", "card_taken3"},  // items 10, 7, 12
                .start = {3, 1, 2},
                .solvedFlag = "puzzlesolved5",
                .coverFlag = "open9",
                .clue = "Clue13_saw"}},
    {"S2CardFace8", ExaminedItem{.items = {10, 7, 12}}},  // iner4: the card pressed, 1 2 3
    {"Symbol113_503", DoorKeypad{.code = {1, 7, 2, 9, 3},
                                 .clues = {"Clue13_saw"},
                                 .solvedFlag = "puzzlesolved13",
                                 .removes = {7, 10, 12},  // the three cards
                                 .view = "main3"}},
};

const RuleTable kLevel8Rules = {
    SingleRule{.item = 8, .view = "zoom13", .useFlag = "key_hit3", .target = "draw1"},
    SingleRule{.item = 9, .view = "zoom14", .useFlag = "mouse_hit1", .target = "hole"},
};

}  // namespace tr
