// Level 4, room "main4": an office. Where things stand:
//   main4   notebook on the desk (zoom21), box with a triangle (zoom22), cabinet with a heart
//           keyhole (zoom23), blackboard (zoom24), keypad safe (zoom25), exit door (zoom26),
//           window (zoom33), painted plate (zoom34), plant (zoom35)
//   zoom21  the pages: page 3 reads "triangle 6 5 3"
//   zoom22  three-dial lock (triangle), Key 14 (heart bow) inside
//   zoom23  `self3`: opened with Key 14 it shows "square 5 4 ? ?"
//   zoom24  the blackboard "square ? ? 2 3"; seeing it sets Clue7_saw1 (catalogue)
//   zoom25  keypad lock (square), Key 15 (diamond bow) inside
//   zoom26  `door4` (diamond keyhole); zoom33..zoom35 are there to be looked at
#include "scenes/scene1/scene1.hpp"

namespace tr {

const ClipTable kLevel4Clips = {
    {"Symbol1copy9_186", PageClip{.clue = "Clue6_saw"}},
    {"Symbol23copy3_187", DialLock{.targets = {6, 5, 3},
                                   .clues = {"Clue6_saw"},
                                   .solvedFlag = "puzzlesolved6",
                                   .pickup = {14, "key_taken4"}}},
    {"Symbol44_196",
     ClueClip{.useFlag = "key_hit4", .clue = "Clue7_saw", .cues = {{2, Input::Unlock, "cap"}}}},
    {"Symbol5copy9_201", KeypadLock{.code = {5, 4, 2, 3},
                                    .clues = {"Clue7_saw", "Clue7_saw1"},
                                    .solvedFlag = "puzzlesolved7",
                                    .pickup = {15, "key_taken5"}}},
    {"Symbol15copy5_265", DoorCloseUp{.keyFlag = "key_hit5",
                                      .room = "main4",
                                      .cues = {{2, Input::Lock}, {4, Input::Unlock}},
                                      .hint = Hint{}}},
    {"Symbol15copy2_180",
     ExitDoor{.keyFlag = "key_hit5",
              .doorFlag = "open11",
              .cues = {{2, Input::Lock}, {6, Input::Keep, "dooropen"}, {9, Input::Unlock}}}},
};

const RuleTable kLevel4Rules = {
    SingleRule{.item = 14, .view = "zoom23", .useFlag = "key_hit4", .target = "self3"},
    SingleRule{.item = 15, .view = "zoom26", .useFlag = "key_hit5", .target = "door4"},
};

}  // namespace tr
