/*
 * Registers a factory for Main with its expectations, then the smaller clips' factories.
 */
#include "shell/bind.hpp"

#include "shell/clips.hpp"
#include "shell/main.hpp"

namespace tr {

void bindShellClasses(Library& library) {
  library.bind(
      Main::kClassName, [] { return std::make_shared<Main>(); }, Main::expectations());
  bindShellClips(library);
}

}  // namespace tr
