#include "shell/bind.hpp"

namespace tr {
void bindShellClasses(Library&) {}
}  // namespace tr
