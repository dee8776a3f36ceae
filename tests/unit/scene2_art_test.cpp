// Scene 2's library as the player meets it: what the pointer finds over a drop target's drawn
// places, and the room pictures that show each thing's state.
#include <gtest/gtest.h>

#include <functional>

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

// Every hit area of every view (its clips on their first frame) answers the pointer over all
// of it: no picture placed above it, drawn or transparent, hands the pointer to a clip that
// does nothing with it. Hit areas and pickups may overlap each other; the back button may
// cover a corner.
TEST(Scene2Art, NothingTakesThePointerOffAHitArea) {
  Library lib;
  for (const auto& p : lib.loadDirectory(TR_TEST_DATA_DIR "/../../assets")) ADD_FAILURE() << p;
  const ClipDef* def = lib.find("gameMc1_285");
  ASSERT_TRUE(def);
  for (const auto& [label, frame] : def->labels) {
    auto stage = std::make_shared<Stage>();
    auto scene = lib.create("gameMc1_285");
    stage->addChild(scene);
    scene->gotoAndStop(label);
    std::vector<std::shared_ptr<HitArea>> hits;
    std::function<void(const ObjectPtr&)> walk = [&](const ObjectPtr& o) {
      if (!o->visible) return;
      if (auto h = std::dynamic_pointer_cast<HitArea>(o)) hits.push_back(h);
      if (auto* c = o->asContainer())
        for (const auto& k : c->children()) walk(k);
    };
    walk(scene);
    for (const auto& h : hits) {
      for (int k = 0; k < 25; ++k) {
        double fx = 0.1 + 0.2 * (k % 5), fy = 0.1 + 0.2 * (k / 5);
        Point p = h->localToGlobal({h->width * fx, h->height * fy});
        auto t = stage->hitTest(p);
        if (t == h || std::dynamic_pointer_cast<HitArea>(t)) continue;
        if (dynamic_cast<Picture*>(t.get()) && !t->name.empty()) continue;  // a pickup, a button
        bool shut = false;  // a container above the hit area that keeps its children from input
        for (Container* a = h->parent(); a && !shut; a = a->parent()) {
          if (!a->mouseChildren) shut = t.get() == a;
        }
        if (shut) continue;
        ADD_FAILURE() << label << ": " << h->name << " in " << h->parent()->name << " at " << p.x
                      << "," << p.y << " goes to " << t->name;
      }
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
