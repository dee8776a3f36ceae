// The asset checker's search for controls that lie under the bar, the back button or the
// shell's corner buttons.
#include <gtest/gtest.h>

#include "app/lib/overlap_check.hpp"

namespace tr {
namespace {

// A shell with one scene frame; the scene clip has a room and a close-up with a back button.
const char* kLibrary = R"({"clips": {
  "Main": {"frames": 2, "labels": {"start": 1, "game1": 2}, "children": [
    {"name": "gameMc", "clip": "Scene", "span": [2, 2]},
    {"name": "setbtn", "clip": "Gear", "x": 768, "y": 4, "mouseChildren": false, "span": [2, 2]}]},
  "Gear": {"children": [{"picture": "g.svg", "w": 60, "h": 60}]},
  "Scene": {"frames": 3, "labels": {"main1": 2, "zoom1": 3}, "children": [
    {"name": "zoom1", "hit": true, "x": 60, "y": 200, "w": 100, "h": 100, "span": [2, 2]},
    {"name": "fine", "hit": true, "x": 300, "y": 200, "w": 100, "h": 100, "span": [2, 2]},
    {"name": "main1", "picture": "door.svg", "x": 800, "y": 30, "w": 60, "h": 60, "span": [2, 2]},
    {"name": "box", "clip": "Box", "x": 400, "y": 400, "scaleX": 2, "span": [3, 3]},
    {"name": "dial", "clip": "Dial", "x": 700, "y": 20, "mouseChildren": false, "span": [3, 3]},
    {"name": "deco", "hit": true, "mouse": false, "x": 0, "y": 0, "w": 960, "h": 540, "span": [3, 3]},
    {"name": "wall", "picture": "wall.svg", "mouse": false, "w": 960, "h": 540, "span": [3, 3]},
    {"name": "pt1", "picture": "key.svg", "x": 540, "y": 500, "w": 40, "h": 40, "span": [3, 3]},
    {"name": "backbtn", "picture": "back.svg", "x": 488, "y": 456, "w": 96, "h": 76, "span": [3, 3]},
    {"name": "upbtn", "hit": true, "x": 4, "y": 4, "w": 104, "h": 56}]},
  "Box": {"frames": 2, "children": [
    {"name": "hit", "hit": true, "x": 0, "y": 0, "w": 20, "h": 20, "span": [1, 1]},
    {"name": "lid", "hit": true, "x": 50, "y": 60, "w": 20, "h": 20, "span": [2, 2]}]},
  "Dial": {"children": [{"picture": "d.svg", "x": 0, "y": 0, "w": 100, "h": 40}]}
}})";

TEST(OverlapCheck, NamesEveryControlUnderACoverAndNothingElse) {
  Library lib;
  ASSERT_TRUE(lib.loadText(kLibrary, "t.json").empty());
  std::vector<std::string> messages;
  for (auto& o : findControlOverlaps(lib)) {
    EXPECT_EQ(o.scene, 1);
    messages.push_back(o.message);
  }
  const char* expected[] = {
      // A hotspot reaching into the inventory column.
      "scene 1 (Scene), view main1: zoom1 at 60,200 100x100 lies under the inventory bar at "
      "0,0 112x540",
      // A hotspot picture in the top-right corner.
      "scene 1 (Scene), view main1: main1 at 800,30 60x60 lies under the shell's setbtn at "
      "768,4 60x60",
      // Frame 2 of a nested, scaled clip: 400 + 2 * 50 = 500, 400 + 60 = 460.
      "scene 1 (Scene), view zoom1: box (Box) > lid at 500,460 40x20 lies under the back "
      "button at 488,456 96x76",
      // An item to take, a picture that takes the pointer.
      "scene 1 (Scene), view zoom1: pt1 at 540,500 40x40 lies under the back button at 488,456 "
      "96x76",
      // A button clip, as a whole.
      "scene 1 (Scene), view zoom1: dial (Dial) at 700,20 100x40 lies under the shell's "
      "setbtn at 768,4 60x60",
  };
  for (const char* e : expected)
    EXPECT_NE(std::find(messages.begin(), messages.end(), e), messages.end()) << e;
  // The frame-1 hit of the box and what takes no pointer stay clear.
  EXPECT_EQ(messages.size(), std::size(expected)) << ::testing::PrintToString(messages);
}

}  // namespace
}  // namespace tr
