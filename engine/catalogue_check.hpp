// The checker's look at a scene's tables: every flag a rule, removal or clue view names is a flag
// of the scene's state class, every item id is one of the catalogue's, every view a label of the
// scene clip and every rule's target a child placed in it. A typo in any of them leaves a puzzle
// that can never open, so `--check-assets` counts each as a problem.
#pragma once

#include <string>
#include <vector>

#include "engine/catalogue.hpp"
#include "platform/library.hpp"

namespace tr {

// Problems of one scene's catalogue; with a library, views and targets are checked against the
// scene clip class too (without one, views only against the catalogue's own maps).
std::vector<std::string> catalogueProblems(const SceneCatalogue& c, const Library* lib = nullptr);

}  // namespace tr
