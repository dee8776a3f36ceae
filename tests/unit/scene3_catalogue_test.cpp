// Scene 3's tables against each other: the flags the rooms name exist in `Data2`, items and
// views are the catalogue's own, and each room's rules name its own views. A typo here would
// leave a puzzle that can never open.
#include <gtest/gtest.h>

#include <set>

#include "scenes/scene3/scene3.hpp"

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

TEST(Scene3Catalogue, FlagsItemsAndViews) {
  const auto& names = Data2.flagNames();
  EXPECT_EQ(names.size(), 101u);  // 30 + 23 + 15 + 17 + 16, level by level
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

  const SceneCatalogue& c = scene3Catalogue();
  EXPECT_EQ(c.itemIds(), 24);
  EXPECT_EQ(c.itemNames.front(), "");
  EXPECT_EQ(c.itemNames.back(), "");
  EXPECT_EQ(c.itemNames[5], "Phone Battery");
  EXPECT_EQ(c.itemNames[24], "Cell Phone");
  for (int z = 1; z <= 50; ++z) EXPECT_TRUE(c.rooms.count("zoom" + std::to_string(z))) << z;
  EXPECT_EQ(c.rooms.at("zoom46"), "main4");
  EXPECT_EQ(c.rooms.at("zoom47"), "main5");
  EXPECT_EQ(c.rooms.at("zoom12"), "main1");
  for (const auto& [view, flag] : c.viewClues) {
    EXPECT_TRUE(knownView(c, view)) << view;
    EXPECT_TRUE(Data2.has(flag)) << flag;
  }
  for (const auto& r : c.removals) {
    EXPECT_TRUE(Data2.has(r.flag)) << r.flag;
    EXPECT_EQ(r.examined, r.remove);  // each container leaves the bar itself
  }

  // Every rule: its item, view and flags exist, and its view belongs to one room.
  int rules = 0;
  auto check = [&](int item, const std::string& view, const std::vector<std::string>& flags) {
    ++rules;
    EXPECT_TRUE(item >= 1 && item <= 24) << view;
    EXPECT_TRUE(knownView(c, view)) << view;
    for (const auto& f : flags) EXPECT_TRUE(Data2.has(f)) << f;
  };
  for (const UseRule& r : c.rules) {
    if (auto* s = std::get_if<SingleRule>(&r)) {
      std::vector<std::string> f{s->useFlag};
      for (const auto& w : s->when) f.push_back(w.flag);
      check(s->item, s->view, f);
    } else if (auto* m = std::get_if<MultiPartRule>(&r)) {
      std::vector<std::string> f;
      for (const auto& p : m->parts) f.push_back(p.flag);
      if (!m->combinedFlag.empty()) f.push_back(m->combinedFlag);
      check(m->items.at(0), m->view, f);
    } else {
      ADD_FAILURE() << "scene 3 uses single and multi-part rules only";
    }
  }
  EXPECT_EQ(rules, 6 + 4 + 2 + 2 + 3);
}

// The scene's own kinds name only flags of Data2 (bindOwnClips reports the others).
TEST(Scene3Catalogue, OwnKindsNameKnownFlags) {
  Library lib;
  for (const OwnClipTable* t :
       {&kLevel11Own, &kLevel12Own, &kLevel13Own, &kLevel14Own, &kLevel15Own})
    bindOwnClips(lib, Data2, *t);
  EXPECT_TRUE(ownKindProblems().empty()) << ownKindProblems().front();
}

}  // namespace
}  // namespace tr
