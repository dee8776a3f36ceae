// Runner screenshots in the browser: the stage is drawn into a picture the page keeps under
// the file's name; it becomes a PNG there once every picture in it has loaded.
#include <memory>

#include "platform/render.hpp"
#include "platform/web/web_canvas.hpp"

namespace tr {

std::string renderStageToPng(Platform& platform, const std::string& file, int width, int height) {
  if (width <= 0 || height <= 0) return "the screenshot size must be positive";
  static WebCanvas canvas;
  canvas.capture(*platform.stage, file, width, height);
  return "";
}

}  // namespace tr
