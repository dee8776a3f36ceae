#include "platform/sdl/stage_renderer.hpp"

#include <SDL.h>
#include <cairo.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>

#include "platform/clip.hpp"
#include "platform/library.hpp"
#include "platform/sdl/rsvg_loader.hpp"
#include "platform/sdl/svg_draw.hpp"

namespace tr {

namespace fs = std::filesystem;

Letterbox Letterbox::fit(int outW, int outH) {
  Letterbox b;
  b.outW = outW;
  b.outH = outH;
  if (outW <= 0 || outH <= 0) return b;
  b.scale = std::min(outW / Stage::kWidth, outH / Stage::kHeight);
  // Whole-pixel offsets keep pictures on the pixel grid.
  b.x = std::floor((outW - Stage::kWidth * b.scale) / 2 + 1e-6);
  b.y = std::floor((outH - Stage::kHeight * b.scale) / 2 + 1e-6);
  return b;
}

namespace {

// --- SVG documents, parsed once per process --------------------------------------------

struct SvgDoc {
  std::shared_ptr<const svg::Drawing> own;  // drawn here (see svg_draw.hpp)
  RsvgHandle* handle = nullptr;             // else by the SVG library
  bool hasViewBox = false;                  // (the library's document:)
  double width = 0, height = 0;             // intrinsic size when it has no viewBox
  uint64_t used = 0;                        // when it was last asked for
  bool parsed() const { return own || handle; }
  void release() {
    own.reset();
    if (handle) rsvgApi()->unref(handle);
    handle = nullptr;
  }
};

std::map<std::string, SvgDoc>& svgDocs() {
  static std::map<std::string, SvgDoc> docs;
  return docs;
}

// A parsed document holds the whole drawing in memory, many times its file: once its
// picture is a texture only the few asked for last are kept (the next size of a picture
// just zoomed, one just pushed out of the cache).
constexpr size_t kDocsKept = 8;

void forgetOldDocuments() {
  auto& docs = svgDocs();
  size_t parsed = 0;
  for (auto& [k, d] : docs) parsed += d.parsed();
  while (parsed >= kDocsKept) {  // room for the one about to be parsed
    auto oldest = docs.end();
    for (auto it = docs.begin(); it != docs.end(); ++it)
      if (it->second.parsed() && (oldest == docs.end() || it->second.used < oldest->second.used))
        oldest = it;
    oldest->second.release();
    docs.erase(oldest);  // parsed again if it is ever drawn again
    --parsed;
  }
}

// Says once per file what is wrong with it.
void reportOnce(const std::string& file, std::string what) {
  static std::set<std::string> told;
  // Parser messages come with line breaks of their own: keep it to one line.
  std::replace(what.begin(), what.end(), '\n', ' ');
  if (told.insert(file).second)
    std::cerr << "twentyrooms: picture " << file << ": " << what << "\n";
}

// Parses one SVG file into doc; false (and why) when it cannot be used.
bool openSvg(const std::string& file, SvgDoc& doc, std::string& why) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    why = "file not found (" + file + "); it is not drawn";
    return false;
  }
  // Our own art is drawn here; only a file of another kind needs the library.
  svg::Parsed own = svg::parseFile(file);
  if (!own.error.empty()) {
    why = "not a readable SVG (" + own.error + "); it is not drawn";
    return false;
  }
  if (own.drawing) {
    doc.own = std::move(own.drawing);  // (it fits itself to the box: svg::draw)
    return true;
  }
  const RsvgApi* svg = rsvgApi(&why);
  if (!svg) {
    why += " (it uses " + own.unsupported + "); it is not drawn";
    return false;
  }
  GError* err = nullptr;
  RsvgHandle* h = svg->newFromFile(file.c_str(), &err);
  if (!h) {
    why = std::string("not a readable SVG (") + (err ? err->message : "unknown error") +
          "); it is not drawn";
    if (err) svg->freeError(err);
    return false;
  }
  gboolean hasW = false, hasH = false, hasVb = false;
  RsvgLength lw, lh;
  RsvgRectangle vb;
  svg->intrinsicDimensions(h, &hasW, &lw, &hasH, &lh, &hasVb, &vb);
  doc.hasViewBox = hasVb;
  if (!hasVb) {
    double w = 0, hgt = 0;
    if (svg->intrinsicSizeInPixels(h, &w, &hgt) && w > 0 && hgt > 0) {
      doc.width = w;
      doc.height = hgt;
    }
  }
  doc.handle = h;
  return true;
}

const SvgDoc* svgDoc(const fs::path& path, const std::string& label) {
  static uint64_t asked = 0;
  auto& docs = svgDocs();
  std::string key = path.string();
  if (auto it = docs.find(key); it != docs.end()) {
    it->second.used = ++asked;
    return it->second.parsed() ? &it->second : nullptr;
  }
  forgetOldDocuments();
  SvgDoc& doc = docs[key];
  doc.used = ++asked;
  std::string why;
  if (!openSvg(key, doc, why)) {
    reportOnce(label, why);
    return nullptr;
  }
  return &doc;
}

// Forgets the parsed documents below a folder (its pictures have left the screen).
void forgetSvgDocuments(const std::string& folder) {
  auto& docs = svgDocs();
  for (auto it = docs.lower_bound(folder); it != docs.end() && it->first.rfind(folder, 0) == 0;) {
    it->second.release();
    it = docs.erase(it);
  }
}

// Cairo keeps premultiplied alpha; SDL's blend mode wants it straight.
void unpremultiply(uint32_t* px, int w, int h, int stridePx) {
  for (int y = 0; y < h; ++y) {
    uint32_t* row = px + size_t(y) * size_t(stridePx);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      if (a == 0 || a == 255) continue;
      uint32_t r = (((p >> 16) & 0xff) * 255 + a / 2) / a;
      uint32_t g = (((p >> 8) & 0xff) * 255 + a / 2) / a;
      uint32_t b = ((p & 0xff) * 255 + a / 2) / a;
      row[x] = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
    }
  }
}

// Readies a rasterised surface for upload (any thread).
void finishSurface(cairo_surface_t* s) {
  cairo_surface_flush(s);
  unpremultiply(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)),
                cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
                cairo_image_surface_get_stride(s) / 4);
}

// The texels a uniform picture keeps: a few, so that every renderer stretches them cleanly.
constexpr int kUniformSide = 16;
constexpr int kCoreSide = 64;  // an opaque core smaller than this is not looked for

using Scan = PictureScan;

// What w x h pixels (ARGB, or ABGR: only alpha counts) hold.
Scan scanPixels(const unsigned char* data, int w, int h, int stride) {
  uint32_t first = *reinterpret_cast<const uint32_t*>(data), all = 0xffffffffu;
  Scan sc;
  sc.same = true;
  int minX = w, maxX = -1, minY = h, maxY = -1;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    int rowMin = w, rowMax = -1;
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      all &= p;
      sc.same = sc.same && p == first;
      if (p >> 24) {
        rowMin = std::min(rowMin, x);
        rowMax = x;
      }
    }
    if (rowMax >= 0) {
      minX = std::min(minX, rowMin);
      maxX = std::max(maxX, rowMax);
      minY = std::min(minY, y);
      maxY = y;
    }
  }
  sc.opaque = (all >> 24) == 0xff;
  sc.same = sc.same && w >= kUniformSide && h >= kUniformSide;
  if (!sc.same && !sc.opaque && w >= kCoreSide && h >= kCoreSide) {
    // The opaque run through the middle row, grown up and down while whole rows of it are
    // opaque: a rounded panel gives all of it but its corners' rows.
    auto opaqueAt = [&](int x, int y) {
      return (reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x] >> 24) ==
             0xff;
    };
    int yc = h / 2, a = w / 2, b = w / 2;
    if (opaqueAt(a, yc)) {
      while (a > 0 && opaqueAt(a - 1, yc)) --a;
      while (b + 1 < w && opaqueAt(b + 1, yc)) ++b;
      auto rowOpaque = [&](int y) {
        for (int x = a; x <= b; ++x)
          if (!opaqueAt(x, y)) return false;
        return true;
      };
      int c = yc, d = yc;
      while (c > 0 && rowOpaque(c - 1)) --c;
      while (d + 1 < h && rowOpaque(d + 1)) ++d;
      if (b - a + 1 >= kCoreSide && d - c + 1 >= kCoreSide) {
        sc.cx0 = a;
        sc.cy0 = c;
        sc.cx1 = b + 1;
        sc.cy1 = d + 1;
      }
    }
  }
  if (sc.same || sc.opaque) {
    sc.x1 = w;
    sc.y1 = h;
  } else if (maxX >= 0) {
    sc.x0 = std::max(0, minX - 1);
    sc.y0 = std::max(0, minY - 1);
    sc.x1 = std::min(w, maxX + 2);
    sc.y1 = std::min(h, maxY + 2);
  }
  return sc;
}

Scan scan(cairo_surface_t* s) {
  return scanPixels(cairo_image_surface_get_data(s), cairo_image_surface_get_width(s),
                    cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s));
}

// The texture a finished and scanned surface goes into, its texels not yet given (game
// thread); null when nothing of it shows. The texels are cairo's (ARGB), or with
// SDL_PIXELFORMAT_ABGR8888 in the byte order GL keeps, which software GL takes as they are.
SDL_Texture* newTexture(SDL_Renderer* r, const Scan& sc,
                        uint32_t format = SDL_PIXELFORMAT_ARGB8888) {
  if (sc.empty()) return nullptr;
  int w = sc.same ? kUniformSide : sc.x1 - sc.x0, h = sc.same ? kUniformSide : sc.y1 - sc.y0;
  SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Equal texels stretch exactly with the linear filter too (clamped at the edges), and one
  // filter for every texture is one kind of drawing fewer for the driver to set up.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Rows [row, row + n) of the texture from the scanned pixels.
void uploadPixels(SDL_Texture* t, const unsigned char* data, int stride, const Scan& sc, int row,
                  int n) {
  auto* px = data + size_t(sc.y0 + row) * size_t(stride) + size_t(sc.x0) * 4;
  int w = sc.same ? kUniformSide : sc.x1 - sc.x0;
  SDL_Rect rows{0, row, w, n};
  SDL_UpdateTexture(t, &rows, px, stride);
}

// Rows [row, row + n) of the texture from the surface.
void uploadRows(SDL_Texture* t, cairo_surface_t* s, const Scan& sc, int row, int n) {
  uploadPixels(t, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s), sc, row, n);
}

int textureRows(const Scan& sc) {
  return sc.same ? kUniformSide : sc.y1 - sc.y0;
}

// A finished and scanned surface as a texture, at once (game thread).
SDL_Texture* uploadScanned(SDL_Renderer* r, cairo_surface_t* s, const Scan& sc) {
  SDL_Texture* t = newTexture(r, sc);
  if (t) uploadRows(t, s, sc, 0, textureRows(sc));
  return t;
}

// A finished surface as a texture (game thread), with what the scan found.
SDL_Texture* uploadSurface(SDL_Renderer* r, cairo_surface_t* s, Scan& sc) {
  sc = scan(s);
  return uploadScanned(r, s, sc);
}

cairo_surface_t* rasteriseSvg(const SvgDoc& doc, int pw, int ph, std::string& error) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(s);
  if (doc.own) {
    svg::draw(*doc.own, cr, pw, ph);
    if (cairo_status_t st = cairo_status(cr); st != CAIRO_STATUS_SUCCESS)
      error = cairo_status_to_string(st);
    cairo_destroy(cr);
    return s;
  }
  RsvgRectangle viewport{0, 0, double(pw), double(ph)};
  if (!doc.hasViewBox && doc.width > 0 && doc.height > 0) {
    // No viewBox: stretch the drawing's own size to the box, as the editor placed it.
    cairo_scale(cr, pw / doc.width, ph / doc.height);
    viewport = {0, 0, doc.width, doc.height};
  }
  GError* err = nullptr;
  const RsvgApi* svg = rsvgApi();  // loaded: the document was parsed with it
  if (!svg->renderDocument(doc.handle, cr, &viewport, &err)) {
    error = err ? err->message : "cannot be drawn";
    if (err) svg->freeError(err);
  }
  cairo_destroy(cr);
  return s;
}

std::string fontFamily(const std::string& font) {
  if (font.empty() || font == "sans" || font == "_sans") return "DejaVu Sans";
  if (font == "serif" || font == "_serif") return "DejaVu Serif";
  if (font == "mono" || font == "_typewriter") return "DejaVu Sans Mono";
  return font;
}

// Splits on line breaks and wraps at spaces to fit maxWidth.
std::vector<std::string> layoutLines(cairo_t* cr, const std::string& text, double maxWidth) {
  std::vector<std::string> lines;
  auto width = [&](const std::string& s) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, s.c_str(), &te);
    return te.x_advance;
  };
  std::string para;
  std::istringstream in(text);
  while (std::getline(in, para)) {
    if (!para.empty() && para.back() == '\r') para.pop_back();
    std::string line;
    size_t i = 0;
    bool any = false;
    while (i <= para.size()) {
      size_t sp = para.find(' ', i);
      if (sp == std::string::npos) sp = para.size();
      std::string word = para.substr(i, sp - i);
      std::string tryLine = any ? line + " " + word : word;
      if (any && width(tryLine) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = tryLine;
      }
      any = true;
      i = sp + 1;
    }
    lines.push_back(line);
  }
  return lines;
}

cairo_surface_t* rasteriseText(const TextField& t, int pw, int ph) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, pw / t.width, ph / t.height);
  cairo_rectangle(cr, 0, 0, t.width, t.height);
  cairo_clip(cr);
  std::string family = fontFamily(t.font);
  cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         t.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, t.size);
  svg::setWordsLook(cr);
  cairo_set_source_rgb(cr, ((t.color >> 16) & 0xff) / 255.0, ((t.color >> 8) & 0xff) / 255.0,
                       (t.color & 0xff) / 255.0);
  constexpr double kGutter = 2;  // the editor's text boxes keep 2 px free on each side
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double y = kGutter + fe.ascent;
  for (auto& line : layoutLines(cr, t.text, t.width - 2 * kGutter)) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, line.c_str(), &te);
    double x = kGutter;
    if (t.align == TextAlign::Center) x = (t.width - te.x_advance) / 2;
    if (t.align == TextAlign::Right) x = t.width - kGutter - te.x_advance;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, line.c_str());
    y += fe.height;
    if (y - fe.ascent > t.height) break;
  }
  cairo_destroy(cr);
  return s;
}

Rect transformRect(const Affine& m, Rect r) {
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

// Pixel size of a w x h box under m (lengths of the transformed edges).
std::pair<int, int> pixelSize(const Affine& m, double w, double h) {
  double pw = std::hypot(m.a, m.b) * w, ph = std::hypot(m.c, m.d) * h;
  return {std::max(1, int(std::lround(pw))), std::max(1, int(std::lround(ph)))};
}

// The raster size of a picture box under m, capped at what the device can hold (a huge zoom
// is far too large to be seen whole anyway).
std::pair<int, int> rasterSize(const Affine& m, double w, double h, int maxTexture) {
  auto [pw, ph] = pixelSize(m, w, h);
  if (pw > maxTexture || ph > maxTexture) {
    double k = double(maxTexture) / std::max(pw, ph);
    pw = std::max(1, int(pw * k));
    ph = std::max(1, int(ph * k));
  }
  return {pw, ph};
}

// A stretched picture (a shade, a rim) is made once at this size and scaled to every box:
// enough texels for a smooth rim on the largest control, few enough to cost little.
constexpr int kStretchedRaster = 256;

// The pixel size a picture is rasterised at, drawn w x h under m.
std::pair<int, int> pictureRaster(bool stretched, const Affine& m, double w, double h,
                                  int maxTexture) {
  if (stretched) {
    int side = std::min(kStretchedRaster, maxTexture);
    return {side, side};
  }
  return rasterSize(m, w, h, maxTexture);
}

std::string pictureKey(const std::string& source, int pw, int ph) {
  return "P|" + source + "|" + std::to_string(pw) + "x" + std::to_string(ph);
}

// The folder a picture belongs to: the first step of its path, "" at the top.
std::string folderOf(const std::string& source) {
  size_t slash = source.find('/');
  return slash == std::string::npos ? "" : source.substr(0, slash);
}

}  // namespace

// What of box is left to see over the part that cover hides, as one box: cover takes it off
// where it spans the box from one side (else the box stays whole, which is only more work).
StageRenderer::ClipBox StageRenderer::uncovered(ClipBox box, const ClipBox& cover) {
  if (box.empty() || cover.x1 <= box.x0 || cover.x0 >= box.x1 || cover.y1 <= box.y0 ||
      cover.y0 >= box.y1)
    return box;
  bool spansH = cover.x0 <= box.x0 && cover.x1 >= box.x1;
  bool spansV = cover.y0 <= box.y0 && cover.y1 >= box.y1;
  if (spansH && spansV) return {box.x0, box.y0, box.x0, box.y0};
  if (spansV) {
    if (cover.x0 <= box.x0)
      box.x0 = cover.x1;
    else if (cover.x1 >= box.x1)
      box.x1 = cover.x0;
  } else if (spansH) {
    if (cover.y0 <= box.y0)
      box.y0 = cover.y1;
    else if (cover.y1 >= box.y1)
      box.y1 = cover.y0;
  }
  return box;
}

namespace {

bool axisAligned(const Affine& m) {
  return std::fabs(m.b) < 1e-9 && std::fabs(m.c) < 1e-9 && m.a > 0 && m.d > 0;
}

}  // namespace

StageRenderer::ClipBox StageRenderer::uncoveredPart(int order, ClipBox box) const {
  for (auto it = opaqueAbove_.rbegin(); it != opaqueAbove_.rend() && it->first > order; ++it)
    box = uncovered(box, it->second);
  return box;
}

StageRenderer::ClipBox StageRenderer::boxOf(const Affine& m, double w, double h) const {
  ClipBox b;
  if (axisAligned(m)) {
    // As drawTexture places it: whole pixels from the rounded origin.
    auto [pw, ph] = pixelSize(m, w, h);
    b.x0 = int(std::lround(m.tx));
    b.y0 = int(std::lround(m.ty));
    b.x1 = b.x0 + pw;
    b.y1 = b.y0 + ph;
  } else {
    Rect r = transformRect(m, {0, 0, w, h});
    b = {int(std::floor(r.x)) - 1, int(std::floor(r.y)) - 1, int(std::ceil(r.x + r.w)) + 1,
         int(std::ceil(r.y + r.h)) + 1};
  }
  const ClipBox& c = clips_.back();
  return {std::max(b.x0, c.x0), std::max(b.y0, c.y0), std::min(b.x1, c.x1), std::min(b.y1, c.y1)};
}

bool StageRenderer::hidden(int order, ClipBox box) const {
  return box.empty() || uncoveredPart(order, box).empty();
}

namespace {

// Separable box blur of an alpha map, `passes` times (close to a Gaussian from 2 on).
void boxBlur(std::vector<float>& a, int w, int h, int rx, int ry, int passes) {
  std::vector<float> tmp(a.size());
  std::vector<double> sums(size_t(std::max(0, w)));
  for (int p = 0; p < passes; ++p) {
    // Along each row: a running sum over the window.
    for (int y = 0; y < h; ++y) {
      const float* src = &a[size_t(y) * w];
      float* dst = &tmp[size_t(y) * w];
      if (rx <= 0) {
        std::copy(src, src + w, dst);
        continue;
      }
      double sum = 0;
      float inv = 1.0f / float(2 * rx + 1);
      for (int i = 0; i <= rx && i < w; ++i) sum += src[i];
      for (int i = 0; i < w; ++i) {
        dst[i] = float(sum) * inv;
        int add = i + rx + 1, sub = i - rx;
        if (add < w) sum += src[add];
        if (sub >= 0) sum -= src[sub];
      }
    }
    // Down each column, all columns at once row by row (the same sums, in the same order,
    // as column by column, but over memory in the order it lies).
    if (ry <= 0) {
      a = tmp;
      continue;
    }
    float inv = 1.0f / float(2 * ry + 1);
    std::fill(sums.begin(), sums.end(), 0.0);
    for (int i = 0; i <= ry && i < h; ++i) {
      const float* row = &tmp[size_t(i) * w];
      for (int x = 0; x < w; ++x) sums[x] += row[x];
    }
    for (int y = 0; y < h; ++y) {
      float* dst = &a[size_t(y) * w];
      for (int x = 0; x < w; ++x) dst[x] = float(sums[x]) * inv;
      int add = y + ry + 1, sub = y - ry;
      if (add < h) {
        const float* row = &tmp[size_t(add) * w];
        for (int x = 0; x < w; ++x) sums[x] += row[x];
      }
      if (sub >= 0) {
        const float* row = &tmp[size_t(sub) * w];
        for (int x = 0; x < w; ++x) sums[x] -= row[x];
      }
    }
  }
}

}  // namespace

void keepLargeBuffersApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

void clearSvgDocuments() {
  for (auto& [k, d] : svgDocs()) d.release();
  svgDocs().clear();
}

StageRenderer::StageRenderer(SDL_Renderer* renderer) : r_(renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r_, &info) == 0) {
    if (info.max_texture_width > 0)
      maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    // SDL's own blending rounds apart for textures of another byte order than the screen's.
    software_ = info.name && std::strcmp(info.name, "software") == 0;
  }
}

StageRenderer::~StageRenderer() {
  for (auto& d : firstFrame_) cairo_surface_destroy(d.surface);
  stopWorker();
  clearCache();
  if (glowTarget_) SDL_DestroyTexture(glowTarget_);
}

void StageRenderer::clearCache() {
  for (auto& [k, e] : cache_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  cache_.clear();
  for (auto& [k, g] : glows_) SDL_DestroyTexture(g.texture);
  glows_.clear();
  lru_.clear();
  stats_.cachedBytes = 0;
}

// --- the first frame's pictures, kept from one start to the next ---------------------

namespace {

constexpr const char* kPictureMagic = "twentyrooms picture 2";
// After the size: a picture of one colour keeps a single pixel.
constexpr const char* kUniformMark = " uniform";

std::string storeName(const std::string& key) {
  std::ostringstream name;
  name << std::hex << std::hash<std::string>{}(key) << ".px";
  return name.str();
}

// What identifies the drawing a stored picture was made from.
std::string svgStamp(const std::string& svg) {
  std::error_code ec;
  auto size = fs::file_size(svg, ec);
  if (ec) return "";
  auto when = fs::last_write_time(svg, ec);
  if (ec) return "";
  return std::to_string(size) + " " + std::to_string(when.time_since_epoch().count());
}

// ARGB to ABGR and back.
void swapRedBlue(std::vector<uint32_t>& texels) {
  for (uint32_t& t : texels) t = (t & 0xff00ff00u) | ((t >> 16) & 0xffu) | ((t & 0xffu) << 16);
}

}  // namespace

StoredPictures readPictureStore(const fs::path& dir) {
  StoredPictures read;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    if (it->path().extension() != ".px") continue;  // a .part a start left unfinished
    std::ifstream in(it->path(), std::ios::binary);
    // A stale or damaged file is simply drawn anew (and replaced once the frame is up).
    std::string magic, size;
    StoredPicture p;
    std::getline(in, magic);
    std::getline(in, p.key);
    std::getline(in, p.stamp);
    std::getline(in, size);
    if (!in || magic != kPictureMagic || p.stamp.empty() ||
        std::sscanf(size.c_str(), "%dx%d", &p.w, &p.h) != 2 || p.w <= 0 || p.h <= 0 ||
        p.w > 16384 || p.h > 16384)
      continue;
    std::string plain = std::to_string(p.w) + "x" + std::to_string(p.h);
    p.uniform = size == plain + kUniformMark;
    if (size != plain && !p.uniform) continue;
    size_t count = p.uniform ? 1 : size_t(p.w) * size_t(p.h);
    auto at = in.tellg();
    auto bytes = fs::file_size(it->path(), ec);
    if (ec || at < 0 || bytes - uintmax_t(at) != count * 4) continue;
    // As many texels as the texture of a uniform picture keeps.
    int tw = p.uniform ? kUniformSide : p.w, th = p.uniform ? kUniformSide : p.h;
    p.texels.resize(size_t(tw) * size_t(th));
    in.read(reinterpret_cast<char*>(p.texels.data()), std::streamsize(count * 4));
    if (!in) continue;
    if (p.uniform) std::fill(p.texels.begin(), p.texels.end(), p.texels[0]);
    p.scan = scanPixels(reinterpret_cast<const unsigned char*>(p.texels.data()), tw, th, tw * 4);
    // In the byte order GL keeps (red first): software GL takes them up as they are, where
    // cairo's order costs it a pass over every texel on the game thread.
    swapRedBlue(p.texels);
    read[it->path().filename().string()] = std::move(p);
  }
  return read;
}

void StageRenderer::setPictureStore(const fs::path& dir, StoredPictures read) {
  pictureStore_ = dir;
  stored_ = std::move(read);
}

SDL_Texture* StageRenderer::readStored(const std::string& key, const fs::path& svg, int w, int h,
                                       Scan& sc) {
  std::string name = storeName(key);
  auto it = stored_.find(name);
  if (it == stored_.end()) return nullptr;
  StoredPicture& p = it->second;
  if (p.key != key || p.w != w || p.h != h || p.stamp != svgStamp(svg.string())) return nullptr;
  sc = p.scan;
  if (software_) swapRedBlue(p.texels);  // back to the screen's order
  SDL_Texture* tex =
      newTexture(r_, sc, software_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888);
  int stride = (p.uniform ? kUniformSide : w) * 4;
  if (tex)
    uploadPixels(tex, reinterpret_cast<const unsigned char*>(p.texels.data()), stride, sc, 0,
                 textureRows(sc));
  stored_.erase(it);  // up: its pixels are not needed again
  if (tex) {
    firstFiles_.insert(name);
    ++stats_.readBack;
  }
  return tex;
}

void StageRenderer::storeFirstFrame() {
  if (pictureStore_.empty()) return;
  fs::path dir = pictureStore_;
  pictureStore_.clear();  // once per start
  stored_.clear();
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string trouble;
  for (auto& d : firstFrame_) {
    std::string name = storeName(d.key);
    int w = cairo_image_surface_get_width(d.surface), h = cairo_image_surface_get_height(d.surface);
    int stride = cairo_image_surface_get_stride(d.surface);
    const unsigned char* data = cairo_image_surface_get_data(d.surface);
    // Written aside and renamed: a start that reads it finds the whole file or none.
    fs::path part = dir / (name + ".part");
    bool uniform = scan(d.surface).same;
    {
      std::ofstream out(part, std::ios::binary | std::ios::trunc);
      out << kPictureMagic << "\n"
          << d.key << "\n"
          << svgStamp(d.svg) << "\n"
          << w << "x" << h << (uniform ? kUniformMark : "") << "\n";
      for (int y = 0; y < (uniform ? 1 : h); ++y)
        out.write(reinterpret_cast<const char*>(data + size_t(y) * size_t(stride)),
                  std::streamsize(uniform ? 1 : w) * 4);
      if (!out) trouble = "cannot write " + part.string();
    }
    if (trouble.empty()) fs::rename(part, dir / name, ec);
    if (ec && trouble.empty()) trouble = ec.message();
    if (trouble.empty()) firstFiles_.insert(name);
    cairo_surface_destroy(d.surface);
  }
  firstFrame_.clear();
  // What the first frame no longer shows (another window size, a changed intro) goes.
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string file = it->path().filename().string();
    if (!firstFiles_.count(file)) fs::remove(it->path(), ec);
  }
  firstFiles_.clear();
  if (!trouble.empty())
    std::cerr << "twentyrooms: start-up pictures are not kept (" << trouble
              << "); the next start draws them again\n";
}

// --- look-ahead --------------------------------------------------------------------------

namespace {

// The pictures a clip class shows on a frame (its clips on their first frame), with the
// transform each is drawn under, the way the library would place them.
// A child clip named inner shows the frame labelled innerLabel instead.
void framePictures(const Library& lib, const ClipDef& def, int frame, const Affine& m, int depth,
                   const std::function<void(const ChildDef&, const Affine&)>& fn,
                   const std::string& inner = "", const std::string& innerLabel = "") {
  for (const ChildDef& cd : def.children) {
    if (!cd.visible || !cd.activeOn(frame, def.frames)) continue;
    if (cd.kind != ChildKind::Picture && cd.kind != ChildKind::Clip) continue;
    Picture placed;  // a stand-in, never on stage: only its transform is wanted
    applyChildDef(placed, cd);
    applyKeys(placed, cd, frame);
    if (placed.alpha <= 0.002) continue;
    Affine cm = m * placed.localTransform();
    if (cd.kind == ChildKind::Picture) {
      fn(cd, cm);
    } else if (const ClipDef* sub = lib.find(cd.ref); sub && depth < 8) {
      int subFrame = 1;
      if (!inner.empty() && cd.name == inner) {
        auto at = sub->labels.find(innerLabel);
        if (at != sub->labels.end()) subFrame = at->second;
      }
      framePictures(lib, *sub, subFrame, cm, depth + 1, fn);
    }
  }
}

// Visible objects in display order.
void visibleObjects(DisplayObject& obj, const std::function<void(DisplayObject&)>& fn) {
  if (!obj.visible) return;
  fn(obj);
  if (auto* c = obj.asContainer()) {
    auto kids = c->children();
    for (auto& k : kids) visibleObjects(*k, fn);
  }
}

}  // namespace

void StageRenderer::lookAhead(Stage& stage) {
  if (box_.outW <= 0 || box_.outH <= 0) return;  // nothing drawn yet: no scale known
  size_t budget = cacheBudget();
  // Half of what the frame in sight leaves: the other half keeps the views seen last, for
  // the way back (more pushes them out and costs more than it saves).
  size_t room = (budget > frameBytes_ ? budget - frameBytes_ : 0) / 2, planned = 0;
  Affine view;
  view.a = view.d = box_.scale;
  view.tx = box_.x;
  view.ty = box_.y;
  std::vector<Job> jobs;
  std::set<std::pair<const Clip*, int>> targets;
  std::set<std::string> seen, aheadFolders;
  bool full = false;
  // A picture or text wanted ahead, counted against the room: what is ready or on its way
  // counts too, and is kept from the next uploads' evictions.
  enum class Plan { Skip, Ready, Make };
  auto plan = [&](const std::string& key, int pw, int ph) {
    if (!seen.insert(key).second) return Plan::Skip;
    auto cached = cache_.find(key);
    size_t bytes = cached != cache_.end() ? cached->second.bytes : size_t(pw) * size_t(ph) * 4;
    if (planned + bytes > room) {
      full = true;
      return Plan::Skip;
    }
    planned += bytes;
    if (cached == cache_.end()) return Plan::Make;
    lru_.splice(lru_.begin(), lru_, cached->second.lru);
    return Plan::Ready;
  };
  auto want = [&](const ChildDef& cd, const Affine& pm) {
    if (full || cd.ref.empty() || cd.w <= 0 || cd.h <= 0) return;
    auto [pw, ph] = rasterSize(pm, cd.w, cd.h, maxTexture_);
    std::string key = pictureKey(cd.ref, pw, ph);
    Plan p = plan(key, pw, ph);
    if (p == Plan::Skip) return;
    if (!folderOf(cd.ref).empty()) aheadFolders.insert(folderOf(cd.ref));
    if (p == Plan::Make)
      jobs.push_back(
          {key, (root_ / cd.ref).string(), cd.ref, folderOf(cd.ref), pw, ph, false, nullptr});
  };
  // A picture a view or a clip's next frame would place off the stage (an advert cover
  // waiting below it) is not worth making ahead.
  auto wantInSight = [&](const ChildDef& cd, const Affine& pm) {
    Rect r = transformRect(pm, {0, 0, cd.w, cd.h});
    if (r.x >= stageBox_.x1 || r.y >= stageBox_.y1 || r.x + r.w <= stageBox_.x0 ||
        r.y + r.h <= stageBox_.y0)
      return;
    want(cd, pm);
  };
  // Screens the game hints at come first: the next level once the exit door is open, where the
  // back button leads.
  for (auto& [slot, hint] : stage.viewHints()) {
    auto clip = hint.clip.lock();
    if (!clip || !clip->def() || !clip->library() || clip->stage() != &stage) continue;
    int frame = clip->frameOf(hint.label);
    if (frame <= 0 || !targets.insert({clip.get(), frame}).second) continue;
    if (frame == clip->currentFrame() && hint.inner.empty()) continue;
    framePictures(*clip->library(), *clip->def(), frame, view * clip->globalTransform(), 0,
                  wantInSight, hint.inner, hint.innerLabel);
  }
  // Pictures and texts the game will put up by itself, at the stage's scale.
  auto wantText = [&](const TextField& t, const Affine& m) {
    if (full || t.text.empty() || t.width <= 0 || t.height <= 0 || t.size <= 0) return;
    auto [pw, ph] = pixelSize(m, t.width, t.height);
    if (pw > maxTexture_ || ph > maxTexture_) return;
    std::string key = textKey(t, pw, ph);
    if (plan(key, pw, ph) == Plan::Make) jobs.push_back(textJob(t, key, pw, ph, false));
  };
  for (auto& [slot, texts] : stage.textHints())
    for (auto& t : texts)
      if (t) wantText(*t, view * stage.localTransform());
  for (auto& [slot, pictures] : stage.pictureHints())
    for (auto& p : pictures) {
      ChildDef cd;
      cd.ref = p.source;
      cd.w = p.w;
      cd.h = p.h;
      if (p.stretched) {
        // Asked for at its one raster size, whatever the box.
        Affine one;
        one.a = double(kStretchedRaster) / p.w;
        one.d = double(kStretchedRaster) / p.h;
        want(cd, one);
      } else {
        want(cd, view * stage.localTransform());
      }
    }
  auto frameOfClip = [&](Clip& clip, int frame) {
    if (frame == clip.currentFrame() || !targets.insert({&clip, frame}).second) return;
    framePictures(*clip.library(), *clip.def(), frame, view * clip.globalTransform(), 0,
                  wantInSight);
  };
  std::vector<Clip*> shown;  // clips in sight that have more to show
  visibleObjects(stage, [&](DisplayObject& obj) {
    if (Clip* c = obj.asClip();
        c && c->def() && c->library() && c->totalFrames() > 1 && c->def()->labels.empty())
      shown.push_back(c);
    if (full || obj.name.empty()) return;
    // A hotspot is named after the view it opens: a frame label of a clip above it.
    for (Container* up = obj.parent(); up; up = up->parent()) {
      Clip* clip = up->asClip();
      if (!clip || !clip->def() || !clip->library()) continue;
      if (int frame = clip->frameOf(obj.name); frame > 0) {
        frameOfClip(*clip, frame);
        return;
      }
    }
  });
  // Then what the things in sight turn into: the frames after the one each unlabelled clip
  // shows (a drawer that opens, a dial's next digit, a door swinging), nearest first.
  constexpr int kFramesAhead = 6;
  for (int step = 1; step <= kFramesAhead && !full; ++step)
    for (Clip* c : shown) {
      int n = c->totalFrames();
      if (step >= n) continue;
      frameOfClip(*c, (c->currentFrame() - 1 + step) % n + 1);
    }
  // The folders of what is wanted stay while frames show none of them (the scene of the
  // next level while the escape card stands).
  aheadFolders_ = std::move(aheadFolders);
  std::lock_guard<std::mutex> lock(mutex_);
  // What was queued ahead for views out of reach now goes; what a frame waits for stays.
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (!it->urgent && !seen.count(it->key)) {
      inFlight_.erase(it->key);
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& j : jobs)
    if (!inFlight_.count(j.key)) request(std::move(j));
}

void StageRenderer::request(Job job) {
  inFlight_.insert(job.key);
  if (job.urgent) {
    urgent_.insert(job.key);
    // After the other urgent ones, ahead of the look-ahead.
    auto at = std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return !j.urgent; });
    jobs_.insert(at, std::move(job));
  } else {
    jobs_.push_back(std::move(job));
  }
  startWorkers();
  wake_.notify_all();  // (prefetchWait waits on it too)
}

void StageRenderer::askNow(Job job) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (urgent_.count(job.key)) return;
  auto queued =
      std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.key == job.key; });
  if (queued != jobs_.end()) {
    jobs_.erase(queued);  // asked ahead: now first in line
  } else if (inFlight_.count(job.key)) {
    urgent_.insert(job.key);  // being made, or made and not yet taken
    return;
  }
  request(std::move(job));
}

int StageRenderer::workerCount() {
  // A few: a new level's pictures come at once, and the game and the GL driver need cores too.
  unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(int(cores / 4), 1, 3);
}

void StageRenderer::startWorkers() {
  if (!workers_.empty()) return;
  for (int i = 0; i < workerCount(); ++i) workers_.emplace_back([this] { workerLoop(); });
}

namespace {
// Pictures made ahead can wait a little; the frame cannot. On software GL the driver's own
// threads draw each frame, and a worker that holds their core makes that frame long.
void lowerPriority() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  constexpr int kWorkerNice = 10;
  setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), kWorkerNice);
#else
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
#endif
}
}  // namespace

void StageRenderer::workerLoop() {
  lowerPriority();
  FontCacheTrim fonts;  // this thread's
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    ++busy_;
    lock.unlock();
    // A document of its own: parsed documents are not shared between threads.
    Done done;
    done.key = job.key;
    done.source = job.source;
    done.folder = job.folder;
    SvgDoc doc;
    if (job.text) {
      cairo_surface_t* s = rasteriseText(*job.text, job.w, job.h);
      finishSurface(s);
      done.scan = scan(s);
      done.surface = s;
    } else if (openSvg(job.file, doc, done.error)) {
      std::string err;
      cairo_surface_t* s = rasteriseSvg(doc, job.w, job.h, err);
      doc.release();
      fonts.afterRaster();
      if (!err.empty()) {
        cairo_surface_destroy(s);
        done.error = "cannot be drawn (" + err + ")";
      } else {
        finishSurface(s);
        done.scan = scan(s);
        done.surface = s;
      }
    }
    lock.lock();
    --busy_;
    done.urgent = urgent_.count(done.key) > 0;
    done_.push_back(std::move(done));
    auto notice = notice_;
    wake_.notify_all();
    lock.unlock();
    if (notice) notice();
    lock.lock();
  }
}

void StageRenderer::stopWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
  workers_.clear();
  for (auto& d : done_)
    if (d.surface) cairo_surface_destroy(d.surface);
  done_.clear();
  if (partial_) {
    SDL_DestroyTexture(partial_->texture);
    cairo_surface_destroy(partial_->done.surface);
    partial_.reset();
  }
}

bool StageRenderer::continueUpload(std::chrono::steady_clock::time_point start, double budgetMs) {
  Partial& p = *partial_;
  int rows = textureRows(p.done.scan);
  // Stripes of about a quarter of a million texels: a large picture goes over a few passes.
  int width = std::max(1, p.done.scan.x1 - p.done.scan.x0);
  int stripe = std::max(16, (1 << 18) / width);
  while (p.row < rows) {
    int n = std::min(stripe, rows - p.row);
    uploadRows(p.texture, p.done.surface, p.done.scan, p.row, n);
    p.row += n;
    double spent =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (p.row < rows && spent >= budgetMs) return false;
  }
  Done& d = p.done;
  Entry* e = store(d.key, p.texture, cairo_image_surface_get_width(d.surface),
                   cairo_image_surface_get_height(d.surface), d.folder, &d.scan);
  ++stats_.prefetched;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (urgent_.count(d.key)) {
      ++stats_.madeOnDemand;
      e->wanted = draws_;  // the waiting screen wants it (kept as what it has got so far)
    }
    inFlight_.erase(d.key);
    urgent_.erase(d.key);
  }
  cairo_surface_destroy(d.surface);
  partial_.reset();
  return true;
}

double StageRenderer::frameRoomMs() const {
  return std::max(0.0, kFrameMs - kFrameMarginMs - frameCostMs_);
}

double StageRenderer::creationRoomMs() const {
  return std::max(0.0, kFrameMs - kFrameMarginMs - framePeakMs_);
}

double StageRenderer::frameUploadMs() const {
  constexpr double kLeastMs = 0.5;
  return std::clamp(frameRoomMs(), kLeastMs, kUploadBudgetMs);
}

bool StageRenderer::uploadForFrame(bool drawing) {
  // The frame put off by the last pass's uploads has this pass to itself.
  if (drawing && putOff_) {
    putOff_ = false;
    uploadSpentMs_ = 0;
    tookWaitedFor_ = false;
    return false;
  }
  drawing_ = drawing;
  double frame = frameUploadMs();
  bool any = takePrefetched(waitingFor_ > 0 ? kWaitingUploadMs : frame, frame);
  // Uploads that leave no room for a frame like the last ones put it off to the next pass
  // (a waiting screen's own pictures: more than a little of them).
  putOff_ = drawing && uploadSpentMs_ > kFrameMarginMs &&
            uploadSpentMs_ + frameCostMs_ > kFrameMs - kFrameMarginMs;
  // What is left of the pass lets go of the folders no longer shown (a little at least; all
  // of it on a still screen).
  // (A tap may come at any moment: even then a pass stays short.)
  letGoOfLeavingFolders(stillPass() ? kUploadBudgetMs : std::max(0.3, frame - uploadSpentMs_));
  drawing_ = false;
  return any;
}

bool StageRenderer::roomToDraw() const {
  // What the screen waited for puts it off, once: the next pass has nothing of it left.
  // (What the new screen costs is not known yet: the last frames were of another one.) So do
  // uploads that left no room for a frame (see uploadForFrame).
  return !putOff_ && (waitingFor_ == 0 || !tookWaitedFor_ || uploadSpentMs_ <= kFrameMarginMs);
}

bool StageRenderer::stillPass() const {
  return !drawing_ && sincePresentMs() >= kStillMs;
}

double StageRenderer::sincePresentMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lastPresent_)
      .count();
}

double StageRenderer::uploadDueInMs() const {
  bool none = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    none = done_.empty() && !partial_;
  }
  // Folders to let go of are let go of at the latest once the screen stands still.
  double still = std::max(0.0, kStillMs - sincePresentMs());
  if (none) return leaving_.empty() ? 1e9 : still;
  if (partial_ || !heldBack_) return 0;
  return still;
}

void StageRenderer::present() {
  SDL_RenderPresent(r_);
  lastPresent_ = std::chrono::steady_clock::now();
  // (The first frame, drawn whole, says nothing of the frames after it.) A heavy frame is
  // expected again for a few frames after it: the frames of a fade or a card are alike.
  if (stats_.frames > 1) {
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart_)
            .count();
    frameCostMs_ = std::max(ms, frameCostMs_ * 0.75);
    framePeakMs_ = std::max(ms, framePeakMs_ * 0.97);
  }
}

SDL_Texture* StageRenderer::textureFor(const PictureScan& sc, double roomMs, bool& later) {
  later = false;
  if (sc.empty()) return nullptr;
  int w = sc.same ? kUniformSide : sc.x1 - sc.x0, h = sc.same ? kUniformSide : sc.y1 - sc.y0;
  double texels = double(w) * double(h);
  if (texels >= kReuseTexels && stats_.cachedBytes + size_t(texels) * 4 > cacheBudget()) {
    // The oldest entries, as far as the next eviction would go: one of the same size gives
    // its texture (its texels are all given anew).
    // (The small ones, which go last, are passed over.)
    int looked = 0;
    for (auto it = lru_.rbegin(); it != lru_.rend() && looked < 16; ++it) {
      auto e = cache_.find(*it);
      if (e == cache_.end() || e->second.bytes < kSmallBytes || keptForWaiting(e->second)) continue;
      if (e->second.lastFrame == frame_) break;
      ++looked;
      // (One read back at the start may keep its texels in another byte order.)
      Uint32 format = 0;
      int tw = 0, th = 0;
      if (!e->second.texture || SDL_QueryTexture(e->second.texture, &format, nullptr, &tw, &th) ||
          format != SDL_PIXELFORMAT_ARGB8888 || tw != w || th != h)
        continue;
      SDL_Texture* t = e->second.texture;
      e->second.texture = nullptr;
      drop(e);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(t, 255);
      ++stats_.texturesReused;
      return t;
    }
  }
  if (texels * createMsPerMpx_ / 1e6 > roomMs) {
    later = true;
    return nullptr;
  }
  auto start = std::chrono::steady_clock::now();
  SDL_Texture* t = newTexture(r_, sc);
  if (t && texels >= kReuseTexels) {
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    createMsPerMpx_ = std::max(ms / (texels / 1e6), createMsPerMpx_ * 0.95);
  }
  return t;
}

bool StageRenderer::takePrefetched(double budgetMs, double aheadMs) {
  auto start = std::chrono::steady_clock::now();
  auto spentMs = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  aheadMs = std::min(aheadMs, budgetMs);
  tookWaitedFor_ = heldBack_ = false;
  // On a still screen a large texture may take longer to make than a moving one leaves: it
  // is made at once.
  bool still = stillPass();
  bool any = false;
  // The picture begun in an earlier pass comes first.
  if (partial_) {
    bool waitedFor = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      waitedFor = urgent_.count(partial_->done.key) > 0;
    }
    double within = waitedFor ? budgetMs : aheadMs;
    tookWaitedFor_ = waitedFor;
    if (!continueUpload(start, within)) {
      uploadSpentMs_ = spentMs();
      return false;
    }
    any = true;
    if (spentMs() >= within) {
      evict();
      uploadSpentMs_ = spentMs();
      return true;
    }
  }
  std::vector<Done> done;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done.swap(done_);
    for (auto& d : done) d.urgent = urgent_.count(d.key) > 0;
  }
  // What a waiting frame needs first.
  std::stable_partition(done.begin(), done.end(), [](const Done& d) { return d.urgent; });
  size_t taken = 0;
  bool begun = false;  // a picture is on its way up, to go on next pass
  for (auto& d : done) {
    double within = d.urgent ? budgetMs : aheadMs;
    if ((any || taken > 0) && spentMs() >= within) break;
    SDL_Texture* tex = nullptr;
    if (!cache_.count(d.key) && d.surface) {
      bool later = false;
      // (Making a texture is one step that cannot be split: it may have what the frame
      // leaves, not only the budget of the rows that follow.)
      double room = d.urgent || still ? 1e9 : std::max(within, creationRoomMs()) - spentMs();
      tex = textureFor(d.scan, room, later);
      if (later) {
        heldBack_ = true;  // it and the rest wait for a pass with room
        break;
      }
    }
    ++taken;
    tookWaitedFor_ = tookWaitedFor_ || d.urgent;
    if (!cache_.count(d.key)) {
      if (d.surface) {
        if (tex) {
          partial_ = Partial{std::move(d), tex, 0};
          d.surface = nullptr;
          if (!continueUpload(start, within)) {
            begun = true;
            break;
          }
          any = true;
          continue;
        }
        // Without a texture: nothing of it shows, or the renderer is out of room; either
        // way it is drawn as nothing rather than asked for again and again.
        store(d.key, nullptr, cairo_image_surface_get_width(d.surface),
              cairo_image_surface_get_height(d.surface), d.folder, &d.scan);
        ++stats_.prefetched;
        if (d.urgent) ++stats_.madeOnDemand;
        any = true;
      } else if (d.urgent) {
        // A frame waits for it: remembered as nothing to draw, and said once what is wrong.
        // (Ahead of time a broken picture is left to the frame that shows it.)
        reportOnce(d.source, d.error);
        int w = 0, h = 0;
        std::sscanf(d.key.c_str() + d.key.rfind('|') + 1, "%dx%d", &w, &h);
        store(d.key, nullptr, w, h, d.folder);
        any = true;
      }
    }
    if (d.surface) cairo_surface_destroy(d.surface);
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // (The one begun stays in flight until its last rows are up.)
    for (size_t i = 0; i < taken - (begun ? 1 : 0); ++i) {
      if (partial_ && done[i].key == partial_->done.key) continue;
      inFlight_.erase(done[i].key);
      urgent_.erase(done[i].key);
    }
    // The rest waits for the next frame's turn, ahead of what finished meanwhile.
    done_.insert(done_.begin(), std::make_move_iterator(done.begin() + long(taken)),
                 std::make_move_iterator(done.end()));
  }
  if (any) evict();
  uploadSpentMs_ = spentMs();
  return any;
}

bool StageRenderer::readyToUpload() const {
  return uploadDueInMs() == 0;
}

size_t StageRenderer::prefetchPending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.size() + size_t(busy_) + done_.size() + (partial_ ? 1 : 0);
}

void StageRenderer::setPrefetchNotice(std::function<void()> notice) {
  std::lock_guard<std::mutex> lock(mutex_);
  notice_ = std::move(notice);
}

void StageRenderer::prefetchWait(Stage& stage, double ms) {
  lookAhead(stage);
  {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_for(lock, std::chrono::duration<double, std::milli>(ms),
                   [this] { return jobs_.empty() && busy_ == 0; });
  }
  takePrefetched();
}

Letterbox StageRenderer::currentLetterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  return Letterbox::fit(w, h);
}

StageRenderer::Entry* StageRenderer::lookup(const std::string& key) {
  auto it = cache_.find(key);
  if (it == cache_.end()) return nullptr;
  Entry& e = it->second;
  touch(e);
  lru_.splice(lru_.begin(), lru_, e.lru);
  ++stats_.cacheHits;
  return &e;
}

void StageRenderer::touch(Entry& e) {
  if (e.lastFrame == frame_) return;
  e.lastFrame = frame_;
  frameBytes_ += e.bytes;
}

StageRenderer::Entry* StageRenderer::store(const std::string& key, SDL_Texture* tex, int w, int h,
                                           std::string folder, const PictureScan* sc) {
  Entry e;
  e.texture = tex;
  e.w = w;
  e.h = h;
  e.dw = w;
  e.dh = h;
  if (sc) {
    e.opaque = sc->opaque;
    e.uniform = sc->same;
    e.cx0 = sc->cx0;
    e.cy0 = sc->cy0;
    e.cx1 = sc->cx1;
    e.cy1 = sc->cy1;
    if (!sc->same) {  // a uniform one is stretched over all of it
      e.ox = sc->x0;
      e.oy = sc->y0;
      e.dw = sc->x1 - sc->x0;
      e.dh = sc->y1 - sc->y0;
    }
  }
  int tw = 0, th = 0;  // a uniform picture keeps one texel, whatever size it shows at
  if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  e.bytes = size_t(tw) * size_t(th) * 4;
  e.folder = std::move(folder);
  lru_.push_front(key);
  e.lru = lru_.begin();
  stats_.cachedBytes += e.bytes;
  return &(cache_[key] = e);
}

void StageRenderer::drop(std::unordered_map<std::string, Entry>::iterator it) {
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  stats_.cachedBytes -= it->second.bytes;
  lru_.erase(it->second.lru);
  cache_.erase(it);
}

size_t StageRenderer::cacheBudget() const {
  if (budget_ > 0) return budget_;
  size_t screen = size_t(std::max(0, box_.outW)) * size_t(std::max(0, box_.outH)) * 4;
  return std::max(kMinBudget, screen * kScreensCached);
}

void StageRenderer::evict() {
  // Drop the least recently used textures that the frame just drawn did not need. Small
  // ones (a lock's digit, a button, a mark) go after the large ones (the views), as long as
  // they take at most a quarter of the budget: they cost little room, and each is a screen
  // that would wait for it when it comes back.
  size_t budget = cacheBudget();
  if (stats_.cachedBytes <= budget) return;
  size_t small = 0;
  for (auto& [key, e] : cache_)
    if (e.bytes < kSmallBytes) small += e.bytes;
  for (bool smallToo : {small > budget / 4, true})
    for (auto it = lru_.end(); stats_.cachedBytes > budget && it != lru_.begin();) {
      auto e = cache_.find(*--it);
      bool keep = e->second.lastFrame == frame_ || keptForWaiting(e->second) ||
                  (!smallToo && e->second.bytes < kSmallBytes);
      if (keep) continue;
      it = std::next(it);  // (drop erases the element it stood on)
      drop(e);
    }
}

void StageRenderer::releaseUnshownFolders() {
  // A frame that drew no picture (a blank moment between screens) says nothing.
  if (shownFolders_.empty()) return;
  // A folder shown again stays after all.
  for (auto it = leaving_.begin(); it != leaving_.end();)
    it = shownFolders_.count(*it) || aheadFolders_.count(*it) ? leaving_.erase(it) : std::next(it);
  for (auto& [key, e] : cache_)
    if (!e.folder.empty() && !shownFolders_.count(e.folder) && !aheadFolders_.count(e.folder) &&
        leaving_.insert(e.folder).second)
      ++stats_.releasedFolders;
}

void StageRenderer::letGoOfLeavingFolders(double budgetMs) {
  if (leaving_.empty()) return;
  // A scene's worth of textures goes over a few passes: letting go of each costs the
  // driver its pages, and a frame that did all at once would be long.
  auto start = std::chrono::steady_clock::now();
  auto spentMs = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  bool dropped = false;
  for (auto it = cache_.begin(); it != cache_.end();) {
    auto next = std::next(it);
    if (leaving_.count(it->second.folder)) {
      drop(it);
      dropped = true;
      if (spentMs() >= budgetMs) return;
    }
    it = next;
  }
  // The rest, of a cost not known ahead, in a pass of its own on a still screen (or at once
  // without a window).
  if (defer_ && (dropped || !stillPass())) return;
  for (auto& f : leaving_) forgetSvgDocuments((root_ / f).string() + "/");
  leaving_.clear();
  fonts_.now();
  // A scene's worth of pictures and documents was just freed: hand it back to the system
  // now, or the heap keeps it and the game's footprint only grows from scene to scene. (On
  // the game thread: from a worker it gives back less, what this thread freed last being
  // kept for it.)
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void StageRenderer::applyClip() {
  const ClipBox& c = clips_.back();
  SDL_Rect rc{c.x0, c.y0, std::max(0, c.x1 - c.x0), std::max(0, c.y1 - c.y0)};
  SDL_RenderSetClipRect(r_, &rc);
}

void StageRenderer::pushClip(ClipBox box) {
  if (!clips_.empty()) {
    const ClipBox& t = clips_.back();
    box = {std::max(box.x0, t.x0), std::max(box.y0, t.y0), std::min(box.x1, t.x1),
           std::min(box.y1, t.y1)};
  }
  clips_.push_back(box);
  if (!checking_) applyClip();
}

void StageRenderer::popClip() {
  clips_.pop_back();
  if (!clips_.empty() && !checking_) applyClip();
}

bool StageRenderer::draw(Stage& stage, const fs::path& assetRoot) {
  drawStart_ = std::chrono::steady_clock::now();
  ++draws_;
  root_ = assetRoot;
  box_ = currentLetterbox();
  ClipBox stageBox{int(box_.x), int(box_.y), int(std::lround(box_.x + Stage::kWidth * box_.scale)),
                   int(std::lround(box_.y + Stage::kHeight * box_.scale))};
  // The view maps stage coordinates to the letterboxed output; the stage's own transform
  // comes on top like any container's.
  Affine view;
  view.a = view.d = box_.scale;
  view.tx = box_.x;
  view.ty = box_.y;
  waitingFor_ = 0;
  // The first frame, and the first at a new output size (the window's old content would
  // not fit it), are drawn whole at once.
  bool sameSize = box_.outW == shownW_ && box_.outH == shownH_;
  askMissing_ = defer_ && stats_.frames > 0 && sameSize;
  // A pass over the tree first: what is not there goes to the workers at once, and the last
  // opaque picture that covers the whole stage is found: nothing under it need be drawn.
  checking_ = true;
  glowsToMake_.clear();
  stageBox_ = stageBox;
  order_ = cover_ = 0;
  opaqueAbove_.clear();
  clips_.clear();
  clips_.push_back(stageBox);
  missing_.clear();
  glowing_ = 0;
  drawObject(stage, view, 1.0);
  clips_.clear();
  checking_ = false;
  // Only now is it known what the opaque pictures hide: what nothing of shows is not asked
  // for (nor drawn, nor kept).
  for (auto& m : missing_) {
    if (!m.underGlow && hidden(m.order, m.box)) continue;
    ++waitingFor_;
    askNow(std::move(m.job));
  }
  missing_.clear();
  if (waitingFor_ > 0) {
    ++stats_.deferredFrames;
    return false;
  }
  for (auto& job : glowsToMake_)
    if (job.order >= cover_ && !glows_.count(job.key)) makeGlow(job);
  glowsToMake_.clear();
  order_ = 0;
  ++frame_;
  ++stats_.frames;
  shownW_ = box_.outW;
  shownH_ = box_.outH;
  frameBytes_ = 0;
  shownFolders_.clear();
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  // Where the stage fills the output (a 16:9 window) there are no bars: one clear does it.
  bool bars =
      stageBox.x0 > 0 || stageBox.y0 > 0 || stageBox.x1 < box_.outW || stageBox.y1 < box_.outH;
  uint32_t clear = bars ? kBarColor : kStageColor;
  SDL_SetRenderDrawColor(r_, (clear >> 16) & 0xff, (clear >> 8) & 0xff, clear & 0xff, 255);
  SDL_RenderClear(r_);
  SDL_Rect sr{stageBox.x0, stageBox.y0, stageBox.x1 - stageBox.x0, stageBox.y1 - stageBox.y0};
  SDL_SetRenderDrawColor(r_, (kStageColor >> 16) & 0xff, (kStageColor >> 8) & 0xff,
                         kStageColor & 0xff, 255);
  if (cover_ == 0 && bars) SDL_RenderFillRect(r_, &sr);
  if (cover_ > 0) ++stats_.coveredFrames;
  clips_.clear();
  pushClip(stageBox);
  drawObject(stage, view, 1.0);
  clips_.clear();
  SDL_RenderSetClipRect(r_, nullptr);
  releaseUnshownFolders();
  // (A window lets go of them over its next passes, see uploadForFrame.)
  if (!defer_) letGoOfLeavingFolders(1e9);
  evict();
  // A glow no longer shown goes.
  for (auto it = glows_.begin(); it != glows_.end();) {
    if (it->second.frame == frame_) {
      ++it;
    } else {
      SDL_DestroyTexture(it->second.texture);
      it = glows_.erase(it);
    }
  }
  return true;
}

void StageRenderer::drawObject(DisplayObject& obj, const Affine& parent, double alpha) {
  if (!obj.visible) return;
  double a = alpha * std::clamp(obj.alpha, 0.0, 1.0);
  if (a <= 0.002) return;
  Affine m = parent * obj.localTransform();
  // (The glow's pass draws the object's own pictures, which the check sees anyway.)
  bool glow = obj.glow && !inGlowPass_ && obj.glow->alpha > 0 && obj.glow->strength > 0;
  if (glow && !obj.glow->inner) drawGlow(obj, m, a, false);
  // (A glow shows around its object even where the object itself is hidden.)
  glowing_ += glow;

  if (auto* pic = dynamic_cast<Picture*>(&obj)) {
    drawPicture(*pic, m, a);
  } else if (auto* text = dynamic_cast<TextField*>(&obj)) {
    drawText(*text, m, a);
  } else if (auto* c = obj.asContainer()) {
    bool clipped = false;
    if (c->clipRect) {
      Rect r = transformRect(m, *c->clipRect);
      ClipBox b{int(std::floor(r.x + 1e-6)), int(std::floor(r.y + 1e-6)),
                int(std::ceil(r.x + r.w - 1e-6)), int(std::ceil(r.y + r.h - 1e-6))};
      pushClip(b);
      clipped = true;
    }
    if (!clips_.back().empty()) {
      auto kids = c->children();  // a copy: drawing never changes the tree, but be safe
      for (auto& k : kids) drawObject(*k, m, a);
    }
    if (clipped) popClip();
  }

  glowing_ -= glow;
  if (glow && obj.glow->inner) drawGlow(obj, m, a, true);
}

void StageRenderer::drawTexture(const Entry& e, double w, double h, const Affine& m, double alpha,
                                bool scaled) {
  SDL_Texture* tex = e.texture;
  Uint8 a8 = Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (axisAligned(m) && !scaled) {
    // Whole pixels, one texel per pixel: exactly as rasterised. What hides all behind it
    // is copied without blending, which gives the same pixels for less.
    SDL_Rect dst{int(std::lround(m.tx)) + e.ox, int(std::lround(m.ty)) + e.oy, e.dw, e.dh};
    // Only what shows: inside the clip, and not under an opaque picture drawn later.
    ClipBox seen{dst.x, dst.y, dst.x + dst.w, dst.y + dst.h};
    const ClipBox& c = clips_.back();
    seen = {std::max(seen.x0, c.x0), std::max(seen.y0, c.y0), std::min(seen.x1, c.x1),
            std::min(seen.y1, c.y1)};
    if (!inGlowPass_) seen = uncoveredPart(order_, seen);
    if (seen.empty()) return;
    SDL_SetTextureAlphaMod(tex, a8);
    // (Not on the first frame, which waits for every kind of drawing it uses to be set up
    // by the driver: blending opaque texels gives the same pixels with one kind fewer.)
    bool copy = e.opaque && a8 == 255 && frame_ > 1;
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // One texel per pixel: sampled nearest, the same pixels for a good part less of software
    // GL's time. (A uniform texture is stretched; the first frame and a glow's layer keep the
    // one kind of filtering that they compile.)
    SDL_SetTextureScaleMode(
        tex, frame_ > 1 && !e.uniform && !inGlowPass_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    auto drawPart = [&](const ClipBox& b) {
      if (b.empty()) return;
      SDL_Rect src{b.x0 - dst.x, b.y0 - dst.y, b.x1 - b.x0, b.y1 - b.y0};
      SDL_Rect part{b.x0, b.y0, src.w, src.h};
      ++stats_.draws;
      if (!(e.opaque && a8 == 255)) stats_.blendedPixels += uint64_t(src.w) * uint64_t(src.h);
      // A uniform texture's texels are all the same: any of them stretched is exact.
      SDL_RenderCopy(r_, tex, e.uniform ? nullptr : &src, &part);
    };
    // Blended over a large opaque picture drawn later inside it (a dim under a panel): the
    // part under it is left out, the rest goes as up to four bands around it.
    ClipBox in{0, 0, 0, 0};
    if (!inGlowPass_ && !copy)
      for (auto it = opaqueAbove_.rbegin(); it != opaqueAbove_.rend() && it->first > order_; ++it) {
        ClipBox i{std::max(seen.x0, it->second.x0), std::max(seen.y0, it->second.y0),
                  std::min(seen.x1, it->second.x1), std::min(seen.y1, it->second.y1)};
        if (!i.empty() &&
            int64_t(i.x1 - i.x0) * (i.y1 - i.y0) > int64_t(in.x1 - in.x0) * (in.y1 - in.y0))
          in = i;
      }
    if (in.empty() || int64_t(in.x1 - in.x0) * (in.y1 - in.y0) * 8 <
                          int64_t(seen.x1 - seen.x0) * (seen.y1 - seen.y0)) {
      drawPart(seen);
      return;
    }
    drawPart({seen.x0, seen.y0, seen.x1, in.y0});
    drawPart({seen.x0, in.y1, seen.x1, seen.y1});
    drawPart({seen.x0, in.y0, in.x0, in.y1});
    drawPart({in.x1, in.y0, seen.x1, in.y1});
    return;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  SDL_SetTextureAlphaMod(tex, 255);
  ++stats_.draws;
  stats_.blendedPixels += uint64_t(e.dw) * uint64_t(e.dh);
  // The part of the box the texture holds.
  double x0 = w * e.ox / e.w, y0 = h * e.oy / e.h;
  double x1 = w * (e.ox + e.dw) / e.w, y1 = h * (e.oy + e.dh) / e.h;
  Point p[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x0, y1}), m.apply({x1, y1})};
  SDL_Color col{255, 255, 255, a8};
  SDL_Vertex v[4] = {{{float(p[0].x), float(p[0].y)}, col, {0, 0}},
                     {{float(p[1].x), float(p[1].y)}, col, {1, 0}},
                     {{float(p[2].x), float(p[2].y)}, col, {0, 1}},
                     {{float(p[3].x), float(p[3].y)}, col, {1, 1}}};
  int idx[6] = {0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
}

void StageRenderer::drawPicture(Picture& pic, const Affine& m, double alpha) {
  if (pic.width <= 0 || pic.height <= 0 || pic.source.empty()) return;
  auto [pw, ph] = pictureRaster(pic.stretched, m, pic.width, pic.height, maxTexture_);
  std::string key = pictureKey(pic.source, pw, ph);
  std::string folder = folderOf(pic.source);
  if (!inGlowPass_) ++order_;
  // Wholly under opaque pictures drawn later: neither drawn nor kept for this frame.
  bool covered = !inGlowPass_ && (order_ < cover_ ||
                                  (!checking_ && hidden(order_, boxOf(m, pic.width, pic.height))));
  if (checking_) {
    auto cached = cache_.find(key);
    if (cached != cache_.end()) {
      Entry& e = cached->second;
      e.wanted = draws_;  // (its place in line is the frame's to change, if it shows)
      // Opaque, whole, on the pixel grid and over all the stage there is to see?
      const ClipBox& c = clips_.back();
      bool core = e.cx1 > e.cx0 && e.cy1 > e.cy0;
      if (!inGlowPass_ && !pic.stretched && e.texture && (e.opaque || core) &&
          std::lround(alpha * 255) == 255 && axisAligned(m)) {
        int x = int(std::lround(m.tx)), y = int(std::lround(m.ty));
        ClipBox at = e.opaque ? ClipBox{x + e.ox, y + e.oy, x + e.ox + e.dw, y + e.oy + e.dh}
                              : ClipBox{x + e.cx0, y + e.cy0, x + e.cx1, y + e.cy1};
        ClipBox hides{std::max(at.x0, c.x0), std::max(at.y0, c.y0), std::min(at.x1, c.x1),
                      std::min(at.y1, c.y1)};
        if (!hides.empty()) opaqueAbove_.push_back({order_, hides});
        if (hides.x0 <= stageBox_.x0 && hides.y0 <= stageBox_.y0 && hides.x1 >= stageBox_.x1 &&
            hides.y1 >= stageBox_.y1)
          cover_ = order_;
      }
      return;
    }
    if (!askMissing_) return;
    missing_.push_back(
        {order_,
         boxOf(m, pic.width, pic.height),
         glowing_ > 0,
         {key, (root_ / pic.source).string(), pic.source, folder, pw, ph, true, nullptr}});
    return;
  }
  if (!folder.empty()) shownFolders_.insert(folder);
  if (covered) return;
  Entry* e = lookup(key);
  if (!e) {
    SDL_Texture* tex = nullptr;
    Scan sc;
    bool first = frame_ == 1 && !pictureStore_.empty();
    if (first) tex = readStored(key, root_ / pic.source, pw, ph, sc);
    const SvgDoc* doc = tex ? nullptr : svgDoc(root_ / pic.source, pic.source);
    if (doc) {
      std::string err;
      cairo_surface_t* s = rasteriseSvg(*doc, pw, ph, err);
      fonts_.afterRaster();
      if (!err.empty()) {
        reportOnce(pic.source, "cannot be drawn (" + err + ")");
      } else {
        finishSurface(s);
        tex = uploadSurface(r_, s, sc);
      }
      if (first && tex)
        firstFrame_.push_back({key, (root_ / pic.source).string(), s});
      else
        cairo_surface_destroy(s);
      ++stats_.rasterised;
      stats_.lastRasterW = pw;
      stats_.lastRasterH = ph;
    }
    // A broken picture is remembered as nothing to draw, so it costs nothing next frame.
    e = store(key, tex, pw, ph, folder, &sc);
    touch(*e);
  }
  if (e->texture) drawTexture(*e, pic.width, pic.height, m, alpha, pic.stretched);
}

std::string StageRenderer::textKey(const TextField& t, int pw, int ph) {
  std::ostringstream k;
  k << "T|" << t.text << '|' << t.size << '|' << t.color << '|' << t.bold << '|' << int(t.align)
    << '|' << t.font << '|' << t.width << 'x' << t.height << '|' << pw << 'x' << ph;
  return k.str();
}

StageRenderer::Job StageRenderer::textJob(const TextField& t, std::string key, int pw, int ph,
                                          bool urgent) {
  auto copy = std::make_shared<TextField>();
  copy->text = t.text;
  copy->width = t.width;
  copy->height = t.height;
  copy->size = t.size;
  copy->color = t.color;
  copy->bold = t.bold;
  copy->align = t.align;
  copy->font = t.font;
  Job job{std::move(key), "", "text", "", pw, ph, urgent, nullptr};
  job.text = std::move(copy);
  return job;
}

void StageRenderer::drawText(TextField& t, const Affine& m, double alpha) {
  if (!inGlowPass_) ++order_;
  if (!checking_ && !inGlowPass_ &&
      (order_ < cover_ || hidden(order_, boxOf(m, t.width, t.height))))
    return;
  if (t.text.empty() || t.width <= 0 || t.height <= 0 || t.size <= 0) return;
  auto [pw, ph] = pixelSize(m, t.width, t.height);
  if (pw > maxTexture_ || ph > maxTexture_) return;
  std::string key = textKey(t, pw, ph);
  if (checking_) {
    // In a window, text is set by the workers too: a frame never waits on it.
    if (auto cached = cache_.find(key); cached != cache_.end()) {
      cached->second.wanted = draws_;  // (as a picture's: kept while the screen waits)
      return;
    }
    if (!askMissing_) return;
    missing_.push_back(
        {order_, boxOf(m, t.width, t.height), glowing_ > 0, textJob(t, key, pw, ph, true)});
    return;
  }
  Entry* e = lookup(key);
  if (!e) {
    cairo_surface_t* s = rasteriseText(t, pw, ph);
    finishSurface(s);
    Scan sc;
    SDL_Texture* tex = uploadSurface(r_, s, sc);
    cairo_surface_destroy(s);
    ++stats_.textsRendered;
    e = store(key, tex, pw, ph, "", &sc);
    touch(*e);
  }
  if (e->texture) drawTexture(*e, t.width, t.height, m, alpha);
}

namespace {

// Everything a glow's pass draws of obj, under m: the same text, the same glow.
void glowShape(DisplayObject& obj, const Affine& m, std::ostringstream& k) {
  k << std::setprecision(9) << '[' << m.a << ',' << m.b << ',' << m.c << ',' << m.d << ',' << m.tx
    << ',' << m.ty;
  if (auto* pic = dynamic_cast<const Picture*>(&obj)) {
    k << "|P" << pic->source << '|' << pic->width << 'x' << pic->height << pic->stretched;
  } else if (auto* t = dynamic_cast<const TextField*>(&obj)) {
    k << "|T" << t->text << '|' << t->size << '|' << t->color << '|' << t->bold << '|'
      << int(t->align) << '|' << t->font << '|' << t->width << 'x' << t->height;
  } else if (auto* c = obj.asContainer()) {
    if (c->clipRect)
      k << "|C" << c->clipRect->x << ',' << c->clipRect->y << ',' << c->clipRect->w << ','
        << c->clipRect->h;
    for (auto& kid : c->children()) {
      if (!kid->visible) continue;
      double a = std::clamp(kid->alpha, 0.0, 1.0);
      if (a <= 0.002) continue;
      k << "|a" << a;
      glowShape(*kid, m * kid->localTransform(), k);
    }
  }
  k << ']';
}

}  // namespace

SDL_Texture* StageRenderer::glowTarget(int w, int h) {
  if (glowTarget_ && w <= glowW_ && h <= glowH_) return glowTarget_;
  if (!SDL_RenderTargetSupported(r_)) return nullptr;
  // One layer for every glow, grown in steps: a GL driver keeps state for each size of
  // render target it has seen (tens of MiB on software GL for a few hundred sizes).
  constexpr int kStep = 128;
  int tw = std::min(maxTexture_, std::max(glowW_, (w + kStep - 1) / kStep * kStep));
  int th = std::min(maxTexture_, std::max(glowH_, (h + kStep - 1) / kStep * kStep));
  if (glowTarget_) SDL_DestroyTexture(glowTarget_);
  glowTarget_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
  glowW_ = glowTarget_ ? tw : 0;
  glowH_ = glowTarget_ ? th : 0;
  return glowTarget_;
}

void StageRenderer::drawGlow(DisplayObject& obj, const Affine& m, double alpha, bool inner) {
  ++order_;
  if (!checking_ && order_ < cover_) return;
  const Glow& g = *obj.glow;
  Rect local = obj.bounds();
  if (local.empty() || clips_.empty()) return;
  GlowJob job;
  job.obj = &obj;
  job.glow = g;
  job.alpha = alpha;
  job.inner = inner;
  job.order = order_;
  // Made for the object at whole pixels (less than half a pixel from where it is): a glow
  // that only moves, as a dragged item's, is the same layer at another place.
  Affine whole = m;
  whole.tx = std::round(m.tx);
  whole.ty = std::round(m.ty);
  Rect out = transformRect(whole, local);
  job.rx = std::max(1, int(std::lround(g.blurX * box_.scale / 2)));
  job.ry = std::max(1, int(std::lround(g.blurY * box_.scale / 2)));
  job.passes = std::clamp(g.quality, 1, 3);
  int mx = inner ? 0 : job.rx * job.passes + 1, my = inner ? 0 : job.ry * job.passes + 1;
  const ClipBox& clip = clips_.back();
  job.x0 = std::max(clip.x0, int(std::floor(out.x)) - mx);
  job.y0 = std::max(clip.y0, int(std::floor(out.y)) - my);
  int x1 = std::min(clip.x1, int(std::ceil(out.x + out.w)) + mx);
  int y1 = std::min(clip.y1, int(std::ceil(out.y + out.h)) + my);
  job.w = x1 - job.x0;
  job.h = y1 - job.y0;
  if (job.w <= 0 || job.h <= 0 || job.w > maxTexture_ || job.h > maxTexture_) return;
  Affine shift;
  shift.tx = -job.x0;
  shift.ty = -job.y0;
  job.sm = shift * whole;  // the layer's own coordinates
  // A glow that was shown last frame and has not changed is not made again: making it reads
  // pixels back from the renderer, which stalls it.
  std::ostringstream made;
  made << std::setprecision(9) << "G|" << g.color << '|' << g.alpha << '|' << g.blurX << '|'
       << g.blurY << '|' << g.strength << '|' << g.quality << '|' << inner << '|' << alpha << '|'
       << box_.scale << '|' << job.w << 'x' << job.h;
  glowShape(obj, job.sm, made);
  job.key = made.str();
  auto kept = glows_.find(job.key);
  if (checking_) {
    // Made before the frame's drawing begins: reading the layer back then waits for the
    // layer alone, not for everything the frame has drawn so far.
    if (kept == glows_.end()) glowsToMake_.push_back(std::move(job));
    return;
  }
  if (kept == glows_.end()) kept = makeGlow(job);
  if (kept == glows_.end()) return;
  kept->second.frame = frame_;
  SDL_Rect dst{job.x0, job.y0, job.w, job.h};
  SDL_RenderCopy(r_, kept->second.texture, nullptr, &dst);
}

std::unordered_map<std::string, StageRenderer::KeptGlow>::iterator StageRenderer::makeGlow(
    const GlowJob& job) {
  int w = job.w, h = job.h;
  SDL_Texture* target = glowTarget(w, h);
  if (!target) return glows_.end();
  ++stats_.glowPasses;

  // Draw the object's own shape alone into a transparent layer and read its alpha back.
  SDL_Texture* previous = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, target);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
  SDL_RenderClear(r_);
  auto savedClips = std::move(clips_);
  clips_.clear();
  pushClip({0, 0, w, h});
  inGlowPass_ = true;
  // Same as drawObject's body without the glow, at full opacity.
  DisplayObject& obj = *job.obj;
  if (auto* pic = dynamic_cast<Picture*>(&obj)) {
    drawPicture(*pic, job.sm, 1.0);
  } else if (auto* text = dynamic_cast<TextField*>(&obj)) {
    drawText(*text, job.sm, 1.0);
  } else if (auto* c = obj.asContainer()) {
    auto kids = c->children();
    for (auto& kid : kids) drawObject(*kid, job.sm, 1.0);
  }
  inGlowPass_ = false;
  std::vector<uint32_t> px(size_t(w) * size_t(h));
  SDL_Rect all{0, 0, w, h};
  int rc = SDL_RenderReadPixels(r_, &all, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
  SDL_SetRenderTarget(r_, previous);
  clips_ = std::move(savedClips);
  if (!clips_.empty()) applyClip();
  if (rc != 0) return glows_.end();

  const Glow& g = job.glow;
  std::vector<float> shape(px.size()), blurred(px.size());
  for (size_t i = 0; i < px.size(); ++i) shape[i] = float(px[i] >> 24) / 255.0f;
  blurred = shape;
  boxBlur(blurred, w, h, job.rx, job.ry, job.passes);
  double k = g.alpha * job.alpha;
  uint32_t rgb = g.color & 0xffffff;
  for (size_t i = 0; i < px.size(); ++i) {
    double v = job.inner ? shape[i] * std::clamp((1.0 - blurred[i]) * g.strength, 0.0, 1.0)
                         : std::clamp(blurred[i] * g.strength, 0.0, 1.0);
    px[i] = (uint32_t(v * k * 255 + 0.5) << 24) | rgb;  // (v * k is never below 0)
  }
  SDL_Texture* glowTex =
      SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!glowTex) return glows_.end();
  SDL_UpdateTexture(glowTex, nullptr, px.data(), w * 4);
  SDL_SetTextureBlendMode(glowTex, SDL_BLENDMODE_BLEND);
  auto [it, fresh] = glows_.insert_or_assign(job.key, KeptGlow{glowTex, frame_});
  return it;
}

}  // namespace tr
