// What one scene tells the engine about itself: its state class, items, inner views, view map
// and item-use rules. A scene fills one SceneCatalogue (its levels append their rules) and
// binds its scene clip class with `bindSceneClip`.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/rules.hpp"
#include "engine/state.hpp"

namespace tr {

// An item that opens an inner view when selected (several items may share one view).
struct InnerViewItem {
  int item = 0;
  std::string view{};  // "iner1", ...
};

// When an inner view closes (and when the scene starts): if `flag` is true, the items of
// `remove` leave the bar. The entry applies to the items of `examined`.
struct RemovalEntry {
  std::vector<int> examined{};
  std::string flag{};
  std::vector<int> remove{};
};

// A view map from runs of close-ups: {{1, 7, "main1"}} maps "zoom1".."zoom7" to "main1".
struct CloseUpRun {
  int first = 1, last = 1;
  std::string room{};
};
inline std::map<std::string, std::string> closeUpRooms(std::initializer_list<CloseUpRun> runs) {
  std::map<std::string, std::string> m;
  for (const auto& r : runs)
    for (int i = r.first; i <= r.last; ++i) m["zoom" + std::to_string(i)] = r.room;
  return m;
}

struct SceneCatalogue {
  StateClass* state = nullptr;
  std::string clipClass{};   // scene clip class: "gameMc_34", ...
  std::string slotClass;     // class of `pos1`..`pos30` (checked: one frame per item + 1)
  std::string flightClip{};  // "tweenMc", "tweenMc1", ...
  // `str_name`: index = item id = slot frame; entry 0 and the entry after the last item id
  // are the empty text.
  std::vector<std::string> itemNames{};
  std::vector<InnerViewItem> innerViews{};
  std::vector<RemovalEntry> removals{};
  // The room of every close-up ("zoom7" -> "main1"): where its back button leads (`backstr`).
  std::map<std::string, std::string> rooms{};
  // Views that set a clue flag (with write-through) each time they are shown.
  std::map<std::string, std::string> viewClues{};
  // Scene 1: the resume copies the stored `currentlabel` into `Data.currentlabel`, so the
  // player comes back to the view shown last. Other scenes come back to the room.
  bool resumeRecordedView = false;
  RuleTable rules;

  // Number of item ids (the slot clip's frames minus its empty last frame).
  int itemIds() const { return itemNames.size() >= 2 ? int(itemNames.size()) - 2 : 0; }
};

}  // namespace tr
