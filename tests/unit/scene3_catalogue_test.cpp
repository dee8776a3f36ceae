// Scene 3's tables against each other: the flags the rooms name exist in `Data2`, items and
// views are the catalogue's own, and each room's rules name its own views. A typo here would
// leave a puzzle that can never open.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/library.hpp"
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

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// What a child covers in its parent's coordinates; a clip covers its children on any frame.
std::optional<Box> cover(const Library& lib, const ChildDef& cd, int depth = 0) {
  if (cd.kind != ChildKind::Clip) return Box{cd.x, cd.y, cd.x + cd.w, cd.y + cd.h};
  const ClipDef* def = lib.find(cd.ref);
  if (!def || depth > 8) return std::nullopt;
  std::optional<Box> u;
  for (const auto& k : def->children) {
    auto b = cover(lib, k, depth + 1);
    if (!b) continue;
    if (!u) u = b;
    u->x0 = std::min(u->x0, b->x0), u->y0 = std::min(u->y0, b->y0);
    u->x1 = std::max(u->x1, b->x1), u->y1 = std::max(u->y1, b->y1);
  }
  if (!u) return std::nullopt;
  return Box{cd.x + u->x0 * cd.scaleX, cd.y + u->y0 * cd.scaleY, cd.x + u->x1 * cd.scaleX,
             cd.y + u->y1 * cd.scaleY};
}

bool spansMeet(const ChildDef& a, const ChildDef& b, int frames) {
  for (int f = 1; f <= frames; ++f)
    if (a.activeOn(f, frames) && b.activeOn(f, frames)) return true;
  return false;
}

// A drawing that takes no taps of its own, laid above a drop area or a hotspot of the same
// clip, takes its taps away (the tap goes to the clip instead): the slots drawn for the
// Batteries, Knobs and Triangles once did. Hand-over spots (pt*) stand on top on purpose.
TEST(Scene3Art, NoDrawingLiesOverADropAreaOrHotspot) {
  Library lib;
  auto problems = lib.loadDirectory(TR_SOURCE_ASSET_DIR);
  ASSERT_TRUE(problems.empty()) << problems.front();
  std::vector<std::string> found;
  int hits = 0;
  for (const auto& [cls, def] : lib.clips()) {
    if (def.file.find("scene3") == std::string::npos) continue;
    const auto& kids = def.children;
    for (size_t i = 0; i < kids.size(); ++i) {
      if (kids[i].kind != ChildKind::Hit) continue;
      ++hits;
      Box h{kids[i].x, kids[i].y, kids[i].x + kids[i].w, kids[i].y + kids[i].h};
      for (size_t j = i + 1; j < kids.size(); ++j) {
        const ChildDef& c = kids[j];
        bool silent =
            (c.mouse && !*c.mouse) || (c.kind == ChildKind::Clip && c.ref.rfind("S3Room", 0) == 0);
        if (!silent || !c.visible || c.kind == ChildKind::Hit || c.name.rfind("pt", 0) == 0)
          continue;
        if (!spansMeet(kids[i], c, def.frames)) continue;
        auto b = cover(lib, c);
        if (b && b->meets(h))
          found.push_back(cls + ": " + (c.name.empty() ? c.ref : c.name) + " over " + kids[i].name);
      }
    }
  }
  EXPECT_GT(hits, 50);  // the scene's drop areas and hotspots were read
  EXPECT_TRUE(found.empty()) << found.size() << " found, first: " << found.front();
}

}  // namespace
}  // namespace tr
