// Screenshots: the window's renderer code on a software renderer over a plain surface, so it
// needs no display.
#include <SDL.h>
#include <cairo.h>

#include "platform/render.hpp"
#include "platform/sdl/stage_renderer.hpp"

namespace tr {

std::string renderStageToPng(Platform& platform, const std::string& file, int width, int height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    return "screenshot size " + std::to_string(width) + "x" + std::to_string(height) +
           " is out of range";
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return std::string("cannot make a surface: ") + SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return std::string("cannot make a software renderer: ") + SDL_GetError();
  }
  std::string result;
  {
    StageRenderer stageRenderer(renderer);
    stageRenderer.draw(*platform.stage, platform.library.assetRoot());
    SDL_RenderPresent(renderer);
  }
  // ARGB8888 is cairo's ARGB32 (native-endian words); the frame is opaque everywhere.
  cairo_surface_t* img =
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                          CAIRO_FORMAT_ARGB32, width, height, surface->pitch);
  cairo_status_t st = cairo_surface_write_to_png(img, file.c_str());
  if (st != CAIRO_STATUS_SUCCESS)
    result = "cannot write " + file + ": " + cairo_status_to_string(st);
  cairo_surface_destroy(img);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return result;
}

}  // namespace tr
