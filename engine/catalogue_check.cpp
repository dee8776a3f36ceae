/*
 * Cross-checks one scene's tables against its state class, its item names and, when a library is
 * given, its clip class. A checker first gathers the view and child names it will accept; its
 * small checks for flags, items, views and targets then append messages to one shared list. Rules
 * are walked first, then inner views, removals, the view map and clue views. A problem never stops
 * the walk, and an empty result means none was found.
 */
#include "engine/catalogue_check.hpp"

#include <set>
#include <variant>

namespace tr {

namespace {

struct Checker {
  const SceneCatalogue& c;
  const ClipDef* clip = nullptr;
  std::set<std::string> views, children;
  std::vector<std::string> problems;

  // Without a clip the accepted views are "main1" to "main5" plus the names the catalogue itself
  // uses, so a misspelt close-up key or inner view passes. Once the clip is found, its labels
  // replace that whole set.
  Checker(const SceneCatalogue& cat, const Library* lib) : c(cat) {
    for (int i = 1; i <= 5; ++i) views.insert("main" + std::to_string(i));
    for (const auto& [zoom, room] : c.rooms) views.insert(zoom);
    for (const auto& iv : c.innerViews) views.insert(iv.view);
    if (lib) clip = lib->find(c.clipClass);
    if (clip) {
      views.clear();
      for (const auto& [label, frame] : clip->labels) views.insert(label);
      for (const auto& ch : clip->children)
        if (!ch.name.empty()) children.insert(ch.name);
    }
  }

  std::string who() const { return "scene " + c.clipClass + ": "; }

  // An empty name stands for "no flag here" and passes; without a state class every named flag is
  // reported.
  void flag(const std::string& f, const std::string& where) {
    if (f.empty()) return;
    if (!c.state || !c.state->has(f))
      problems.push_back(who() + where + ": flag '" + f + "' is not a flag of " +
                         (c.state ? c.state->name() : std::string("its state")));
  }
  void flags(const std::vector<FlagIs>& fs, const std::string& where) {
    for (const auto& f : fs) flag(f.flag, where);
  }
  void item(int id, const std::string& where) {
    // Ids start at 1: twelve names give ten ids, so 10 passes while 0 and 11, the closing empty
    // entry, are reported.
    if (id < 1 || id > c.itemIds())
      problems.push_back(who() + where + ": item " + std::to_string(id) + " is not one of its " +
                         std::to_string(c.itemIds()) + " items");
  }
  void view(const std::string& v, const std::string& where) {
    if (!views.count(v)) problems.push_back(who() + where + ": no view '" + v + "'");
  }
  void target(const std::string& t, const std::string& where) {
    // Child names come only from the clip, so without one no target is checked.
    if (clip && !t.empty() && !children.count(t))
      problems.push_back(who() + where + ": target '" + t + "' is not placed in " + c.clipClass);
  }
  void parts(const std::vector<Part>& ps, const std::string& where, bool byItem) {
    for (const auto& p : ps) {
      flag(p.flag, where);
      // A part's item is checked only where the rule chooses its parts by item.
      if (byItem) item(p.item, where);
    }
  }

  void rule(const UseRule& r, size_t n) {
    std::string where = "rule " + std::to_string(n + 1);
    std::visit(
        [&](const auto& x) {
          using R = std::decay_t<decltype(x)>;
          // The branch is chosen at compile time, so each one may use fields that only its own
          // rule type has.
          if constexpr (std::is_same_v<R, SingleRule>) {
            where += " (item " + std::to_string(x.item) + " on '" + x.target + "')";
            item(x.item, where);
            view(x.view, where);
            flag(x.useFlag, where);
            target(x.target, where);
            flags(x.when, where);
          } else if constexpr (std::is_same_v<R, TwoStepRule>) {
            where += " (two steps on '" + x.target + "')";
            view(x.view, where);
            target(x.target, where);
            for (const auto* s : {&x.first, &x.second}) {
              item(s->item, where);
              flag(s->useFlag, where);
              flags(s->when, where);
            }
          } else if constexpr (std::is_same_v<R, MultiPartRule> ||
                               std::is_same_v<R, KeptItemRule>) {
            where += " (parts of '" + x.target + "')";
            for (int id : x.items) item(id, where);
            view(x.view, where);
            target(x.target, where);
            flags(x.when, where);
            parts(x.parts, where, x.choice == PartChoice::ByItem);
            flag(x.combinedFlag, where);
          }
          // A custom rule is code; its own tests check it.
        },
        r);
  }
};

}  // namespace

std::vector<std::string> catalogueProblems(const SceneCatalogue& c, const Library* lib) {
  Checker k(c, lib);
  // A missing class is reported once; the checks below then fall back on the catalogue's own
  // names.
  if (lib && !k.clip) k.problems.push_back(k.who() + "the scene clip class is not in the library");
  for (size_t i = 0; i < c.rules.size(); ++i) k.rule(c.rules[i], i);
  for (const auto& iv : c.innerViews) {
    k.item(iv.item, "inner view " + iv.view);
    k.view(iv.view, "inner view of item " + std::to_string(iv.item));
  }
  for (const auto& r : c.removals) {
    std::string where = "removal on '" + r.flag + "'";
    k.flag(r.flag, where);
    for (int id : r.examined) k.item(id, where);
    for (int id : r.remove) k.item(id, where);
  }
  for (const auto& [zoom, room] : c.rooms) {
    k.view(zoom, "view map");
    k.view(room, "view map of " + zoom);
  }
  for (const auto& [v, f] : c.viewClues) {
    k.view(v, "clue view");
    k.flag(f, "clue view " + v);
  }
  return k.problems;
}

}  // namespace tr
