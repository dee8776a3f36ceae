// Draws the display tree on the page's canvas. The tree is walked here; the browser does the
// pixels: each SVG is rasterised by the browser itself at the size it is shown and kept, text
// is set with the same DejaVu font files as the window build, and the canvas has as many
// pixels as the screen (device pixel ratio), so the stage is crisp on a phone.
#pragma once

#include <string>

#include "platform/stage.hpp"

namespace tr {

// Where the 960x540 stage sits in the canvas: uniformly scaled to fit, centred, whole-pixel
// offsets, bars on the two other sides (as in the window).
struct WebLetterbox {
  double scale = 1, x = 0, y = 0;
  static WebLetterbox fit(int outW, int outH);
  Point toStage(double px, double py) const { return {(px - x) / scale, (py - y) / scale}; }
};

class WebCanvas {
 public:
  static constexpr uint32_t kStageColor = 0x2a2a2e;
  static constexpr uint32_t kBarColor = 0x000000;

  // Draws the whole stage into an output of w x h pixels: the page's canvas, or (capture
  // true) a picture kept under captureName for the runner's screenshots.
  void draw(Stage& stage, int w, int h);
  void capture(Stage& stage, const std::string& captureName, int w, int h);
  const WebLetterbox& letterbox() const { return box_; }

 private:
  void drawObject(DisplayObject& obj, const Affine& parent, double alpha);
  void drawBody(DisplayObject& obj, const Affine& m, double alpha);
  int pictureId(const std::string& source);

  WebLetterbox box_;
  int outW_ = 0, outH_ = 0;
};

}  // namespace tr
