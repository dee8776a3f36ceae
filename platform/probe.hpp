// What the scripted runner and the monkey may ask of the game, without knowing its classes.
// The shell and the engine fill these in when they bind their classes; an empty hook means
// "not built yet" and the runner says so.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/clip.hpp"

namespace tr {

struct Probe {
  // Frame label of the shell `Main`.
  std::function<std::string()> screen;
  // The scene clip running now (null outside a level).
  std::function<std::shared_ptr<Clip>()> scene;
  // A state flag of the running scene's state class (nullopt: no such flag / no scene).
  std::function<std::optional<bool>(const std::string&)> flag;
  // Count of an item id in the running scene's inventory bar (0 when not held).
  std::function<std::optional<int>(int itemId)> itemCount;
  // True while the running scene's input lock is on.
  std::function<bool()> inputLocked;
  // Where the help page's hint says to look next in the current level: "" once every step
  // is done, nullopt when the level has no steps to offer.
  std::function<std::optional<std::string>()> hint;
  // Empty when the scene store mirrors the flags in memory, else what differs.
  std::function<std::string()> storeMismatch;
};

Probe& probe();

}  // namespace tr
