// librsvg, loaded when a picture of a kind our own drawing does not read has to be
// rasterised (svg_draw.hpp): the game's own art never needs it. The library, with the two
// dozen it brings along (text shaping, Unicode tables, XML, GIO), would cost time and memory
// before anything needs it.
#pragma once

#include <librsvg/rsvg.h>

#include <string>

#include "platform/sdl/font_trim.hpp"

namespace tr {

struct RsvgApi {
  RsvgHandle* (*newFromFile)(const char* file, GError** error);
  void (*intrinsicDimensions)(RsvgHandle*, gboolean* hasWidth, RsvgLength* width,
                              gboolean* hasHeight, RsvgLength* height, gboolean* hasViewBox,
                              RsvgRectangle* viewBox);
  gboolean (*intrinsicSizeInPixels)(RsvgHandle*, double* width, double* height);
  gboolean (*renderDocument)(RsvgHandle*, cairo_t*, const RsvgRectangle* viewport, GError** error);
  void (*unref)(gpointer object);
  void (*freeError)(GError* error);
  // Lets go of the fonts the calling thread's text drawing has cached (librsvg lays out
  // text with the thread's default font map, which keeps a font for every size it was
  // asked for and so grows with every picture drawn at a new scale). Null when the library
  // cannot say so.
  void (*forgetFonts)(void* fontMap);
};

// The library, loaded on the first call (from any thread); null when it cannot be loaded,
// and then why says so.
const RsvgApi* rsvgApi(std::string* why = nullptr);

}  // namespace tr
