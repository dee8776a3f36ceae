// The pictures' own drawing. The art tools write a small, regular kind of SVG: shapes and
// paths, groups that move, turn and fade, nested viewports, a few gradients and one-line
// words in one typeface. That kind is parsed here and drawn straight onto cairo, which the
// game has loaded for its text anyway. A file that uses anything else is left to the SVG
// library (rsvg_loader.hpp), which then comes in with the couple of dozen libraries it needs
// (text shaping, Unicode tables, XML, GIO): a game that draws only its own art never maps
// them, and keeps their code and caches out of its memory.
#pragma once

#include <memory>
#include <string>
#include <string_view>

typedef struct _cairo cairo_t;

namespace tr::svg {

struct Drawing;

struct Parsed {
  std::shared_ptr<const Drawing> drawing;  // null: see error, or unsupported
  std::string error;                       // not a well-formed SVG: nothing can draw it
  std::string unsupported;  // well formed, but it uses what is not drawn here (the first such)
};

// Parses a document (any input: what is not an SVG says why in error).
Parsed parse(std::string_view text);
// The same for a file; error also says when it cannot be read.
Parsed parseFile(const std::string& file);

// The size the document gives itself: its viewBox, if any, and its width and height in
// pixels (0 where it gives none).
struct Size {
  bool hasViewBox = false;
  double width = 0, height = 0;
};
Size sizeOf(const Drawing& d);

// Draws it over the w x h box at the origin of cr's user space, as the SVG library's
// document rendering does: the viewBox fitted in as preserveAspectRatio says; without a
// viewBox, its own width and height stretched to the box.
void draw(const Drawing& d, cairo_t* cr, double w, double h);

// How words are set, in pictures and in the game's own text fields alike: unhinted metrics
// (the same line breaks at every output scale) and grey edges.
void setWordsLook(cairo_t* cr);

}  // namespace tr::svg
