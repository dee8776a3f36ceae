#include "app/lib/app.hpp"

#include <iostream>

namespace tr {
int appMain(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::cerr << "twentyrooms: not built yet\n";
  return 1;
}
}  // namespace tr
