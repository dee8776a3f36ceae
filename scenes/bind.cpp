/*
 * Binds the four scenes into one library and gathers the problems found in their tables.
 */
#include "scenes/bind.hpp"

#include "engine/catalogue_check.hpp"
#include "engine/kinds.hpp"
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

// Binding must come first: kindProblems holds what it reported, and each catalogue is checked
// against the filled library.
std::vector<std::string> sceneTableProblems(const Library& library) {
  std::vector<std::string> problems = kindProblems();
  for (const SceneCatalogue* c :
       {&scene1Catalogue(), &scene2Catalogue(), &scene3Catalogue(), &s4::scene4Catalogue()})
    for (auto& p : catalogueProblems(*c, &library)) problems.push_back(p);
  return problems;
}

}  // namespace tr
