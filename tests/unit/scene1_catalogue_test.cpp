// Scene 1's tables against each other: the flags the rooms name exist in `Data`, items and
// views are the catalogue's own. A typo here would leave a puzzle that can never open.
#include <gtest/gtest.h>

#include <set>

#include "scenes/scene1/scene1.hpp"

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

TEST(Scene1Catalogue, FlagsItemsAndViews) {
  const auto& names = Data.flagNames();
  EXPECT_EQ(names.size(), 69u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

  const SceneCatalogue& c = scene1Catalogue();
  EXPECT_EQ(c.itemIds(), 18);
  EXPECT_EQ(c.itemNames.front(), "");
  EXPECT_EQ(c.itemNames.back(), "");
  EXPECT_EQ(c.itemNames[12], "Screw Driver");
  for (int z = 1; z <= 35; ++z) EXPECT_TRUE(c.rooms.count("zoom" + std::to_string(z))) << z;
  EXPECT_EQ(c.rooms.at("zoom33"), "main4");
  EXPECT_EQ(c.rooms.at("zoom32"), "main5");
  for (const auto& [view, flag] : c.viewClues) {
    EXPECT_TRUE(knownView(c, view)) << view;
    EXPECT_TRUE(Data.has(flag)) << flag;
  }

  auto flagOk = [](const std::string& f) { return f.empty() || Data.has(f); };
  int single = 0, twoStep = 0;
  for (const UseRule& r : c.rules) {
    if (auto* s = std::get_if<SingleRule>(&r)) {
      ++single;
      EXPECT_TRUE(s->item >= 1 && s->item <= 18) << s->useFlag;
      EXPECT_TRUE(knownView(c, s->view)) << s->view;
      EXPECT_TRUE(Data.has(s->useFlag)) << s->useFlag;
      for (const auto& w : s->when) EXPECT_TRUE(flagOk(w.flag)) << w.flag;
    } else if (auto* t = std::get_if<TwoStepRule>(&r)) {
      ++twoStep;
      EXPECT_TRUE(knownView(c, t->view)) << t->view;
      EXPECT_TRUE(Data.has(t->first.useFlag) && Data.has(t->second.useFlag));
    } else {
      ADD_FAILURE() << "scene 1 uses only single and two-step rules";
    }
  }
  // 16 use flags: 14 single rules and one two-step rule with two.
  EXPECT_EQ(single, 14);
  EXPECT_EQ(twoStep, 1);
}

}  // namespace
}  // namespace tr
