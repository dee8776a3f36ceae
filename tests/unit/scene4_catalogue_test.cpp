// Scene 4's tables against each other and the pieces of the rolled code: a flag named by a
// room that `Data3` does not have, or a code digit read wrong, would leave a room that never
// opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "scenes/scene4/scene4.hpp"

namespace tr {
namespace {

using namespace s4;

TEST(Scene4Catalogue, FlagsItemsViewsAndRules) {
  const auto& names = Data3.flagNames();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  for (const char* f : {"stick_hit1", "open7", "open24", "open23", "puzzlesolved145"})
    EXPECT_TRUE(Data3.has(f)) << f;

  const SceneCatalogue& c = scene4Catalogue();
  EXPECT_EQ(c.itemIds(), 23);
  EXPECT_EQ(c.itemNames.front(), "");
  EXPECT_EQ(c.itemNames.back(), "");
  EXPECT_EQ(c.itemNames[22], "Vacuum Cleaner");
  EXPECT_FALSE(c.resumeRecordedView);
  const std::pair<int, const char*> rooms[] = {
      {1, "main1"},  {11, "main1"}, {12, "main2"}, {18, "main2"}, {19, "main3"},
      {28, "main3"}, {29, "main4"}, {38, "main4"}, {39, "main5"}, {50, "main5"}};
  for (auto [z, room] : rooms) EXPECT_EQ(c.rooms.at("zoom" + std::to_string(z)), room) << z;
  EXPECT_EQ(c.rooms.size(), 50u);
  for (const auto& [view, flag] : c.viewClues) EXPECT_TRUE(Data3.has(flag)) << view;
  for (const auto& r : c.removals) EXPECT_TRUE(Data3.has(r.flag)) << r.flag;

  for (const UseRule& r : c.rules) {
    if (auto* s = std::get_if<SingleRule>(&r)) {
      EXPECT_TRUE(s->item >= 1 && s->item <= 23) << s->useFlag;
      EXPECT_TRUE(Data3.has(s->useFlag)) << s->useFlag;
      for (const auto& w : s->when) EXPECT_TRUE(Data3.has(w.flag)) << w.flag;
    } else if (auto* m = std::get_if<MultiPartRule>(&r)) {
      for (const auto& p : m->parts) EXPECT_TRUE(Data3.has(p.flag)) << p.flag;
    } else {
      ADD_FAILURE() << "scene 4 uses single and multi-part rules only";
    }
  }
  EXPECT_EQ(c.rules.size(), 15u);
}

TEST(Scene4Catalogue, EveryFlagOfTheRoomsExists) {
  Library lib;
  bindScene4(lib);
  EXPECT_TRUE(ownKindProblems().empty()) << ownKindProblems().front();
  for (const auto& p : kindProblems()) EXPECT_EQ(p.find("Data3"), std::string::npos) << p;
}

// The room views' state pictures (S4...) are plain clips until a level binds them to their
// flag: one left out would play its frames round and round instead of showing a state.
TEST(Scene4Catalogue, EveryRoomStatePictureIsBound) {
  Library lib;
  ASSERT_TRUE(lib.loadDirectory(std::filesystem::path(TR_SOURCE_ASSET_DIR) / "scene4").empty());
  bindScene4(lib);
  int pictures = 0;
  for (const auto& [name, def] : lib.clips()) {
    if (name.rfind("S4", 0) != 0) continue;
    ++pictures;
    EXPECT_TRUE(lib.isBound(name)) << name;
  }
  EXPECT_GE(pictures, 50);
}

TEST(Scene4RolledCode, KeypadDigits) {
  const std::pair<int, int> cases[] = {{10, 2}, {20, 3}, {30, 4}, {40, 5},  {50, 6}, {60, 7},
                                       {70, 8}, {80, 9}, {90, 0}, {100, 1}, {1, 1}};
  for (auto [value, digit] : cases) EXPECT_EQ(keypadDigit(value), digit) << value;
}

TEST(Scene4RolledCode, ResetsPutTheCodeBack) {
  scoreArr() = {90, 100, 10, 40};
  Data3.set("Clue4_saw", true);
  Data3.resets();
  EXPECT_EQ(scoreArr(), kScoreDefault);
  EXPECT_FALSE(Data3.get("Clue4_saw"));
}

// The resume takes the code from the store only when it is four counter values; anything else
// (a damaged save) counts as not rolled, so the roll draws a code again.
class ResumeProbe : public Scene4Clip {
 public:
  ResumeProbe() : Scene4Clip(scene4Catalogue()) {}
  void resumeFrom(std::shared_ptr<Store> store) {
    sharedobj = std::move(store);
    onResume();
  }
};

TEST(Scene4RolledCode, ResumeRestoresOnlyAStoredCode) {
  const std::pair<Value, ScoreArr> cases[] = {
      {Value::array({90, 100, 10, 40}), ScoreArr{90, 100, 10, 40}},
      {Value::array({1, 1, 1, 1}), kScoreDefault},
      {Value::array({90, 100, 10}), kScoreDefault},
      {Value::array({90, 100, 10, 45}), kScoreDefault},
      {Value::array({90, "a", 10, 40}), kScoreDefault},
      {Value("80,60,60,40"), kScoreDefault},
  };
  for (const auto& [stored, expected] : cases) {
    auto store = std::make_shared<Store>("escape");
    store->set("scoreArr", stored);
    scoreArr() = {20, 20, 20, 20};
    ResumeProbe probe;
    probe.findArr = {1, 2};
    probe.resumeFrom(store);
    EXPECT_EQ(scoreArr(), expected) << stored.dump();
    EXPECT_TRUE(probe.findArr.empty());
  }
  auto empty = std::make_shared<Store>("escape");
  scoreArr() = {20, 20, 20, 20};
  ResumeProbe probe;
  probe.resumeFrom(empty);
  EXPECT_EQ(scoreArr(), kScoreDefault);
}

}  // namespace
}  // namespace tr
