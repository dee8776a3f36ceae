// Finding display objects by PATH, and points where the pointer reaches them.
#include <algorithm>
#include <set>

#include "app/lib/runner.hpp"

namespace tr {

namespace {

// The class name wins; the bracketed kinds are fallbacks for an object without one, tried from the
// specific types down to "(object)".
std::string kindOf(const DisplayObject& o) {
  if (!o.className.empty()) return o.className;
  if (dynamic_cast<const HitArea*>(&o)) return "(hit area)";
  if (dynamic_cast<const Picture*>(&o)) return "(picture)";
  if (dynamic_cast<const TextField*>(&o)) return "(text)";
  if (const_cast<DisplayObject&>(o).asClip()) return "(clip)";
  return "(object)";
}

// A label is made for messages. find() compares names and class names, so a step such as "(clip)"
// taken from a printed path is not matched by its kind.
std::string labelOf(const DisplayObject& o) {
  return o.name.empty() ? kindOf(o) : o.name;
}

// What a player sees: an object hidden, or fully transparent, hides everything inside it.
void collect(const ObjectPtr& obj, int parent, Snapshot& s) {
  if (!obj->visible || obj->alpha <= 0.0) return;
  int index = int(s.nodes.size());
  s.nodes.push_back({obj->name, obj->className, labelOf(*obj), parent, 0, obj});
  if (auto* c = obj->asContainer()) {
    auto kids = c->children();
    for (auto& k : kids) collect(k, index, s);
  }
  // Set only after the recursion, when all descendants have been appended: a node at index 3 with
  // two leaf children gets end 6, one past its subtree. The node is reached by index because the
  // pushes in between may move the vector's storage.
  s.nodes[size_t(index)].end = int(s.nodes.size());
}

// Empty steps are kept: "a/" gives "a" and "", and an empty path gives one empty step. The <= in
// the loop is what yields that last one.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> steps;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    steps.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return steps;
}

// An object counts as within itself.
bool isWithin(const DisplayObject* o, const DisplayObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

// The stage is node 0 with parent -1, and every parent is stored before its children. find()
// relies on both.
Snapshot Snapshot::of(Stage& stage) {
  Snapshot s;
  s.nodes.push_back({stage.name, "", "stage", -1, 0, stage.weak()});
  auto kids = stage.children();
  for (auto& k : kids) collect(k, 0, s);
  s.nodes[0].end = int(s.nodes.size());
  return s;
}

std::vector<int> Snapshot::find(const std::string& path, std::string* unmatchedStep) const {
  std::vector<char> matched(nodes.size(), 0);
  bool first = true;
  for (const std::string& step : splitPath(path)) {
    std::vector<char> next(nodes.size(), 0);
    bool any = false;
    // A node qualifies when it matches the step and lies strictly inside a previous match
    // (or anywhere below the stage for the first step).
    std::vector<char> inside(nodes.size(), 0);
    for (size_t i = 1; i < nodes.size(); ++i) {
      int p = nodes[i].parent;
      // One forward pass is enough, since the parent's entry is already settled. A step may skip
      // levels: with room > panel > door, "room/door" marks panel inside because room matched,
      // then door inside because panel is.
      inside[i] = first ? 1 : (inside[size_t(p)] || matched[size_t(p)]);
      if (inside[i] && (nodes[i].name == step || nodes[i].className == step)) {
        next[i] = 1;
        any = true;
      }
    }
    if (!any) {
      // Written only on failure, so the caller's string stays as it was when the path matches.
      if (unmatchedStep) *unmatchedStep = step;
      return {};
    }
    matched = std::move(next);
    first = false;
  }
  std::vector<int> out;
  for (size_t i = 1; i < nodes.size(); ++i)
    if (matched[i]) out.push_back(int(i));
  return out;
}

// Stops before node 0, so the stage is left out and its own path is empty.
std::string Snapshot::pathOf(int index) const {
  std::vector<std::string> parts;
  for (int i = index; i > 0; i = nodes[size_t(i)].parent) parts.push_back(nodes[size_t(i)].label);
  std::string out;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
  return out;
}

// Follows live parents instead of a snapshot, so it also names objects that are hidden.
std::string objectPath(const DisplayObject& obj) {
  std::vector<std::string> parts;
  for (const DisplayObject* o = &obj; o && !dynamic_cast<const Stage*>(o); o = o->parent())
    parts.push_back(labelOf(*o));
  std::string out;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
  return out;
}

// Unlike collect(), this does not test visibility: names inside hidden objects are included.
void collectNames(const DisplayObject& obj, std::set<std::string>& names) {
  if (!obj.name.empty()) names.insert(obj.name);
  if (!obj.className.empty()) names.insert(obj.className);
  if (auto* c = const_cast<DisplayObject&>(obj).asContainer())
    for (auto& k : c->children()) collectNames(*k, names);
}

std::set<std::string> libraryNames(const Library& lib) {
  std::set<std::string> names;
  for (const auto& [className, def] : lib.clips()) {
    names.insert(className);
    for (const auto& child : def.children)
      if (!child.name.empty()) names.insert(child.name);
  }
  return names;
}

std::vector<std::string> pathSteps(const std::string& path) {
  return splitPath(path);
}

PathLookup findPath(Stage& stage, const std::string& path) {
  Snapshot s = Snapshot::of(stage);
  PathLookup out;
  // The snapshot holds weak references; locking them gives the caller objects that stay alive.
  for (int i : s.find(path, &out.unmatchedStep))
    if (auto o = s.nodes[size_t(i)].obj.lock()) out.found.push_back(o);
  return out;
}

// Prefers a point where the hit test returns obj itself, and settles for one that hits a
// descendant. Empty when obj has no area on the stage or other objects take every point tried.
std::optional<Point> tapPoint(Stage& stage, const ObjectPtr& obj) {
  Rect b = obj->globalBounds();
  // Only the stage area can be touched.
  double x0 = std::max(b.x, 0.0), y0 = std::max(b.y, 0.0);
  double x1 = std::min(b.x + b.w, Stage::kWidth), y1 = std::min(b.y + b.h, Stage::kHeight);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  std::optional<Point> inside;
  // The centre first, then ever finer grids of cell centres: the first point found is the
  // same on every run.
  auto probePoint = [&](Point p) {
    ObjectPtr hit = stage.hitTest(p);
    if (hit == obj) return true;
    if (!inside && hit && isWithin(hit.get(), obj.get())) inside = p;
    return false;
  };
  Point centre{(x0 + x1) / 2, (y0 + y1) / 2};
  if (probePoint(centre)) return centre;
  // Cell centres for n = 3 across x 0 to 90 are 15, 45 and 75. An object that shows only between
  // the points of the finest grid is not found.
  for (int n : {3, 5, 9, 17}) {
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n; ++i) {
        Point p{x0 + (x1 - x0) * (i + 0.5) / n, y0 + (y1 - y0) * (j + 0.5) / n};
        if (probePoint(p)) return p;
      }
    }
  }
  return inside;
}

}  // namespace tr
