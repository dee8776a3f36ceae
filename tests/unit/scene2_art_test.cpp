// Scene 2's library as the player meets it: what the pointer finds over a drop target's drawn
// places, and the room pictures that show each thing's state.
#include <gtest/gtest.h>

#include "platform/library.hpp"
#include "platform/stage.hpp"
#include "scenes/scene2/scene2.hpp"

namespace tr {
namespace {

// A release over a place drawn on a drop target must reach the target's hit area, not the
// picture of what will stand there.
TEST(Scene2Art, PlacesDrawnOnATargetPassTheReleaseToItsHitArea) {
  Library lib;
  for (const auto& p : lib.loadDirectory(TR_TEST_DATA_DIR "/../../assets")) ADD_FAILURE() << p;
  struct Case {
    const char* cls;
    std::vector<const char*> places;
  };
  // The symbol plate of level 10 and the door panel of level 9, with the parts already shown.
  for (const Case& c :
       {Case{"Symbol77_474", {"s1", "s2", "s3"}}, Case{"Symbol66_505", {"p1", "p2"}}}) {
    auto stage = std::make_shared<Stage>();
    auto clip = lib.create(c.cls);
    stage->addChild(clip);
    for (const char* name : c.places) {
      auto place = clip->child(name);
      ASSERT_TRUE(place) << c.cls << " " << name;
      place->visible = true;
      place->alpha = 1;
      auto* pic = dynamic_cast<Picture*>(place.get());
      ASSERT_TRUE(pic) << name;
      auto target = stage->hitTest({place->x + pic->width / 2, place->y + pic->height / 2});
      EXPECT_EQ(target->name, "hit") << c.cls << ": over " << name;
    }
  }
}

// The room's display pictures (what stands open, lit or still lying there) each follow a flag;
// one left unbound would play its frames round and round instead.
TEST(Scene2Art, EveryStatePictureIsBoundToItsFlag) {
  Library lib;
  for (const auto& p : lib.loadDirectory(TR_TEST_DATA_DIR "/../../assets")) ADD_FAILURE() << p;
  bindScene2(lib);
  int seen = 0;
  for (const auto& [name, def] : lib.clips()) {
    bool state =
        name.rfind("S2Room", 0) == 0 || name.rfind("S2Lie", 0) == 0 || name.rfind("S2Zoom", 0) == 0;
    if (!state || def.frames < 2) continue;  // the one-frame room button has no state
    ++seen;
    EXPECT_TRUE(lib.isBound(name)) << name;
  }
  EXPECT_GT(seen, 40);
}

}  // namespace
}  // namespace tr
