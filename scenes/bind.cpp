#include "scenes/bind.hpp"

namespace tr {
void bindSceneClasses(Library&) {}
}  // namespace tr
