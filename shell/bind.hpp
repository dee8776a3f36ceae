#pragma once

#include "platform/library.hpp"

namespace tr {
// Binds the shell `Main` and its screens' clips.
void bindShellClasses(Library& library);
}  // namespace tr
