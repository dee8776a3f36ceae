// Level 20, room "main5": a living room with a television. Where things stand (see
// tools/scene4/room20.py):
//   main5   two framed photos (zoom39, zoom40), the dial lock of puzzle 13 (zoom41), the six
//           button panels A..F (zoom42), the vent `chaco` (zoom43), a sticker (zoom44), the
//           dial lock of puzzle 15 (zoom45), the drawer `draw2` (zoom46), the battery box
//           (zoom47), the player `cd2` (zoom48), the TV `tv` (zoom49), the exit door; the
//           room shows small copies of the tray and of the finished hunt
//   zoom39 "6 9 ? ?"  zoom40 "? ? 2 4"  iner5  the codes of panels A..F
//   zoom42  panels A..D each show one digit of puzzle 15 once solved; zoom44 says so
//   zoom50  the hunt: ten shapes on the TV screen
#include <algorithm>

//   the room draws each close-up from afar (no code legible) and shows its state through
//   FlagFrame pictures: S4ShutN a lock of zoomN opened, S4PrizeN its prize not yet taken,
//   S4OpenN (and the like) a cover, box, drawer or machine opened
#include "scenes/scene4/scene4.hpp"

namespace tr::s4 {

namespace {
const std::vector<std::string> kPanelsAD = {"puzzlesolved14", "puzzlesolved141", "puzzlesolved142",
                                            "puzzlesolved143"};
const std::vector<std::string> kPanels = {"puzzlesolved14",  "puzzlesolved141", "puzzlesolved142",
                                          "puzzlesolved143", "puzzlesolved144", "puzzlesolved145"};
PanelLock panel(std::vector<int> code, const char* flag, Pickup prize = {}) {
  bool ad = std::find(kPanelsAD.begin(), kPanelsAD.end(), flag) != kPanelsAD.end();
  return PanelLock{.code = std::move(code),
                   .clue = "Clue14_saw",
                   .solvedFlag = flag,
                   .pickup = std::move(prize),
                   .group = ad ? kPanelsAD : std::vector<std::string>{},
                   .groupClue = ad ? "Clue15_saw1" : "",
                   .all = kPanels,
                   .removes = 14};  // the Clue Paper, once all six are open
}
}  // namespace

const ClipTable kLevel20Clips = {
    {"Symbol85copy_1039", DialLock{.targets = {6, 9, 2, 4},
                                   .clues = {"Clue13_saw", "Clue13_saw1"},
                                   .solvedFlag = "puzzlesolved13",
                                   .pickup = {14, "clue_taken2"}}},
    {"Symbol93_1054", DropTarget{.useFlag = "plower_hit1",
                                 .cues = {{2, Input::Lock}, {24, Input::Unlock}},
                                 .pickup = {17, "key_taken4"}}},
    {"Symbol92_1052",
     DropTarget{.useFlag = "key_hit4", .cues = {{2, Input::Unlock}}, .pickup = {18, "cd_taken2"}}},
    {"Symbol92copy_1071", DialLock{.targets = {3, 4, 2, 4},
                                   .clues = {"Clue15_saw", "Clue15_saw1"},
                                   .solvedFlag = "puzzlesolved15",
                                   .pickup = {19, "remote_taken1"}}},
    // What the room view shows of the close-ups: opened, solved, taken.
    {"S4Shut41", FlagFrame{.flag = "puzzlesolved13"}},
    {"S4Prize41", FlagFrame{.flag = "clue_taken2"}},
    {"S4Shut45", FlagFrame{.flag = "puzzlesolved15"}},
    {"S4Prize45", FlagFrame{.flag = "remote_taken1"}},
    {"S4Panel42A", FlagFrame{.flag = "puzzlesolved14"}},
    {"S4Panel42B", FlagFrame{.flag = "puzzlesolved141"}},
    {"S4Panel42C", FlagFrame{.flag = "puzzlesolved142"}},
    {"S4Panel42D", FlagFrame{.flag = "puzzlesolved143"}},
    {"S4Panel42E", FlagFrame{.flag = "puzzlesolved144"}},
    {"S4Prize42E", FlagFrame{.flag = "plower_taken1"}},
    {"S4Panel42F", FlagFrame{.flag = "puzzlesolved145"}},
    {"S4Prize42F", FlagFrame{.flag = "plower_taken2"}},
    {"S4Vent43", FlagFrame{.flag = "plower_hit1"}},
    {"S4Prize43", FlagFrame{.flag = "key_taken4"}},
    {"S4Open46", FlagFrame{.flag = "key_hit4"}},
    {"S4Prize46", FlagFrame{.flag = "cd_taken2"}},
    {"S4Open47", FlagFrame{.flag = "open12"}},
    {"S4Prize47a", FlagFrame{.flag = "battery_taken3"}},
    {"S4Prize47b", FlagFrame{.flag = "battery_taken4"}},
    {"S4Tv49", FlagFrame{.flag = "remote_hit1"}},
    {"S4TvGame49", FlagFrame{.flag = "open21"}},
    {"S4TvDone49", FlagFrame{.flag = "open20"}},
    // iner6: what one part alone still needs, until the other is taken
    {"S4Need6a", FlagFrame{.flag = "plower_taken2"}},
    {"S4Need6b", FlagFrame{.flag = "plower_taken1"}},
};

const OwnTable kLevel20Own = {
    {"Symbol87copy_1040", panel({4, 2, 1, 3}, "puzzlesolved14")},
    {"Symbol87copy_1043", panel({2, 4, 3, 1}, "puzzlesolved141")},
    {"Symbol87copy3_1045", panel({3, 1, 4, 2}, "puzzlesolved142")},
    {"Symbol87copy2_1047", panel({2, 1, 3, 4}, "puzzlesolved143")},
    {"Symbol87copy4_1049", panel({1, 3, 2, 4}, "puzzlesolved144", {15, "plower_taken1"})},
    {"Symbol87copy5_1050", panel({2, 4, 3, 1}, "puzzlesolved145", {16, "plower_taken2"})},
    {"Symbol22copy11_1154", Assembly{.sources = {{"s1", "plower_taken1"}, {"s2", "plower_taken2"}},
                                     .flag = "open17",
                                     .pickup = {22, "plower_taken3"}}},
    {"Symbol2copy26_1112", CdTray{.flag = "open13", .useFlag = "cd_hit2"}},
    {"Symbol2copy4_1077", TrayPicture{.flag = "open13", .useFlag = "cd_hit2"}},
    {"Symbol1copy50_1067", TwoPrizeBox{.flag = "open12",
                                       .first = {4, "battery_taken3", "pt1"},
                                       .second = {4, "battery_taken4", "pt2"}}},
    {"Symbol28copy4_1155", RemoteClip{.flag = "open18",
                                      .parts = {{"battery_hit3", "b3"}, {"battery_hit4", "b4"}},
                                      .pickup = {23, "remote_taken2"}}},
    {"Symbol97copy_1057", TvSet{.useFlag = "remote_hit1", .flag = "open21", .doneFlag = "open20"}},
    {"Symbol23copy11_1115", ObjectHunt{}},
    {"Symbol23copy10_1063", FlagPicture{.flag = "open20"}},
    {"Symbol34copy5_1078", HandleDoor{.readyFlag = "open20", .flag = "open23"}},
};

const RuleTable kLevel20Rules = {
    SingleRule{.item = 22, .view = "zoom43", .useFlag = "plower_hit1", .target = "chaco"},
    SingleRule{.item = 17, .view = "zoom46", .useFlag = "key_hit4", .target = "draw2"},
    SingleRule{.item = 18,
               .view = "zoom48",
               .useFlag = "cd_hit2",
               .target = "cd2",
               .onFrame = 2,
               .then = PlayFrom(3)},
    // `remote` has one drop area: the first Battery fills the first place, the second the
    // second; once both are in it shows the Remote ready.
    MultiPartRule{.items = {4},
                  .view = "iner7",
                  .target = "remote",
                  .onFrame = 3,
                  .parts = {{"battery_hit3", "b3"}, {"battery_hit4", "b4"}},
                  .choice = PartChoice::FirstFree,
                  .show = PartShow::Opaque,
                  .combinedFlag = "",
                  .delayMs = 200,
                  .then = PlayFrom(4)},
    SingleRule{.item = 23,
               .view = "zoom49",
               .useFlag = "remote_hit1",
               .target = "tv",
               .then = GoTo(2),
               .when = {{"cd_hit2", true}}},
};

}  // namespace tr::s4
