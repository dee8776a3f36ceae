#include "scenes/bind.hpp"

#include "scenes/scene1/scene1.hpp"

namespace tr {

// One line per scene.
void bindSceneClasses(Library& library) {
  bindScene1(library);
}

}  // namespace tr
