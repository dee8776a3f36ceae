/*
 * Passes a link to SDL only if isOpenableUrl() accepts it; refusals and failures go to stderr, not
 * to the caller.
 */
#include "platform/sdl/sdl_links.hpp"

#include <SDL.h>

#include <iostream>

namespace tr {

void SdlLinks::open(const std::string& url) {
  if (!isOpenableUrl(url)) {
    std::cerr << "twentyrooms: not opening '" << url << "': only http, https and file links\n";
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0)
    std::cerr << "twentyrooms: cannot open " << url << ": " << SDL_GetError() << "\n";
}

}  // namespace tr
