// The pictures' own drawing against the SVG library: every picture the game ships is drawn
// without the library, and what it draws matches the library's pixels, shape for shape.
#include "platform/sdl/svg_draw.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/sdl/rsvg_loader.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

// Rows are packed with no gap between them, so pixel (x, y) is px[y * w + x] and px holds w * h
// entries; compare indexes it on that rule.
struct Raster {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // premultiplied ARGB, as cairo keeps it
};

// Takes the surface over: the pixels are copied out and the surface is destroyed, so the caller
// must not touch it afterwards.
Raster fromSurface(cairo_surface_t* s) {
  // Cairo may still hold back drawing; the flush has to come before the pixel memory is read
  // directly.
  cairo_surface_flush(s);
  Raster r;
  r.w = cairo_image_surface_get_width(s);
  r.h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < r.h; ++y) {
    // The stride is counted in bytes and is chosen by cairo, so each row is found by byte offset
    // and then exactly w pixels are taken, leaving out any padding.
    auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    r.px.insert(r.px.end(), row, row + r.w);
  }
  cairo_surface_destroy(s);
  return r;
}

// Draws on a fresh, fully transparent surface. The check of cairo's state is part of the helper,
// so a test that throws the raster away still gets it.
Raster ours(const svg::Drawing& d, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  svg::draw(d, cr, w, h);
  // A cairo context that has failed stays failed and ignores later calls, so one look after the
  // last shape catches trouble at any of them. It must come before the context is destroyed.
  EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
  cairo_destroy(cr);
  return fromSurface(s);
}

// The library's drawing of the same file, as the renderer called it before it drew its own.
Raster library(const std::string& file, int w, int h) {
  const RsvgApi* api = rsvgApi();
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // Without the library the result is a blank raster, which is why the tests that compare look for
  // rsvgApi() first and skip.
  if (!api) return fromSurface(s);
  GError* err = nullptr;
  RsvgHandle* doc = api->newFromFile(file.c_str(), &err);
  EXPECT_NE(doc, nullptr) << file;
  // The failure is already recorded above; a blank raster lets the caller carry on to its
  // comparison.
  if (!doc) return fromSurface(s);
  gboolean hasW = false, hasH = false, hasVb = false;
  RsvgLength lw, lh;
  RsvgRectangle vb;
  api->intrinsicDimensions(doc, &hasW, &lw, &hasH, &lh, &hasVb, &vb);
  cairo_t* cr = cairo_create(s);
  RsvgRectangle viewport{0, 0, double(w), double(h)};
  double iw = 0, ih = 0;
  // With a viewBox the library fits the picture into the viewport by itself. Without one, the
  // context is scaled so that the picture's own size fills the raster, and the viewport is given
  // in the picture's units. A 60x45 picture at 120x90 is scaled by 2 both ways; at 197x131 by
  // about 3.28 and 2.91, so it is stretched.
  if (!hasVb && api->intrinsicSizeInPixels(doc, &iw, &ih) && iw > 0 && ih > 0) {
    cairo_scale(cr, w / iw, h / ih);
    viewport = {0, 0, iw, ih};
  }
  api->renderDocument(doc, cr, &viewport, &err);
  cairo_destroy(cr);
  api->unref(doc);
  return fromSurface(s);
}

// How far apart two drawings are, as the eye sees it: a pixel of one matches when the other
// has a pixel of about its colour at most one pixel away (the two draw edges and glyphs at
// slightly different fractions of a pixel, which no one can see).
struct Difference {
  // Runs from 0 to 1; compare also gives 1 for rasters it cannot match up at all.
  double apart = 0;    // fraction of the pixels that match nothing near them
  // The first one met going row by row from the top, or -1, -1 when every pixel found a match.
  int x = -1, y = -1;  // one of them
};

// The gap is that of the worst single channel, alpha included, not a sum. For 0xff102030 and
// 0xff182058 the channel gaps are 0, 8, 0 and 40, so the answer is 40, which compare still
// accepts.
int channelGap(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8)
    worst = std::max(worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
  return worst;
}

// Counts the positions where either raster has a pixel with no likeness in the other. A position
// that fails both ways counts once.
Difference compare(const Raster& a, const Raster& b) {
  Difference d;
  // Differing sizes and empty rasters count as wholly apart. This also keeps the division at the
  // end away from zero.
  if (a.w != b.w || a.h != b.h || a.px.empty()) return {1, 0, 0};
  size_t apart = 0;
  // Looks for the pixel of p at (x, y) among the nine pixels of q centred on the same place.
  auto near = [&](const Raster& p, const Raster& q, int x, int y) {
    uint32_t c = p.px[size_t(y) * size_t(p.w) + size_t(x)];
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        int qx = x + dx, qy = y + dy;
        // Neighbours beyond the edge are passed over, so a corner pixel has four candidates
        // instead of nine.
        if (qx < 0 || qy < 0 || qx >= q.w || qy >= q.h) continue;
        if (channelGap(c, q.px[size_t(qy) * size_t(q.w) + size_t(qx)]) <= 40) return true;
      }
    return false;
  };
  // Both directions are needed. Take one red dot in a where b is plain white: the white of b finds
  // white beside the dot in a, so that direction sees nothing, while the red of a finds no red in
  // b and is counted.
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      if (!near(a, b, x, y) || !near(b, a, x, y)) {
        // The count is tested before it goes up, so the position is stored for the first mismatch
        // and not overwritten by later ones.
        if (apart++ == 0) {
          d.x = x;
          d.y = y;
        }
      }
  d.apart = double(apart) / double(a.px.size());
  return d;
}

TEST(SvgDraw, EveryShippedPictureIsDrawnWithoutTheLibraryAndLooksTheSame) {
  if (!rsvgApi()) GTEST_SKIP() << "no SVG library to compare with";
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(TR_SOURCE_ASSET_DIR))
    if (e.path().extension() == ".svg") files.push_back(e.path());
  // Directory order is not specified, and a file's scale below depends on its place in the list;
  // sorting gives the same file the same scale on each run as long as the set of files stays the
  // same.
  std::sort(files.begin(), files.end());
  // A wrong or nearly empty asset directory would otherwise pass with little or nothing compared.
  ASSERT_GT(files.size(), 100u);
  // Every one at a scale of its own, between what a small and a large window show.
  size_t i = 0;
  double worstApart = 0;
  std::string worstFile;
  for (auto& f : files) {
    svg::Parsed p = svg::parseFile(f.string());
    // A picture that parses but uses something the drawing code does not support has no drawing
    // either, so it stops the test here with the reason in unsupported.
    ASSERT_TRUE(p.drawing) << f << ": " << p.error << p.unsupported;
    svg::Size size = svg::sizeOf(*p.drawing);
    // Seven scales in steps of 0.15: the first file gets 0.6, the second 0.75, the seventh 1.5,
    // and the eighth starts again at 0.6.
    double scale = 0.6 + 0.9 * double(i++ % 7) / 6;
    // A size that is missing or not positive counts as 300. Width and height are limited
    // separately, so a very large picture may change its proportions; both drawings get the same w
    // and h, so they stay comparable.
    int w = std::clamp(int(std::lround((size.width > 0 ? size.width : 300) * scale)), 1, 1400);
    int h = std::clamp(int(std::lround((size.height > 0 ? size.height : 300) * scale)), 1, 1400);
    Raster a = ours(*p.drawing, w, h), b = library(f.string(), w, h);
    Difference d = compare(a, b);
    if (d.apart > worstApart) {
      worstApart = d.apart;
      worstFile = f.string();
    }
    // Words are set by another text engine than the library's: their glyphs may sit a pixel
    // apart. Shapes are drawn by the same rasteriser, and land where the library puts them:
    // in a picture with words, its shapes alone are held to that too.
    std::ifstream in(f);
    std::string text(std::istreambuf_iterator<char>(in), {});
    bool words = text.find("<text") != std::string::npos;
    // Up to 5% of the pixels may differ where there are words, but only 0.1% where there are none.
    EXPECT_LT(d.apart, words ? 0.05 : 0.001)
        << f << " at " << w << "x" << h << ", first at " << d.x << "," << d.y;
    if (words) {
      // Cuts out each text element whose content is plain characters. The pattern stops at the
      // first opening angle bracket, so an element with another tag inside it would stay.
      std::string shapes = std::regex_replace(text, std::regex("<text[^>]*>[^<]*</text>"), "");
      fs::path bare =
          fs::temp_directory_path() / ("tr_svg_shapes_" + std::to_string(::getpid()) + ".svg");
      // The unnamed stream is closed at the end of this statement, so the file is complete before
      // the library opens it below.
      std::ofstream(bare) << shapes;
      svg::Parsed q = svg::parse(shapes);
      ASSERT_TRUE(q.drawing) << f;
      // Uses the w and h of the full picture, so the shapes are compared at the same scale as
      // above.
      Difference e = compare(ours(*q.drawing, w, h), library(bare.string(), w, h));
      EXPECT_LT(e.apart, 0.001) << f << " without its words, at " << w << "x" << h << ", first at "
                                << e.x << "," << e.y;
      fs::remove(bare);
    }
  }
  // Shows how near the worst picture came to its limit, even when all pass. Pictures with words
  // compete here too, under their wider limit.
  std::cout << "most pixels apart: " << worstApart * 100 << "% in " << worstFile << "\n";
}

}  // namespace
}  // namespace tr

namespace tr {
namespace {

// Returns the path, and the caller removes the file. The process id keeps test processes running
// side by side apart; within one process the same name overwrites the earlier file.
std::string writeFixture(const std::string& name, const std::string& body) {
  fs::path p = fs::temp_directory_path() /
               ("tr_svg_draw_" + std::to_string(::getpid()) + "_" + name + ".svg");
  std::ofstream(p) << body;
  return p.string();
}

TEST(SvgDraw, WhatTheArtToolsCouldWriteLooksAsTheLibraryDrawsIt) {
  if (!rsvgApi()) GTEST_SKIP() << "no SVG library to compare with";
  // The opening tag is left unfinished on purpose: each case adds its own viewBox and closes it.
  // The last case writes a whole tag instead, since it must have no viewBox.
  const std::string head = "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='90' ";
  struct Case {
    const char* name;
    std::string svg;
  } cases[] = {
      {"arcs and relative paths",
       head + "viewBox='0 0 120 90'><path d='M10 80 a30 20 15 1 1 50 -40 L 70,20 l10-5 h20 v30 "
              "A15 15 0 0 0 110 80 z' fill='#3070c0' stroke='#202020' stroke-width='3'/></svg>"},
      {"curves that carry on smoothly",
       head + "viewBox='0 0 120 90'><path d='M5 45 Q 20 5 35 45 T 65 45 T 95 45 M5 70 C 20 50 30 "
              "90 45 70 S 70 50 85 70 s 20 20 30 0' fill='none' stroke='red' stroke-width='2'/>"
              "<path d='M10 10 20 10 20 20' stroke='blue' fill='none'/></svg>"},
      {"transforms",
       head +
           "viewBox='0 0 120 90'><g transform='translate(60 45) rotate(30) scale(1.5 0.8)'><rect "
           "x='-20' y='-15' width='40' height='30' rx='6' fill='#c04040'/></g><rect x='10' "
           "y='10' width='20' height='20' transform='skewX(20) rotate(10, 20, 20)' "
           "fill='rgb(40, 160, 90)'/><circle cx='100' cy='20' r='10' "
           "transform='matrix(1 0.2 0 1 0 0)' fill='navy'/></svg>"},
      {"fitting a viewBox of another shape",
       head + "viewBox='0 0 50 50' preserveAspectRatio='xMaxYMin meet'><circle cx='25' cy='25' "
              "r='24' fill='orange'/></svg>"},
      {"a viewBox stretched",
       head + "viewBox='0 0 50 50' preserveAspectRatio='none'><circle cx='25' cy='25' r='24' "
              "fill='green'/></svg>"},
      {"a viewBox sliced",
       head + "viewBox='0 0 50 50' preserveAspectRatio='xMidYMid slice'><rect x='5' y='5' "
              "width='40' height='40' fill='#808000'/></svg>"},
      {"nested viewports, clipped and not",
       head + "viewBox='0 0 120 90'><svg x='10' y='10' width='40' height='40' viewBox='0 0 10 "
              "10'><circle cx='5' cy='5' r='8' fill='purple'/></svg><svg x='60' y='10' "
              "width='40' height='40' viewBox='0 0 10 10' overflow='visible'><circle cx='5' "
              "cy='5' r='8' fill='teal'/></svg></svg>"},
      {"gradients",
       head + "viewBox='0 0 120 90'><defs><linearGradient id='a' x1='0' y1='0' x2='1' y2='1'>"
              "<stop offset='0' stop-color='#ff0000'/><stop offset='60%' stop-color='#0000ff' "
              "stop-opacity='0.5'/></linearGradient><radialGradient id='b' cx='0.5' cy='0.5' "
              "r='0.5' fx='0.3' fy='0.3'><stop offset='0' style='stop-color:#ffffff'/><stop "
              "offset='1' stop-color='#203040'/></radialGradient><linearGradient id='c' "
              "gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='20' y2='0' "
              "spreadMethod='reflect'><stop offset='0' stop-color='#000'/><stop offset='1' "
              "stop-color='#fc0'/></linearGradient></defs><rect x='5' y='5' width='50' "
              "height='35' fill='url(#a)'/><ellipse cx='90' cy='25' rx='25' ry='18' "
              "fill='url(#b)'/><rect x='5' y='50' width='110' height='30' fill='url(#c)' "
              "stroke='url(#a)' stroke-width='4'/></svg>"},
      {"dashes, caps, joins and rules",
       head + "viewBox='0 0 120 90'><polyline points='10,80 30,20 50,80 70,20' fill='none' "
              "stroke='black' stroke-width='5' stroke-dasharray='8 4 2' stroke-dashoffset='3' "
              "stroke-linecap='round' stroke-linejoin='bevel'/><path d='M80 10 h35 v35 h-35 z "
              "M90 20 h15 v15 h-15 z' fill-rule='evenodd' fill='#4a4'/><line x1='80' y1='60' "
              "x2='115' y2='85' stroke='#a44' stroke-width='6' stroke-linecap='square'/></svg>"},
      {"see-through things",
       head + "viewBox='0 0 120 90'><rect width='120' height='90' fill='#eee'/><g "
              "opacity='0.5'><rect x='10' y='10' width='60' height='40' fill='red'/><rect x='40' "
              "y='30' width='60' height='40' fill='blue'/></g><circle cx='60' cy='60' r='20' "
              "fill='#0f08' stroke='black' stroke-width='6' opacity='0.6' "
              "stroke-opacity='0.5'/><rect x='5' y='60' width='30' height='20' fill='#f00' "
              "fill-opacity='0.3'/></svg>"},
      {"styles, inheritance and what is hidden",
       head + "viewBox='0 0 120 90'><g style='fill: #336699; stroke: #000000 ; stroke-width:2' "
              "fill='red'><rect x='10' y='10' width='30' height='30'/><rect x='50' y='10' "
              "width='30' height='30' fill='inherit' style='stroke:none'/><rect x='90' y='10' "
              "width='20' height='20' display='none'/><g visibility='hidden'><circle cx='20' "
              "cy='70' r='10'/><circle cx='50' cy='70' r='10' visibility='visible'/></g></g>"
              "<rect x='80' y='50' width='30' height='30' color='#c0c' fill='currentColor'/>"
              "</svg>"},
      {"no viewBox: its own size stretched",
       "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='45'><rect x='5' y='5' "
       "width='50' height='35' rx='10' ry='5' fill='#963'/></svg>"},
  };
  for (auto& c : cases) {
    std::string file = writeFixture("case", c.svg);
    svg::Parsed p = svg::parse(c.svg);
    ASSERT_TRUE(p.drawing) << c.name << ": " << p.error << p.unsupported;
    // The first size is the 120x90 that head declares. The second has other proportions and
    // fractional scales, about 1.64 across and 1.46 down, so the fitting rules of
    // preserveAspectRatio make a visible difference.
    for (auto [w, h] : {std::pair{120, 90}, std::pair{197, 131}}) {
      Difference d = compare(ours(*p.drawing, w, h), library(file, w, h));
      // At 120x90 there are 10800 pixels, so 21 may be apart and 22 fail.
      EXPECT_LT(d.apart, 0.002) << c.name << " at " << w << "x" << h << ", first at " << d.x << ","
                                << d.y;
    }
    fs::remove(file);
  }
}

TEST(SvgDraw, WordsAreSetWhereTheLibrarySetsThem) {
  if (!rsvgApi()) GTEST_SKIP() << "no SVG library to compare with";
  // Between them the three texts use the middle, end and default anchors, spaces and a line break
  // around the words, named and numeric character references, and a CDATA section.
  std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='240' height='90' viewBox='0 0 240 90'>"
      "<text x='120' y='30' font-family='DejaVu Sans' font-size='20' font-weight='bold' "
      "fill='#222' text-anchor='middle'>\n   Tom &amp; Jerry&#33;  </text>"
      "<text x='230' y='60' font-size='16' text-anchor='end' fill='#a00'>end &lt;here&gt;</text>"
      "<text x='10' y='85' style='font-size:14px; font-style: italic'>caf&#xE9; <![CDATA[<a>]]>"
      "</text></svg>";
  std::string file = writeFixture("words", svg);
  svg::Parsed p = svg::parse(svg);
  ASSERT_TRUE(p.drawing) << p.error << p.unsupported;
  Difference d = compare(ours(*p.drawing, 240, 90), library(file, 240, 90));
  // At 240x90 this allows just under 1080 pixels. Much of the picture is empty background that
  // matches easily, so the long line below measures the extent of the words as well.
  EXPECT_LT(d.apart, 0.05) << "first at " << d.x << "," << d.y;
  fs::remove(file);
  // A long line, at several sizes, ends where the library's ends: every letter is set.
  std::string line =
      "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='40' viewBox='0 0 600 40'>"
      "<text x='4' y='28' font-family='DejaVu Sans' font-size='22' font-weight='bold'>"
      "the pipe needs the cleaner it fits, and the key</text></svg>";
  file = writeFixture("line", line);
  p = svg::parse(line);
  ASSERT_TRUE(p.drawing);
  // Gives the rightmost column holding any pixel with alpha above zero, or -1 for a blank raster.
  // It works because the surface starts transparent and the line's picture paints no background.
  auto lastInked = [](const Raster& r) {
    int last = -1;
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x)
        if (r.px[size_t(y) * size_t(r.w) + size_t(x)] >> 24) last = std::max(last, x);
    return last;
  };
  // Half, full and two and a half times the picture's size; dividing by 15 keeps its 600x40
  // proportions, giving heights of 20, 40 and 100.
  for (int w : {300, 600, 1500}) {
    int h = w / 15;
    int mine = lastInked(ours(*p.drawing, w, h)), theirs = lastInked(library(file, w, h));
    // Two blank rasters would agree at -1 and pass the next check, so the library must first be
    // seen to set words past the middle.
    EXPECT_GT(theirs, w / 2);
    // The slack grows with the size, in whole pixels: 3 at width 300, 4 at 600 and 7 at 1500.
    EXPECT_NEAR(mine, theirs, 2 + w / 300) << "at " << w << "x" << h;
  }
  fs::remove(file);
}

// Lines are counted from 1 and bytes from 0: in the last case 14 bytes come before the bad one, so
// it is reported at byte 14.
TEST(SvgDraw, WhatIsNotAnSvgSaysWhereAndWhy) {
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "no root element"},
      {"<svg xmlns='http://www.w3.org/2000/svg'><rect", "unterminated <rect>"},
      {"<svg><g></svg>", "</svg> where </g> was expected"},
      {"<svg>\n<rect fill='a' fill='b'/></svg>", "line 2: attribute fill given twice"},
      {"<svg><text>&nbsp;</text></svg>", "unknown entity &nbsp;"},
      {"<svg><text>&#0;</text></svg>", "bad character reference"},
      {"<svg width=4/>", "not quoted"},
      {"<svg/><svg/>", "a second root element"},
      {"<html/>", "the root element is <html>, not <svg>"},
      {"<!DOCTYPE svg [<!ENTITY e 'boom'>]><svg/>", "declarations of its own"},
      {"<svg><!-- never closed </svg>", "unterminated comment"},
      {"<svg><text>caf\xe9</text></svg>", "not UTF-8 text (at byte 14)"},
  };
  for (auto& c : cases) {
    svg::Parsed p = svg::parse(c.text);
    EXPECT_FALSE(p.drawing) << c.text;
    // The expected words are looked for anywhere in the message, so text around them may change
    // without breaking the test.
    EXPECT_NE(p.error.find(c.says), std::string::npos) << c.text << " -> " << p.error;
  }
  // Nesting deep enough to run a reader out of stack is refused, not followed.
  std::string deep = "<svg>";
  // None of these groups is closed, so the depth limit must be met on the way down; a reader that
  // went on to the end of the text would complain of an unterminated element instead.
  for (int i = 0; i < 5000; ++i) deep += "<g>";
  EXPECT_NE(svg::parse(deep).error.find("nested too deep"), std::string::npos);
  EXPECT_EQ(svg::parseFile("/no/such/picture.svg").error, "cannot be read");
  // A path that goes wrong ends where it does, as the rules say: even right after a close.
  EXPECT_TRUE(svg::parse("<svg><path d='M0 0 L5 5 Z 7 7'/><path d='M0 0 L5 x'/></svg>").drawing);
}

TEST(SvgDraw, HostileValuesNeverLeaveCairoUnableToDraw) {
  // Each once ran the font engine, the stroker or the dasher out of bounds, or squashed the
  // user space: the whole picture was lost. (ours() checks cairo's state after drawing.)
  const char* bodies[] = {
      "<line x2='848' y1='460' y2='460' stroke='#00000022' stroke-width='21111111111111111' "
      "stroke-linecap='round'/>",
      "<g transform='scale(100000)'><text y='5' font-size='9'>big</text></g>",
      "<g transform='scale(1e-30)'><rect width='9' height='9'/></g>",
      "<line x2='90000' y2='9' stroke='red' stroke-dasharray='1e-9 1e-9'/>",
      "<g transform='matrix(0 0 0 0 5 5)'><circle r='4'/></g>",
  };
  for (const char* body : bodies) {
    svg::Parsed p = svg::parse(std::string("<svg xmlns='http://www.w3.org/2000/svg' width='848' "
                                           "height='540' viewBox='0 0 848 540'>") +
                               body + "</svg>");
    // The parser has to accept these values, so coping with them is left to the drawing step.
    ASSERT_TRUE(p.drawing) << body;
    // The check that may fail sits inside ours(), which does not know the body; the trace adds it
    // to the failure message.
    SCOPED_TRACE(body);
    // The raster is dropped because nothing is compared, so this test also runs where the SVG
    // library is absent.
    ours(*p.drawing, 40, 40);
  }
}

// Parsing has three outcomes: a drawing, an error for text that is not a proper SVG, or a note in
// unsupported for a proper SVG that uses something not drawn here. These cases pin down the third.
TEST(SvgDraw, WhatItDoesNotDrawIsLeftToTheLibraryAndNamed) {
  struct Case {
    const char* body;
    const char* says;
  } cases[] = {
      {"<image href='a.png' width='4' height='4'/>", "<image>"},
      {"<rect width='4' height='4' filter='url(#f)'/>", "the property filter"},
      {"<text x='0' y='9'>a<tspan>b</tspan></text>", "<tspan> inside words"},
      {"<rect width='4em' height='4'/>", "in 'em'"},
      {"<defs><clipPath id='c'/></defs>", "<clipPath> among the definitions"},
      {"<rect width='4' height='4' fill='rebeccapurple'/>", "the colour 'rebeccapurple'"},
      {"<text x='0 5 10' y='9'>abc</text>", "letter by letter"},
  };
  for (auto& c : cases) {
    svg::Parsed p =
        svg::parse(std::string("<svg xmlns='http://www.w3.org/2000/svg'>") + c.body + "</svg>");
    EXPECT_FALSE(p.drawing) << c.body;
    // An empty error is what tells this outcome from a broken file, which has no drawing either.
    EXPECT_TRUE(p.error.empty()) << c.body << ": " << p.error;
    EXPECT_NE(p.unsupported.find(c.says), std::string::npos) << c.body << " -> " << p.unsupported;
  }
}

}  // namespace
}  // namespace tr
