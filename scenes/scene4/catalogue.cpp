// What the five rooms of scene 4 share: items, inner views and their removals, the view map,
// the clue views and the rules; and the scene clip with the rolled code's store key.
#include <iostream>

#include "platform/json_read.hpp"
#include "scenes/scene4/scene4.hpp"

namespace tr::s4 {

void Scene4Clip::storeScore() {
  const ScoreArr& s = scoreArr();
  if (sharedobj) sharedobj->set("scoreArr", Value::array({s[0], s[1], s[2], s[3]}));
}

void Scene4Clip::onFreshStart() {
  scoreArr() = kScoreDefault;
  findArr.clear();
}

// The code comes back from the store when it was rolled; a damaged key counts as not rolled.
void Scene4Clip::onResume() {
  findArr.clear();
  scoreArr() = kScoreDefault;
  auto v = sharedobj ? sharedobj->get("scoreArr") : std::nullopt;
  if (!v) return;
  bool ok = v->is_array() && v->size() == 4;
  ScoreArr s{};
  for (size_t i = 0; ok && i < 4; ++i) {
    auto n = intIn((*v)[i], 1, 100);  // a wide number must not wrap into a counter value
    ok = bool(n);
    if (ok) s[i] = int(*n);
    ok = ok && (s[i] == 1 || (s[i] >= 10 && s[i] <= 100 && s[i] % 10 == 0));
  }
  if (ok)
    scoreArr() = s;
  else
    std::cerr << "twentyrooms: scene store key 'scoreArr' is not four counter values; "
                 "taken as not rolled\n";
}

const SceneCatalogue& scene4Catalogue() {
  static const SceneCatalogue c = [] {
    SceneCatalogue c;
    c.state = &Data3;
    c.clipClass = "gameMc3_774";
    c.slotClass = "Slot4";
    c.flightClip = "tweenMc3";
    c.itemNames = {"",      "Clock Hand", "CD",         "Clue Paper",  "Battery",        "Key",
                   "Book",  "Wire",       "Cutter",     "Net",         "Screw Driver",   "Key",
                   "Stick", "Key",        "Clue Paper", "Vacuum Pipe", "Vacuum Cleaner", "Key",
                   "CD",    "Remote",     "Wire",       "Net",         "Vacuum Cleaner", "Remote",
                   ""};
    c.innerViews = {{3, "iner1"},  {6, "iner2"},  {7, "iner3"},  {9, "iner4"}, {12, "iner4"},
                    {14, "iner5"}, {15, "iner6"}, {16, "iner6"}, {19, "iner7"}};
    c.removals = {{{7}, "wire_taken2", {7}},
                  {{9, 12}, "net_taken2", {9, 12}},
                  {{15, 16}, "plower_taken3", {15, 16}},
                  {{19}, "remote_taken2", {19}}};
    c.rooms = closeUpRooms({{1, 11, "main1"},
                            {12, 18, "main2"},
                            {19, 28, "main3"},
                            {29, 38, "main4"},
                            {39, 50, "main5"}});
    c.viewClues = {{"zoom1", "Clue1_saw"},    {"zoom2", "Clue1_saw1"},   {"zoom3", "Clue1_saw2"},
                   {"zoom7", "Clue3_saw1"},   {"zoom12", "Clue5_saw"},   {"zoom15", "Clue6_saw"},
                   {"zoom21", "Clue9_saw"},   {"zoom23", "Clue10_saw"},  {"zoom24", "Clue10_saw1"},
                   {"zoom25", "Clue10_saw2"}, {"zoom26", "Clue10_saw3"}, {"zoom34", "Clue12_saw2"},
                   {"zoom39", "Clue13_saw"},  {"zoom40", "Clue13_saw1"}, {"zoom44", "Clue15_saw"},
                   {"iner5", "Clue14_saw"}};
    c.resumeRecordedView = false;  // a resumed level opens on its room
    for (const RuleTable* t :
         {&kLevel16Rules, &kLevel17Rules, &kLevel18Rules, &kLevel19Rules, &kLevel20Rules})
      c.rules.insert(c.rules.end(), t->begin(), t->end());
    return c;
  }();
  return c;
}

}  // namespace tr::s4

namespace tr {

void bindScene4(Library& library) {
  using namespace s4;
  const SceneCatalogue* c = &scene4Catalogue();
  bindSceneClip(library, *c, [c] { return std::make_shared<Scene4Clip>(*c); });
  for (const ClipTable* t :
       {&kLevel16Clips, &kLevel17Clips, &kLevel18Clips, &kLevel19Clips, &kLevel20Clips})
    bindClips(library, Data3, *t);
  for (const OwnTable* t : {&kLevel16Own, &kLevel17Own, &kLevel18Own, &kLevel19Own, &kLevel20Own})
    bindOwnClips(library, *t);
}

}  // namespace tr
