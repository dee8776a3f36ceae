// What the five rooms of scene 1 share: items, inner views, the view map and the rules.
#include "scenes/scene1/scene1.hpp"

#include "engine/scene_clip.hpp"

namespace tr {

// Built on the first call and then shared: later calls return a reference to the same object.
const SceneCatalogue& scene1Catalogue() {
  static const SceneCatalogue c = [] {
    SceneCatalogue c;
    // A pointer, not a copy: bindScene1 hands the same Data to bindClips, so the catalogue and the
    // clips refer to one state.
    c.state = &Data;
    c.clipClass = "gameMc_34";
    c.slotClass = "Slot1";
    c.flightClip = "tweenMc";
    // The position is the item number that rules and pickups use: 3 is the Magnifier, 9 the Oil
    // Pump. Several entries are called Key, so only the number tells them apart, and an entry put
    // in the middle would shift the later ones.
    c.itemNames = {"",    "Handle", "Diary",        "Magnifier", "Clue Paper",
                   "Key", "Cutter", "Lighter",      "Candle",    "Oil Pump",
                   "Key", "Wire",   "Screw Driver", "Key",       "Key",
                   "Key", "Brush",  "Ash Tray",     "Key",       ""};
    c.innerViews = {{2, "iner1"}, {4, "iner2"}, {17, "iner3"}};
    // Closing an inner view of scene 1 removes nothing: no removal entries.
    c.rooms = closeUpRooms({{1, 7, "main1"},
                            {8, 13, "main2"},
                            {14, 20, "main3"},
                            {21, 26, "main4"},
                            {33, 35, "main4"},
                            {27, 32, "main5"}});
    c.viewClues = {{"zoom24", "Clue7_saw1"}, {"iner2", "Clue2_saw1"}};
    c.resumeRecordedView = true;
    for (const RuleTable* t :
         {&kLevel1Rules, &kLevel2Rules, &kLevel3Rules, &kLevel4Rules, &kLevel5Rules})
      c.rules.insert(c.rules.end(), t->begin(), t->end());
    return c;
  }();
  return c;
}

void bindScene1(Library& library) {
  bindSceneClip(library, scene1Catalogue());
  for (const ClipTable* t :
       {&kLevel1Clips, &kLevel2Clips, &kLevel3Clips, &kLevel4Clips, &kLevel5Clips})
    bindClips(library, Data, *t);
  bindScene1Extras(library);
  bindScene1RoomStates(library);
}

}  // namespace tr
