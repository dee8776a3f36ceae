// A script's "# open: N": levels 1 to N written as earned before the game starts.
#include "app/lib/open_levels.hpp"

#include <iostream>

#include "app/lib/runner.hpp"
#include "shell/settings.hpp"

namespace tr {

int openLevelsForScript(const std::string& text, std::string& why) {
  int open = 0;
  for (const auto& [number, value] : scriptHeader(text, "open")) {
    int n = 0;
    size_t used = 0;
    try {
      n = std::stoi(value, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stoi stops at the first character it cannot use, so "3x" gives used 1 against a size of 2
    // and is refused. A throw leaves used at 0.
    if (used == 0 || used != value.size() || n < 1 || n > settings::kLevels) {
      why = "line " + std::to_string(number) + ": # open: " + value + ": use a level 1.." +
            std::to_string(settings::kLevels) + " (levels 1 to it are open)";
      return -1;
    }
    open = n;
  }
  return open;
}

std::function<std::unique_ptr<StoreBackend>()> withLevelsOpen(
    std::function<std::unique_ptr<StoreBackend>()> stores, int open) {
  if (open <= 0) return stores;
  // Shared, so copies of the returned function still write the progress only once between them.
  auto pending = std::make_shared<bool>(true);
  return [stores, open, pending]() -> std::unique_ptr<StoreBackend> {
    auto backend = stores();
    // A null backend leaves the write pending for the next call. The flag is cleared before the
    // commit, so a failed write is reported but not tried again.
    if (backend && *pending) {
      *pending = false;
      Store::Changes progress;
      progress.writes["levVar"] = Value(open);
      if (!backend->commit({{"level", progress}}))
        std::cerr << "twentyrooms: # open: " << open
                  << ": the progress store could not be written\n";
    }
    return backend;
  };
}

}  // namespace tr
