/*
 * Binds the shell and scene classes to the library, then builds the root clip from Main or,
 * failing that, FixtureRoot.
 */
#include "app/lib/game.hpp"

#include "scenes/bind.hpp"
#include "shell/bind.hpp"

namespace tr {

void bindGameClasses(Library& library) {
  bindShellClasses(library);
  bindSceneClasses(library);
}

std::shared_ptr<Clip> startGame(Platform& platform) {
  const char* rootClass = platform.library.has("Main") ? "Main" : "FixtureRoot";
  auto root = platform.library.create(rootClass);
  root->name = rootClass;
  platform.stage->addChild(root);
  return root;
}

}  // namespace tr
