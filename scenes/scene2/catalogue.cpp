// What the five rooms of scene 2 share: items, inner views, removals, the view map and rules.
#include "engine/scene_clip.hpp"
#include "scenes/scene2/scene2.hpp"

namespace tr {

// Gathers the facts about scene 2 into one catalogue and binds the clips of its five levels to the
// library. The catalogue is built on the first call and handed out by reference afterwards, so it
// outlives the clips bound with it. That first call must come after static initialisation, because
// it copies rule tables that are globals of other files. `bindScene2` gives the catalogue to the
// scene clip first, then binds each level's generic and own tables, with Data1 as the state for
// both.
const SceneCatalogue& scene2Catalogue() {
  static const SceneCatalogue c = [] {
    SceneCatalogue c;
    c.state = &Data1;
    c.clipClass = "gameMc1_285";
    c.slotClass = "Slot2";
    c.flightClip = "tweenMc1";
    // The position in this list is the item number that pickups and rules use: 22 is the Match
    // Box, 26 the Fire Stick. A name inserted in the middle would shift all the later items.
    c.itemNames = {"",
                   "Clue Paper",
                   "Scissor",
                   "Key",
                   "Button",
                   "Clue Paper",
                   "Key",
                   "Card",
                   "Key",
                   "Mouse",
                   "Card",
                   "Walkman",
                   "Card",
                   "Toy",
                   "Bulb",
                   "Blade",
                   "Magnet",
                   "Key",
                   "Wood Piece",
                   "Chess Board",
                   "Symbol",
                   "Symbol",
                   "Match Box",
                   "Symbol",
                   "Key",
                   "Blade with Magnet",
                   "Fire Stick",
                   "Wood Piece",
                   ""};
    c.innerViews = {{1, "iner1"},  {5, "iner2"},  {11, "iner3"}, {7, "iner4"}, {10, "iner4"},
                    {12, "iner4"}, {15, "iner5"}, {19, "iner6"}, {22, "iner7"}};
    c.removals = {{.examined = {15}, .flag = "blade_taken2", .remove = {15}},
                  {.examined = {22}, .flag = "fire_taken2", .remove = {22}}};
    // Both ends of a range belong to it. Close-ups 37 to 40 fall outside the main runs of main4
    // and main5, so those rooms have a second range.
    c.rooms = closeUpRooms({{1, 3, "main1"},
                            {4, 8, "main2"},
                            {9, 18, "main3"},
                            {19, 25, "main4"},
                            {37, 38, "main4"},
                            {26, 36, "main5"},
                            {39, 40, "main5"}});
    // A clue split over two views has a flag for each half: zoom29 gives Clue9_saw and iner6 gives
    // Clue9_saw1, and the hexagon lock of level 10 lists both.
    c.viewClues = {{"zoom6", "Clue2_saw1"},  {"zoom11", "Clue4_saw"},  {"zoom16", "Clue5_saw"},
                   {"zoom26", "Clue8_saw"},  {"zoom27", "Clue8_saw1"}, {"zoom29", "Clue9_saw"},
                   {"zoom31", "Clue10_saw"}, {"iner2", "Clue3_saw"},   {"iner3", "Clue12_saw"},
                   {"iner6", "Clue9_saw1"}};
    // A resumed level of this scene opens on its room, whatever view was shown last.
    c.resumeRecordedView = false;
    for (const RuleTable* t :
         {&kLevel6Rules, &kLevel7Rules, &kLevel8Rules, &kLevel9Rules, &kLevel10Rules})
      c.rules.insert(c.rules.end(), t->begin(), t->end());
    return c;
  }();
  return c;
}

void bindScene2(Library& library) {
  bindSceneClip(library, scene2Catalogue());
  for (const ClipTable* t :
       {&kLevel6Clips, &kLevel7Clips, &kLevel8Clips, &kLevel9Clips, &kLevel10Clips})
    bindClips(library, Data1, *t);
  for (const Scene2Table* t : {&kLevel6Own, &kLevel7Own, &kLevel8Own, &kLevel9Own, &kLevel10Own})
    bindScene2Clips(library, Data1, *t);
}

}  // namespace tr
