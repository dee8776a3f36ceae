// A script's "# open: N" header: the player has earned levels 1 to N before the game starts, so
// a level's playthrough can begin at its own level. Shared by the headless runner and the page.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/store.hpp"

namespace tr {

// N of the script's "# open: N"; 0 when it has none; -1 (with why) for a bad one.
int openLevelsForScript(const std::string& text, std::string& why);

// The stores of a run with levels 1..open written as earned into the progress store before the
// first app opens it; later builds (a `restart`) find whatever the game has saved since.
std::function<std::unique_ptr<StoreBackend>()> withLevelsOpen(
    std::function<std::unique_ptr<StoreBackend>()> stores, int open);

}  // namespace tr
