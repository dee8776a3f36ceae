// What the five rooms of scene 3 share: items, inner views and what closing them removes, the
// view map, the views that show a clue, and the rules of all five rooms.
#include "engine/scene_clip.hpp"
#include "scenes/scene3/scene3.hpp"

namespace tr {

const SceneCatalogue& scene3Catalogue() {
  static const SceneCatalogue c = [] {
    SceneCatalogue c;
    c.state = &Data2;
    c.clipClass = "gameMc2_526";
    c.slotClass = "Slot3";
    c.flightClip = "tweenMc2";
    c.itemNames = {
        "",           "Key",   "Hanger",     "Cell Phone", "Battery", "Phone Battery", "Key",
        "Knife",      "Shape", "Knob",       "Book",       "Key",     "Triangle",      "Key",
        "Scroll",     "Key",   "Clue Paper", "Clue Paper", "Key",     "Clue Paper",    "Key",
        "Cell Phone", "Hook",  "Paper",      "Cell Phone", ""};
    c.innerViews = {{3, "iner1"},  {2, "iner2"},  {10, "iner3"}, {14, "iner4"},
                    {16, "iner5"}, {17, "iner6"}, {24, "iner7"}};
    // Once a container's content is out, the container leaves the bar as its view closes.
    c.removals = {
        {{3}, "cell_taken2", {3}}, {{2}, "hanger_taken2", {2}}, {{10}, "paper_taken1", {10}}};
    c.rooms = closeUpRooms({{1, 12, "main1"},
                            {13, 21, "main2"},
                            {22, 28, "main3"},
                            {29, 38, "main4"},
                            {46, 46, "main4"},
                            {39, 45, "main5"},
                            {47, 50, "main5"}});
    c.viewClues = {{"zoom20", "Clue6_saw"},  {"zoom27", "Clue10_saw"}, {"zoom33", "Clue12_saw"},
                   {"zoom35", "Clue13_saw"}, {"zoom37", "Clue14_saw"}, {"zoom42", "Clue16_saw"},
                   {"iner4", "Clue12_saw1"}, {"iner5", "Clue15_saw"},  {"iner7", "open11"}};
    for (const RuleTable* t :
         {&kLevel11Rules, &kLevel12Rules, &kLevel13Rules, &kLevel14Rules, &kLevel15Rules})
      c.rules.insert(c.rules.end(), t->begin(), t->end());
    return c;
  }();
  return c;
}

void bindScene3(Library& library) {
  bindSceneClip(library, scene3Catalogue());
  for (const ClipTable* t :
       {&kLevel11Clips, &kLevel12Clips, &kLevel13Clips, &kLevel14Clips, &kLevel15Clips})
    bindClips(library, Data2, *t);
  for (const OwnClipTable* t :
       {&kLevel11Own, &kLevel12Own, &kLevel13Own, &kLevel14Own, &kLevel15Own})
    bindOwnClips(library, Data2, *t);
}

}  // namespace tr
