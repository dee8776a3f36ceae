#include "engine/kind_support.hpp"

#include <algorithm>
#include <iostream>

namespace tr {

void reportKindProblem(std::vector<std::string>& problems, const std::string& problem) {
  problems.push_back(problem);
  std::cerr << "twentyrooms: " << problem << "\n";
}

void checkKindFlags(const std::string& className, const std::vector<std::string>& flags,
                    const StateClass& state, std::vector<std::string>& problems) {
  for (auto& f : flags) {
    if (f.empty() || state.has(f)) continue;
    reportKindProblem(
        problems, "clip '" + className + "': flag '" + f + "' is not a flag of " + state.name());
  }
}

int lastCueFrame(const Cues& cues, int atLeast) {
  for (auto& c : cues) atLeast = std::max(atLeast, c.frame);
  return atLeast;
}

}  // namespace tr
