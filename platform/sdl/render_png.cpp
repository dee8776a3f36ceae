// Placeholder until the SDL renderer lands: screenshots are not available yet.
#include "platform/render.hpp"

namespace tr {
std::string renderStageToPng(Platform&, const std::string& file, int, int) {
  return "screenshots need the renderer, which is not built yet (" + file + ")";
}
}  // namespace tr
