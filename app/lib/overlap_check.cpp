#include "app/lib/overlap_check.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/layout.hpp"

namespace tr {

namespace {

// Nested clips deeper than this are a cycle in the library (reported elsewhere).
constexpr int kMaxDepth = 12;

// The scene clip's own furniture: the covering controls themselves and the bar.
const std::set<std::string> kChrome = {"backbtn",      "closeBtn1", "upbtn",   "downbtn",
                                       "inventory_mc", "name_bg",   "name_txt"};

Affine placement(const ChildDef& cd, int frame) {
  DisplayObject o;
  applyChildDef(o, cd);
  applyKeys(o, cd, frame);
  return o.localTransform();
}

// Overlap with a positive area; rectangles that only touch do not meet.
bool meets(Rect a, Rect b) {
  return !a.empty() && !b.empty() && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
         b.y < a.y + a.h;
}

std::string describe(Rect r) {
  std::ostringstream s;
  s << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.w) << "x"
    << std::lround(r.h);
  return s.str();
}

// Everything a clip can draw on any of its frames, in the coordinates of `m`.
Rect drawnBounds(const Library& lib, const std::string& cls, const Affine& m, int depth = 0) {
  const ClipDef* def = lib.find(cls);
  if (!def || depth > kMaxDepth) return {};
  Rect all;
  for (int f = 1; f <= def->frames; ++f) {
    for (const auto& cd : def->children) {
      if (!cd.activeOn(f, def->frames)) continue;
      Affine t = m * placement(cd, f);
      if (cd.kind == ChildKind::Clip)
        all = unite(all, drawnBounds(lib, cd.ref, t, depth + 1));
      else
        all = unite(all, t.mapRect({0, 0, cd.w, cd.h}));
    }
  }
  return all;
}

struct Control {
  std::string path;  // instance names from the view down, with the view object's class
  Rect stage;
};

// The controls a player can tap among `children` on `frame` of `def` (and, below, on every
// frame of the clips they contain, since a clip may show any of its frames).
void collectControls(const Library& lib, const ClipDef& def, int frame, const Affine& m,
                     const std::set<std::string>& viewLabels, const std::string& prefix, int depth,
                     std::vector<Control>& out) {
  if (depth > kMaxDepth) return;
  for (const auto& cd : def.children) {
    if (!cd.activeOn(frame, def.frames)) continue;
    if (depth == 0 && kChrome.count(cd.name)) continue;
    Affine t = m * placement(cd, frame);
    std::string name = cd.name.empty() ? "(unnamed)" : cd.name;
    std::string path = prefix.empty() ? name : prefix + " > " + name;
    if (depth == 0 && cd.kind == ChildKind::Clip) path += " (" + cd.ref + ")";
    bool tappable = cd.mouse.value_or(true);
    switch (cd.kind) {
      case ChildKind::Hit:
        if (tappable) out.push_back({path, t.mapRect({0, 0, cd.w, cd.h})});
        break;
      case ChildKind::Picture:
        // A named picture that takes the pointer is a control (a hotspot by its name, an
        // item to take, a button); decoration is drawn with the pointer off.
        if (tappable && !cd.name.empty()) out.push_back({path, t.mapRect({0, 0, cd.w, cd.h})});
        break;
      case ChildKind::Text:
        break;
      case ChildKind::Clip: {
        const ClipDef* sub = lib.find(cd.ref);
        if (!sub) break;
        // A named clip that keeps the pointer from its children is one button.
        if (!cd.mouseChildren.value_or(true)) {
          if (tappable && !cd.name.empty()) out.push_back({path, drawnBounds(lib, cd.ref, t)});
          break;
        }
        for (int f = 1; f <= sub->frames; ++f)
          collectControls(lib, *sub, f, t, viewLabels, path, depth + 1, out);
        break;
      }
    }
  }
}

struct Cover {
  std::string what;
  Rect stage;
};

}  // namespace

std::vector<ControlOverlap> findControlOverlaps(const Library& lib) {
  std::vector<ControlOverlap> found;
  const ClipDef* main = lib.find("Main");
  if (!main) return found;
  for (int scene = 1; scene <= 4; ++scene) {
    auto label = main->labels.find("game" + std::to_string(scene));
    if (label == main->labels.end()) continue;
    int shellFrame = label->second;
    // The scene clip and the shell's corner buttons on that frame.
    const ChildDef* sceneChild = nullptr;
    std::vector<Cover> shellCovers;
    for (const auto& cd : main->children) {
      if (!cd.activeOn(shellFrame, main->frames) || cd.kind != ChildKind::Clip) continue;
      if (cd.name.rfind("gameMc", 0) == 0) sceneChild = &cd;
      if (cd.name == "setbtn" || cd.name == "walkbtn" || cd.name == "menubtn")
        shellCovers.push_back(
            {"the shell's " + cd.name, drawnBounds(lib, cd.ref, placement(cd, shellFrame))});
    }
    if (!sceneChild) continue;
    const ClipDef* sc = lib.find(sceneChild->ref);
    if (!sc) continue;
    Affine base = placement(*sceneChild, shellFrame);
    std::set<std::string> viewLabels;
    for (const auto& [name, f] : sc->labels) viewLabels.insert(name);

    for (const auto& [view, frame] : sc->labels) {
      std::vector<Cover> covers = shellCovers;
      covers.push_back({"the inventory bar", base.mapRect(layout::kColumn)});
      for (const auto& cd : sc->children) {
        if (!cd.activeOn(frame, sc->frames)) continue;
        if (cd.name != "backbtn" && cd.name != "closeBtn1") continue;
        Affine t = base * placement(cd, frame);
        Rect r = cd.kind == ChildKind::Clip ? drawnBounds(lib, cd.ref, t)
                                            : t.mapRect({0, 0, cd.w, cd.h});
        covers.push_back({cd.name == "backbtn" ? "the back button" : "the close button", r});
      }
      std::vector<Control> controls;
      collectControls(lib, *sc, frame, base, viewLabels, "", 0, controls);
      std::set<std::string> said;
      for (const auto& c : controls) {
        for (const auto& cover : covers) {
          if (!meets(c.stage, cover.stage)) continue;
          std::string msg = "scene " + std::to_string(scene) + " (" + sc->className + "), view " +
                            view + ": " + c.path + " at " + describe(c.stage) + " lies under " +
                            cover.what + " at " + describe(cover.stage);
          // A control repeated on several frames of a nested clip is named once per cover.
          if (said.insert(c.path + "|" + cover.what).second) found.push_back({scene, msg});
        }
      }
    }
  }
  return found;
}

}  // namespace tr
