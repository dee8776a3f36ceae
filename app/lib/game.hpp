// The game as the app starts it: binds every behaviour class and puts the root on stage.
#pragma once

#include <memory>

#include "platform/platform.hpp"

namespace tr {

// Binds the classes of the shell, the engine and every scene to their library symbols.
void bindGameClasses(Library& library);
// Creates the root clip (the shell `Main`, or the runner's fixture root when the library has
// no shell) and adds it to the stage.
std::shared_ptr<Clip> startGame(Platform& platform);

}  // namespace tr
