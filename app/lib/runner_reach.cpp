// `reach PATH`: walks the views of the running scene through hotspots and back buttons only,
// as a player would, until PATH is visible. The views it has seen, and where each hotspot
// led, are kept per scene class, so later lines walk the shortest known way at once; a
// view never seen is explored with real taps.
#include <deque>

#include "app/lib/runner.hpp"
#include "platform/probe.hpp"

namespace tr {

namespace {
constexpr int kReachMaxTaps = 300;
constexpr size_t kReachMaxViews = 200;

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}
}  // namespace

std::string Runner::tapNamed(const Snapshot& view, const std::string& name) {
  Stage& stage = *game_->platform->stage;
  for (size_t i = 1; i < view.nodes.size(); ++i) {
    if (view.nodes[i].name != name) continue;
    auto obj = view.nodes[i].obj.lock();
    if (!obj || !obj->onStage()) continue;
    if (auto at = tapPoint(stage, obj)) {
      pointer(PointerAction::Down, *at);
      pointer(PointerAction::Up, *at);
      settle();
      return "";
    }
  }
  return "no point of " + inQuotes(name) + " takes the pointer";
}

std::string Runner::doReach(const std::string& path) {
  return reachWhere(
      inQuotes(path), [&](const std::string&, const Snapshot& s) { return s.find(path).size(); },
      path);
}

std::string Runner::reachView(const std::string& label) {
  return reachWhere(
      "view " + inQuotes(label),
      [&](const std::string& view, const Snapshot&) { return size_t(view == label ? 1 : 0); }, "");
}

// Walks until count(view, snapshot) is 1; path (if any) names the goal for an ambiguity.
std::string Runner::reachWhere(
    const std::string& what,
    const std::function<size_t(const std::string&, const Snapshot&)>& count,
    const std::string& path) {
  std::string want = "expected to reach " + what + " through hotspots but ";
  if (!probe().scene) return "reach is not available yet (probe().scene is not set)";
  ClipPtr scene = probe().scene();
  if (!scene) return want + "no scene is running";
  auto& graph = views_[scene->className];
  std::string start = scene->currentLabel();
  Stage& stage = *game_->platform->stage;

  for (int taps = 0;; ++taps) {
    if (probe().scene() != scene) return want + "the scene left the stage after a hotspot tap";
    std::string view = scene->currentLabel();
    ViewNode& node = graph[view];
    Snapshot now = Snapshot::of(stage);
    // What is kept of a view for later lines is its names: pointers to its objects would
    // keep their memory from going back once the scene has gone, level after level.
    node.seen = now;
    for (auto& n : node.seen.nodes) n.obj.reset();
    size_t shown = count(view, now);
    if (shown == 1) return "";
    if (shown > 1) {
      ObjectPtr unused;
      return resolveOne(path, unused);  // an ambiguous PATH is the script's fault
    }

    // The hotspots shown now, in display order, keeping where the known ones led.
    std::vector<std::pair<std::string, std::optional<std::string>>> exits;
    for (size_t i = 1; i < node.seen.nodes.size(); ++i) {
      const std::string& name = node.seen.nodes[i].name;
      if (!isNavigationName(name)) continue;
      bool dup = false;
      for (auto& e : exits) dup |= e.first == name;
      if (dup) continue;
      std::optional<std::string> led;
      for (auto& e : node.exits)
        if (e.first == name) led = e.second;
      exits.emplace_back(name, led);
    }
    node.exits = exits;

    // Breadth first over what is known: the nearest view seen showing PATH, else the
    // nearest view with a hotspot not tried yet.
    std::map<std::string, std::string> firstHop;  // view -> hotspot to tap here to head there
    std::deque<std::string> queue{view};
    firstHop[view] = "";
    std::string goal, frontier;
    while (!queue.empty() && goal.empty()) {
      std::string v = queue.front();
      queue.pop_front();
      const ViewNode& n = graph[v];
      if (v != view && count(v, n.seen) == 1) {
        goal = v;
        break;
      }
      for (auto& [name, led] : n.exits) {
        if (!led) {
          if (frontier.empty()) frontier = v;
          continue;
        }
        if (*led == v || firstHop.count(*led) || !graph.count(*led)) continue;
        firstHop[*led] = v == view ? name : firstHop[v];
        queue.push_back(*led);
      }
    }
    std::string target = goal.empty() ? frontier : goal;
    if (target.empty()) {
      std::vector<std::string> seen;
      for (auto& [v, n] : graph) seen.push_back(v);
      std::string list;
      for (auto& v : seen) list += (list.empty() ? "" : ", ") + v;
      return want + "it is visible in none of the " + std::to_string(seen.size()) +
             " views reached from " + inQuotes(start) + " (" + list + ")";
    }
    if (taps >= kReachMaxTaps || graph.size() > kReachMaxViews)
      return want + "it was not found after " + std::to_string(taps) + " taps in " +
             std::to_string(graph.size()) + " views";

    std::string hotspot;
    if (target == view) {
      // Hotspots before back buttons: a back button mostly leads where we came from.
      for (bool back : {false, true})
        for (auto& [name, led] : node.exits)
          if (!led && hotspot.empty() && (name == "backbtn" || name == "closeBtn1") == back)
            hotspot = name;
    } else {
      hotspot = firstHop[target];
    }
    std::string why = tapNamed(now, hotspot);
    for (auto& e : graph[view].exits) {
      if (e.first != hotspot) continue;
      // A hotspot that cannot be tapped counts as leading nowhere.
      e.second = why.empty() && probe().scene() == scene ? scene->currentLabel() : view;
    }
  }
}

}  // namespace tr
