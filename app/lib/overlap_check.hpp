// Controls of a scene view that lie under the controls drawn over every view.
#pragma once

#include <string>
#include <vector>

#include "platform/library.hpp"

namespace tr {

struct ControlOverlap {
  int scene = 0;  // 1..4, from the shell frame "gameN" that shows the scene clip
  std::string message;
};

// Every hotspot, drop target or button of every view of every scene that meets the inventory
// column, the view's back or close button, or the shell's buttons in the top-right corner (in
// stage coordinates, through all parent transforms). A player cannot reach what lies beneath.
std::vector<ControlOverlap> findControlOverlaps(const Library& lib);

}  // namespace tr
