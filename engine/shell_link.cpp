/*
 * Keeps the shell's hooks, the start label and the reset table in function-local statics, which
 * are built on first use, even by another global's constructor.
 */
#include "engine/shell_link.hpp"

#include <map>

namespace tr {

ShellLink& shellLink() {
  static ShellLink link;
  return link;
}

std::string& sharedCurrentLabel() {
  static std::string label = "main1";
  return label;
}

namespace {
std::map<int, std::function<void()>>& resetTable() {
  static std::map<int, std::function<void()>> t;
  return t;
}
}  // namespace

std::function<void()> registerStateResets(int scene, std::function<void()> resets) {
  // Indexing creates an empty entry, so the first registration returns an empty function.
  auto before = std::move(resetTable()[scene]);
  resetTable()[scene] = std::move(resets);
  return before;
}

void resetAllStates() {
  for (int s = 1; s <= 4; ++s) {
    auto it = resetTable().find(s);
    if (it != resetTable().end() && it->second) it->second();
  }
}

}  // namespace tr
