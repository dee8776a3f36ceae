// Scene 2's tables against each other: every flag a room names is a flag of `Data1`, items and
// views are the catalogue's own. A typo here would leave a puzzle that can never open.
#include <gtest/gtest.h>

#include <set>

#include "engine/kinds.hpp"
#include "scenes/scene2/scene2.hpp"

namespace tr {
namespace {

bool knownView(const SceneCatalogue& c, const std::string& v) {
  if (c.rooms.count(v)) return true;
  for (int i = 1; i <= 5; ++i)
    if (v == "main" + std::to_string(i)) return true;
  for (const auto& iv : c.innerViews)
    if (iv.view == v) return true;
  return false;
}

TEST(Scene2Catalogue, FlagsItemsAndViews) {
  const auto& names = Data1.flagNames();
  EXPECT_EQ(names.size(), 92u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

  const SceneCatalogue& c = scene2Catalogue();
  EXPECT_FALSE(c.resumeRecordedView);
  EXPECT_EQ(c.itemIds(), 27);
  EXPECT_EQ(c.itemNames.size(), 29u);
  EXPECT_EQ(c.itemNames.front(), "");
  EXPECT_EQ(c.itemNames.back(), "");
  EXPECT_EQ(c.itemNames[25], "Blade with Magnet");
  EXPECT_EQ(c.itemNames[27], "Wood Piece");
  for (int z = 1; z <= 40; ++z) EXPECT_TRUE(c.rooms.count("zoom" + std::to_string(z))) << z;
  EXPECT_EQ(c.rooms.at("zoom37"), "main4");
  EXPECT_EQ(c.rooms.at("zoom38"), "main4");
  EXPECT_EQ(c.rooms.at("zoom39"), "main5");
  EXPECT_EQ(c.rooms.at("zoom18"), "main3");
  EXPECT_EQ(c.viewClues.size(), 10u);
  for (const auto& [view, flag] : c.viewClues) {
    EXPECT_TRUE(knownView(c, view)) << view;
    EXPECT_TRUE(Data1.has(flag)) << flag;
  }
  // The three cards share one inner view.
  std::set<std::string> cardViews;
  for (const auto& iv : c.innerViews)
    if (iv.item == 7 || iv.item == 10 || iv.item == 12) cardViews.insert(iv.view);
  EXPECT_EQ(cardViews, std::set<std::string>{"iner4"});
  for (const auto& r : c.removals) EXPECT_TRUE(Data1.has(r.flag)) << r.flag;
}

TEST(Scene2Catalogue, RulesNameTheirFlagsViewsAndItems) {
  const SceneCatalogue& c = scene2Catalogue();
  auto item = [](int id) { return id >= 1 && id <= 27; };
  int single = 0, parts = 0, kept = 0;
  for (const UseRule& r : c.rules) {
    if (auto* s = std::get_if<SingleRule>(&r)) {
      ++single;
      EXPECT_TRUE(item(s->item)) << s->useFlag;
      EXPECT_TRUE(knownView(c, s->view)) << s->view;
      EXPECT_TRUE(Data1.has(s->useFlag)) << s->useFlag;
    } else if (auto* m = std::get_if<MultiPartRule>(&r)) {
      ++parts;
      EXPECT_TRUE(knownView(c, m->view)) << m->view;
      for (const auto& p : m->parts) {
        EXPECT_TRUE(Data1.has(p.flag)) << p.flag;
        EXPECT_TRUE(item(p.item)) << p.flag;
      }
      EXPECT_TRUE(m->combinedFlag.empty() || Data1.has(m->combinedFlag));
    } else if (auto* k = std::get_if<KeptItemRule>(&r)) {
      ++kept;
      EXPECT_EQ(k->items, std::vector<int>{26});
      EXPECT_EQ(k->choice, PartChoice::ByTargetNumber);
      for (const auto& p : k->parts) EXPECT_TRUE(Data1.has(p.flag)) << p.flag;
    } else {
      ADD_FAILURE() << "scene 2 uses single, multi-part and kept-item rules only";
    }
  }
  // Scissor, Key, Button, Key, Key, Mouse, Toy, Bulb, Magnet, Blade with Magnet, Key, Key;
  // the door panel and the plate; the candles.
  EXPECT_EQ(single, 12);
  EXPECT_EQ(parts, 2);
  EXPECT_EQ(kept, 1);
}

// Every clip of the five rooms is bound with flags of `Data1` (binding reports the others).
TEST(Scene2Catalogue, ClipTablesBindCleanly) {
  Library lib;
  bindScene2(lib);
  for (const auto& p : scene2KindProblems()) ADD_FAILURE() << p;
  for (const auto& p : kindProblems()) EXPECT_EQ(p.find("Data1"), std::string::npos) << p;
  for (const char* cls : {"gameMc1_285", "Symbol19copy5_512", "Symbol48copy2_504", "Symbol113_503",
                          "Symbol4copy8_493", "Symbol81_482", "Symbol77_474"})
    EXPECT_TRUE(lib.isBound(cls)) << cls;
}

// What the checker is told each own kind needs of its library class.
TEST(Scene2Catalogue, OwnKindsAskForTheirParts) {
  auto names = [](const ClipExpect& e) {
    std::set<std::string> s;
    for (const auto& c : e.children) s.insert(c.name);
    return s;
  };
  ClipExpect keypad = expectOf(Scene2Kind{DoorKeypad{.code = {1, 7, 2, 9, 3}}});
  EXPECT_TRUE(names(keypad).count("N0") && names(keypad).count("E") && names(keypad).count("txt"));
  ClipExpect toys = expectOf(Scene2Kind{ToyBox{.targets = {2, 3, 1, 4}}});
  EXPECT_EQ(toys.minFrames, 3);
  for (const auto& c : toys.children) {
    if (c.name == "hit") continue;
    EXPECT_GE(c.minFrames, 4) << c.name;  // a tile shows any of its 4 pictures
  }
  ClipExpect lock =
      expectOf(Scene2Kind{PrizeDialLock{.targets = {3, 1, 1, 2}, .pickup = {2, "x"}}});
  EXPECT_EQ(lock.minFrames, 4);
  EXPECT_TRUE(names(lock).count("pt1") && names(lock).count("N4"));
}

}  // namespace
}  // namespace tr
