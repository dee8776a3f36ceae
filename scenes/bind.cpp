#include "scenes/bind.hpp"

#include "scenes/scene1/scene1.hpp"
#include "scenes/scene2/scene2.hpp"
#include "scenes/scene3/scene3.hpp"
#include "scenes/scene4/scene4.hpp"

namespace tr {

// One line per scene.
void bindSceneClasses(Library& library) {
  bindScene1(library);
  bindScene2(library);
  bindScene3(library);
  bindScene4(library);
}

}  // namespace tr
