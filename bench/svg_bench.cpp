// One room's picture rasterised at 1280x720 (a view of the window the memory goal is measured
// at): by the game's own SVG drawing, parsed and drawn, and by librsvg, as every picture was
// drawn before. Words, shapes and a gradient: the start screen's room.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "platform/sdl/rsvg_loader.hpp"
#include "platform/sdl/svg_draw.hpp"

namespace tr {
namespace {

const std::string kRoom = std::string(TR_SOURCE_ASSET_DIR) + "/shell/start_room.svg";
const std::string kWords =
    std::string(TR_SOURCE_ASSET_DIR) + "/scene1/room4/Symbol1copy9_186_1.svg";

void ownDrawing(benchmark::State& state, const std::string& file) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
  for (auto _ : state) {
    svg::Parsed p = svg::parseFile(file);
    if (!p.drawing) {
      state.SkipWithError((p.error + p.unsupported).c_str());
      break;
    }
    cairo_t* cr = cairo_create(s);
    svg::draw(*p.drawing, cr, 1280, 720);
    cairo_destroy(cr);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
  }
  cairo_surface_destroy(s);
}

void libraryDrawing(benchmark::State& state, const std::string& file) {
  const RsvgApi* api = rsvgApi();
  if (!api) {
    state.SkipWithError("no librsvg");
    return;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720);
  for (auto _ : state) {
    RsvgHandle* doc = api->newFromFile(file.c_str(), nullptr);
    cairo_t* cr = cairo_create(s);
    RsvgRectangle viewport{0, 0, 1280, 720};
    api->renderDocument(doc, cr, &viewport, nullptr);
    cairo_destroy(cr);
    api->unref(doc);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
  }
  cairo_surface_destroy(s);
}

BENCHMARK_CAPTURE(ownDrawing, room, kRoom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(libraryDrawing, room, kRoom)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ownDrawing, words, kWords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(libraryDrawing, words, kWords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tr
