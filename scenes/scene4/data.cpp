// `Data3`, the state class of scene 4: every flag of its five rooms, and the rolled code.
#include "scenes/scene4/scene4.hpp"

namespace tr::s4 {

StateClass Data3{
    {.scene = 4,
     .name = "Data3",
     .flags = {// level 16
               "Clue1_saw", "Clue1_saw1", "Clue1_saw2", "puzzlesolved1", "needle_taken1", "open1",
               "Clue2_saw", "open2", "Clue2_saw1", "needle_hit1", "puzzlesolved2", "Clue3_saw",
               "Clue3_saw1", "puzzlesolved3", "cd_taken1", "open3", "cd_hit1", "open4", "Clue4_saw",
               "puzzlesolved4", "open22",
               // level 17
               "Clue5_saw", "open14", "Clue5_saw1", "open5", "clue_taken1", "puzzlesolved5",
               "battery_taken1", "Clue7_saw", "puzzlesolved7", "battery_taken2", "Clue6_saw",
               "battery_hit1", "battery_hit2", "puzzlesolved6", "key_taken1", "key_hit1",
               // level 18
               "open6", "Clue8_saw", "puzzlesolved8", "book_taken1", "Clue9_saw", "open15",
               "Clue9_saw1", "puzzlesolved9", "wire_taken1", "Clue10_saw", "Clue10_saw1",
               "Clue10_saw2", "Clue10_saw3", "puzzlesolved10", "cutter_taken1", "cutter_hit1",
               "wire_taken2", "wire_hit1", "open25", "open19",
               // level 19
               "open8", "Clue11_saw", "open9", "Clue11_saw1", "puzzlesolved11", "net_taken1",
               "open10", "Clue12_saw", "open11", "Clue12_saw1", "Clue12_saw2", "puzzlesolved12",
               "tool_taken1", "tool_hit1", "key_taken2", "key_hit2", "stick_taken1", "open16",
               "net_taken2", "net_hit1", "key_taken3", "key_hit3",
               // level 20
               "Clue13_saw", "Clue13_saw1", "puzzlesolved13", "clue_taken2", "Clue14_saw",
               "puzzlesolved14", "puzzlesolved141", "puzzlesolved142", "puzzlesolved143",
               "Clue15_saw1", "puzzlesolved144", "plower_taken1", "puzzlesolved145",
               "plower_taken2", "open17", "plower_taken3", "plower_hit1", "key_taken4", "key_hit4",
               "cd_taken2", "open13", "cd_hit2", "Clue15_saw", "puzzlesolved15", "remote_taken1",
               "open12", "battery_taken3", "battery_taken4", "open18", "battery_hit3",
               "battery_hit4", "remote_taken2", "remote_hit1", "open21", "open20", "open23",
               // declared, reset and restored like the others, though no rule sets them
               "stick_hit1", "open7", "open24"}}};

ScoreArr& scoreArr() {
  static ScoreArr s = [] {
    // `resets` of Data3 puts the code back with the flags.
    Data3.extraResets = [] { scoreArr() = kScoreDefault; };
    return kScoreDefault;
  }();
  return s;
}

namespace {
// Registers the reset of the code as soon as the program starts, not at first use.
const bool kScoreReset = (scoreArr(), true);
}  // namespace

int keypadDigit(int value) {
  std::string s = std::to_string(value);
  if (s.size() == 3) return 1;
  if (s.size() == 1) return value;
  if (s[0] == '9') return 0;
  return s[0] - '0' + 1;
}

}  // namespace tr::s4
