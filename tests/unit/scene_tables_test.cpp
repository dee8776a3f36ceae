// The checker's look at the scenes' tables: a misspelt flag, an item that does not exist, a view
// or a target that is not there leaves a puzzle that can never open, so each must be a problem of
// `--check-assets`, and the four shipped scenes must have none.
#include <gtest/gtest.h>

#include "engine/catalogue_check.hpp"
#include "scenes/bind.hpp"
#include "scenes/scene1/scene1.hpp"
#include "scenes/scene2/scene2.hpp"
#include "scenes/scene3/scene3.hpp"
#include "scenes/scene4/scene4.hpp"

namespace tr {
namespace {

// Builds one small catalogue that is sound, breaks a single name in a fresh copy for each case,
// and compares the whole problem list with the one message expected. The same catalogue is then
// checked against a tiny library whose clip has its views and its target, and last the shipped
// scenes against the shipped assets. The state class is a function's static because each catalogue
// keeps only a pointer to it, so it must outlive the copies that the tests pass around.
StateClass& fixtureState() {
  static StateClass s({.scene = 0, .name = "FixData", .flags = {"lid_hit", "key_taken", "seen"}});
  return s;
}

// Two items, a room and one close-up, one rule: sound as it stands.
SceneCatalogue fixture() {
  SceneCatalogue c;
  c.state = &fixtureState();
  c.clipClass = "FixScene";
  // Items are numbered from 1 by their place here. The empty names are not counted: with four
  // entries the messages still speak of 2 items, which makes item 3 unknown.
  c.itemNames = {"", "Key", "Note", ""};
  c.rooms = {{"zoom1", "main1"}};
  c.innerViews = {{2, "iner1"}};
  c.viewClues = {{"zoom1", "seen"}};
  c.removals = {{.examined = {2}, .flag = "key_taken", .remove = {2}}};
  c.rules = {SingleRule{.item = 1, .view = "zoom1", .useFlag = "lid_hit", .target = "lid"}};
  return c;
}

TEST(SceneTables, EveryNameATableUsesMustExist) {
  EXPECT_TRUE(catalogueProblems(fixture()).empty());
  struct Case {
    const char* fault;
    // The lambdas below capture nothing, so each converts to a plain function pointer.
    void (*plant)(SceneCatalogue&);
    const char* problem;
  };
  // Rules are counted from 1 in the messages, so a fault planted in rules[0] is reported for rule
  // 1.
  const Case cases[] = {
      {"misspelt use flag",
       [](SceneCatalogue& c) { std::get<SingleRule>(c.rules[0]).useFlag = "lid_hti"; },
       "scene FixScene: rule 1 (item 1 on 'lid'): flag 'lid_hti' is not a flag of FixData"},
      {"unknown item", [](SceneCatalogue& c) { std::get<SingleRule>(c.rules[0]).item = 3; },
       "scene FixScene: rule 1 (item 3 on 'lid'): item 3 is not one of its 2 items"},
      {"unknown view", [](SceneCatalogue& c) { std::get<SingleRule>(c.rules[0]).view = "zoom2"; },
       "scene FixScene: rule 1 (item 1 on 'lid'): no view 'zoom2'"},
      {"condition on a flag that does not exist",
       [](SceneCatalogue& c) { std::get<SingleRule>(c.rules[0]).when = {{"lid_open"}}; },
       "scene FixScene: rule 1 (item 1 on 'lid'): flag 'lid_open' is not a flag of FixData"},
      {"clue view with a misspelt flag",
       [](SceneCatalogue& c) {
         c.viewClues = {{"zoom1", "sen"}};
       },
       "scene FixScene: clue view zoom1: flag 'sen' is not a flag of FixData"},
      {"removal of an item that does not exist",
       [](SceneCatalogue& c) { c.removals[0].remove = {7}; },
       "scene FixScene: removal on 'key_taken': item 7 is not one of its 2 items"},
      {"parts of a multi-part target",
       [](SceneCatalogue& c) {
         // Only the second part is at fault: lid_hit is a known flag, and the empty combinedFlag
         // must not be reported.
         c.rules.push_back(MultiPartRule{.items = {1},
                                         .view = "zoom1",
                                         .target = "lid",
                                         .parts = {{"lid_hit", "p1"}, {"part2_hit", "p2"}},
                                         .combinedFlag = ""});
       },
       "scene FixScene: rule 2 (parts of 'lid'): flag 'part2_hit' is not a flag of FixData"},
  };
  for (const Case& k : cases) {
    // A new catalogue each time, so that one case's fault cannot show up in the next.
    SceneCatalogue c = fixture();
    k.plant(c);
    // Comparing the full list also fails a fault that is reported twice or brings a second problem
    // with it.
    EXPECT_EQ(catalogueProblems(c), std::vector<std::string>{k.problem}) << k.fault;
  }
}

TEST(SceneTables, TargetsAndViewsAreCheckedAgainstTheSceneClip) {
  Library lib;
  // Loading returns its problems, so an empty result means the clip is in. Its labels cover the
  // three views of the fixture.
  ASSERT_TRUE(lib.loadText(R"({"clips": {"FixScene": {"frames": 3,
      "labels": {"main1": 1, "zoom1": 2, "iner1": 3},
      "children": [{"name": "lid", "hit": true, "w": 10, "h": 10}]}}})",
                           "fix.json")
                  .empty());
  EXPECT_TRUE(catalogueProblems(fixture(), &lib).empty());
  SceneCatalogue c = fixture();
  std::get<SingleRule>(c.rules[0]).target = "lidd";
  EXPECT_EQ(
      catalogueProblems(c, &lib),
      std::vector<std::string>{
          "scene FixScene: rule 1 (item 1 on 'lidd'): target 'lidd' is not placed in FixScene"});
  c = fixture();
  c.clipClass = "NoScene";
  // Only the first problem is compared, so others may follow from the absent clip.
  EXPECT_EQ(catalogueProblems(c, &lib).front(),
            "scene NoScene: the scene clip class is not in the library");
}

// The shipped scenes, against the shipped library: what `--check-assets` also runs.
TEST(SceneTables, TheFourScenesNameOnlyWhatExists) {
  Library lib;
  // ADD_FAILURE does not stop the test, so one run lists every problem found.
  for (const auto& p : lib.loadDirectory(TR_TEST_DATA_DIR "/../../assets")) ADD_FAILURE() << p;
  bindSceneClasses(lib);
  for (const auto& p : sceneTableProblems(lib)) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace tr
