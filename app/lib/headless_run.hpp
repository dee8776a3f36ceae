// The scripted runner: the real app on the headless backend with a virtual clock.
#pragma once

#include <cstdint>
#include <string>

namespace tr {

struct RunOptions {
  std::string script;                  // --script FILE
  int monkey = 0;                      // --monkey N (random taps and drags instead of a script)
  std::string from;                    // --from FILE[:LINE] (the monkey starts deep in FILE)
  int firstLevel = 1, lastLevel = 20;  // --levels A-B (with --from)
  std::string saveDir;                 // --save-dir DIR
  std::string screenshotsDir;          // --screenshots DIR (where relative screenshot files go)
  std::string assetDir;                // asset root
  uint64_t seed = 1;                   // --seed N
};

// Returns the process exit code: 0 when every line held.
int runHeadless(const RunOptions& options);

}  // namespace tr
