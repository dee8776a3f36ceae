// libFuzzer target: a hostile picture file. The pictures' own reader parses it, and what it
// accepts is drawn onto a small surface at two sizes: neither may crash, hang or leave cairo
// in an error state.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/sdl/svg_draw.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  tr::svg::Parsed p = tr::svg::parse(text);
  if (!p.drawing) return 0;
  for (int side : {17, 64}) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(s);
    tr::svg::draw(*p.drawing, cr, side, side * 0.75);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "cairo left in error: %s\n", cairo_status_to_string(cairo_status(cr)));
      std::abort();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
  }
  return 0;
}
