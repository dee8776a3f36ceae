#include "app/lib/sdl_game.hpp"

#include <iostream>

namespace tr {
int runWindowed(const WindowOptions&) {
  std::cerr << "twentyrooms: the window is not built yet; use --headless --script FILE\n";
  return 1;
}
}  // namespace tr
