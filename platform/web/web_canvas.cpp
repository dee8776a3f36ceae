/*
 * Turns the stage's display tree into a flat list of drawing operations for the page. capture()
 * fits the stage into the output, opens a frame and walks the tree depth first: drawObject()
 * carries transform and opacity downwards and puts a glowing object in its own layer, while
 * drawBody() emits a picture, a text or a container's children. Clip and glow operations come in
 * pairs around what they enclose. The glow code reads the box and output size that capture()
 * stores, so these must be set before the walk.
 */
#include "platform/web/web_canvas.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

// The page's drawing side lives in app/web/tr.js (the global TR); these calls hand it one
// frame as a list of operations, which it runs once every picture in it has loaded.
// clang-format off
EM_JS(void, tr_js_begin, (int w, int h, int sx, int sy, int sw, int sh, int bar, int fill),
      { TR.gfx.begin(w, h, sx, sy, sw, sh, bar, fill); });
EM_JS(void, tr_js_capture, (const char* name), { TR.gfx.captureAs(UTF8ToString(name)); });
EM_JS(void, tr_js_end, (), { TR.gfx.end(); });
EM_JS(void, tr_js_define_picture, (int id, const char* source),
      { TR.gfx.definePicture(id, UTF8ToString(source)); });
// The first number of an operation is its kind and the rest go by position, so a change of order
// here needs the same change in the page's script.
EM_JS(void, tr_js_picture,
      (int id, int pw, int ph, double w, double h, double a, double b, double c, double d,
       double tx, double ty, double alpha),
      {
        TR.gfx.op([ 0, id, pw, ph, w, h, a, b, c, d, tx, ty, alpha ]);
      });
EM_JS(void, tr_js_text,
      (const char* text, const char* font, double size, int color, int bold, int align, double w,
       double h, int pw, int ph, double a, double b, double c, double d, double tx, double ty,
       double alpha),
      {
        TR.gfx.op([
          1, UTF8ToString(text), UTF8ToString(font), size, color, bold, align, w, h, pw, ph, a, b,
          c, d, tx, ty,
          alpha
        ]);
      });
EM_JS(void, tr_js_clip, (int x0, int y0, int x1, int y1), { TR.gfx.op([ 2, x0, y0, x1, y1 ]); });
EM_JS(void, tr_js_unclip, (), { TR.gfx.op([3]); });
EM_JS(void, tr_js_glow_begin, (), { TR.gfx.op([4]); });
EM_JS(void, tr_js_glow_end,
      (int x0, int y0, int x1, int y1, int rx, int ry, int passes, int color, double alpha,
       double strength, int inner), {
  TR.gfx.op([5, x0, y0, x1, y1, rx, ry, passes, color, alpha, strength, inner]);
});
// clang-format on

namespace tr {

// Scales by the tighter side and centres the rest: 1920 x 1200 gives scale 2, x 0 and y 60. A size
// that is not positive returns the default box.
WebLetterbox WebLetterbox::fit(int outW, int outH) {
  WebLetterbox b;
  if (outW <= 0 || outH <= 0) return b;
  b.scale = std::min(outW / Stage::kWidth, outH / Stage::kHeight);
  // The small addition keeps a rounding error just below a whole pixel from moving the box by one.
  b.x = std::floor((outW - Stage::kWidth * b.scale) / 2 + 1e-6);
  b.y = std::floor((outH - Stage::kHeight * b.scale) / 2 + 1e-6);
  return b;
}

namespace {

std::pair<int, int> pixelSize(const Affine& m, double w, double h) {
  // The lengths of the matrix columns give the scale whatever the rotation: 100 x 50 at scale 2,
  // turned a quarter, is still 200 x 100. Neither side drops below one pixel.
  double pw = std::hypot(m.a, m.b) * w, ph = std::hypot(m.c, m.d) * h;
  return {std::max(1, int(std::lround(pw))), std::max(1, int(std::lround(ph)))};
}

// The box around r under m (the window renderer keeps the same helper to itself).
Rect transformRect(const Affine& m, Rect r) {
  // Under a rotation any corner may be the outermost, so all four are compared.
  Point pts[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                  m.apply({r.x + r.w, r.y + r.h})};
  double x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (auto& p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// A browser canvas larger than this on a side may fail to allocate on a phone.
constexpr int kMaxRaster = 4096;

}  // namespace

int WebCanvas::pictureId(const std::string& source) {
  // One numbering for the page: every canvas (the game's, the runner's screenshots) shares
  // the pictures the page has loaded.
  static std::map<std::string, int> ids;
  auto it = ids.find(source);
  if (it != ids.end()) return it->second;
  int id = int(ids.size()) + 1;
  ids[source] = id;
  tr_js_define_picture(id, source.c_str());
  return id;
}

void WebCanvas::draw(Stage& stage, int w, int h) {
  capture(stage, "", w, h);
}

void WebCanvas::capture(Stage& stage, const std::string& captureName, int w, int h) {
  box_ = WebLetterbox::fit(w, h);
  outW_ = w;
  outH_ = h;
  int sx = int(box_.x), sy = int(box_.y);
  // The far edge is rounded and the start subtracted, so the size agrees with the floored origin:
  // 1366 x 768 gives a stage 1365 pixels wide starting at 0.
  int sw = int(std::lround(box_.x + Stage::kWidth * box_.scale)) - sx;
  int sh = int(std::lround(box_.y + Stage::kHeight * box_.scale)) - sy;
  tr_js_begin(w, h, sx, sy, sw, sh, int(kBarColor), int(kStageColor));
  if (!captureName.empty()) tr_js_capture(captureName.c_str());
  tr_js_clip(sx, sy, sx + sw, sy + sh);
  Affine view;
  view.a = view.d = box_.scale;
  view.tx = box_.x;
  view.ty = box_.y;
  drawObject(stage, view, 1.0);
  tr_js_unclip();
  tr_js_end();
}

void WebCanvas::drawObject(DisplayObject& obj, const Affine& parent, double alpha) {
  if (!obj.visible) return;
  // Opacity multiplies down the tree, so half inside half is a quarter. It can never rise again
  // below this object, which is why a nearly invisible one is dropped with its whole subtree.
  double a = alpha * std::clamp(obj.alpha, 0.0, 1.0);
  if (a <= 0.002) return;
  Affine m = parent * obj.localTransform();
  if (obj.glow && obj.glow->alpha > 0 && obj.glow->strength > 0) {
    // The object is drawn into a layer of its own; the glow is made from that layer's shape
    // inside the box the window build uses (the bounds and the blur's reach).
    const Glow& g = *obj.glow;
    Rect local = obj.bounds();
    if (!local.empty()) {
      Rect out = transformRect(m, local);
      // Half the blur, in output pixels: a blur of 6 at stage scale 2 gives a radius of 6. The
      // object's own scale does not enter.
      int rx = std::max(1, int(std::lround(g.blurX * box_.scale / 2)));
      int ry = std::max(1, int(std::lround(g.blurY * box_.scale / 2)));
      int passes = std::clamp(g.quality, 1, 3);
      // An outer glow needs room for every blur pass plus one pixel: radius 6 with 3 passes gives
      // a margin of 19. An inner glow stays within the bounds and needs none.
      int mx = g.inner ? 0 : rx * passes + 1, my = g.inner ? 0 : ry * passes + 1;
      int x0 = std::max(0, int(std::floor(out.x)) - mx);
      int y0 = std::max(0, int(std::floor(out.y)) - my);
      int x1 = std::min(outW_, int(std::ceil(out.x + out.w)) + mx);
      int y1 = std::min(outH_, int(std::ceil(out.y + out.h)) + my);
      // When the bounds are empty or the box lies wholly outside the output, no layer is opened
      // and the object is drawn plainly below.
      if (x1 > x0 && y1 > y0) {
        tr_js_glow_begin();
        drawBody(obj, m, a);
        tr_js_glow_end(x0, y0, x1, y1, rx, ry, passes, int(g.color & 0xffffff), g.alpha * a,
                       g.strength, g.inner);
        return;
      }
    }
  }
  drawBody(obj, m, a);
}

void WebCanvas::drawBody(DisplayObject& obj, const Affine& m, double a) {
  if (auto* pic = dynamic_cast<Picture*>(&obj)) {
    if (pic->width <= 0 || pic->height <= 0 || pic->source.empty()) return;
    auto [pw, ph] = pixelSize(m, pic->width, pic->height);
    if (pw > kMaxRaster || ph > kMaxRaster) {
      // Both sides shrink by the same factor, so 8192 x 2048 is rastered at 4096 x 1024. The
      // matrix and the stage size are passed unchanged, so only the raster gets coarser.
      double k = double(kMaxRaster) / std::max(pw, ph);
      pw = std::max(1, int(pw * k));
      ph = std::max(1, int(ph * k));
    }
    tr_js_picture(pictureId(pic->source), pw, ph, pic->width, pic->height, m.a, m.b, m.c, m.d, m.tx,
                  m.ty, a);
  } else if (auto* t = dynamic_cast<TextField*>(&obj)) {
    if (t->text.empty() || t->width <= 0 || t->height <= 0 || t->size <= 0) return;
    auto [pw, ph] = pixelSize(m, t->width, t->height);
    // Unlike a picture, a text too large to raster is left out altogether.
    if (pw > kMaxRaster || ph > kMaxRaster) return;
    tr_js_text(t->text.c_str(), t->font.c_str(), t->size, int(t->color & 0xffffff), t->bold,
               int(t->align), t->width, t->height, pw, ph, m.a, m.b, m.c, m.d, m.tx, m.ty, a);
  } else if (auto* c = obj.asContainer()) {
    bool clipped = false;
    if (c->clipRect) {
      // The clip is an upright pixel box, so for a turned container it is the box around the
      // turned rectangle and lets more through.
      Rect r = transformRect(m, *c->clipRect);
      // Edges round outwards to keep partly covered pixels; the small offsets stop an edge a hair
      // past a whole pixel from taking in one more.
      tr_js_clip(int(std::floor(r.x + 1e-6)), int(std::floor(r.y + 1e-6)),
                 int(std::ceil(r.x + r.w - 1e-6)), int(std::ceil(r.y + r.h - 1e-6)));
      clipped = true;
    }
    auto kids = c->children();
    for (auto& k : kids) drawObject(*k, m, a);
    // Closed only after the last child, so clips of nested containers end in the reverse order of
    // their opening.
    if (clipped) tr_js_unclip();
  }
}

}  // namespace tr
