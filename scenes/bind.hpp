#pragma once

#include "platform/library.hpp"

namespace tr {
// Binds the scene clips of all four scenes and the clips of their rooms.
void bindSceneClasses(Library& library);
}  // namespace tr
