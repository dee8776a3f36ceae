#include "platform/sdl/sdl_links.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <iostream>

namespace tr {

bool isOpenableUrl(const std::string& url) {
  // Control characters or spaces never belong in an address handed to another program.
  if (std::any_of(url.begin(), url.end(),
                  [](unsigned char ch) { return ch <= 0x20 || ch == 0x7f; }))
    return false;
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return char(std::tolower(ch)); });
  auto starts = [&](const char* p) { return lower.rfind(p, 0) == 0; };
  if (starts("https://")) return url.size() > 8;
  if (starts("http://")) return url.size() > 7;
  if (starts("file://")) return url.size() > 7;
  return false;
}

void SdlLinks::open(const std::string& url) {
  if (!isOpenableUrl(url)) {
    std::cerr << "twentyrooms: not opening '" << url << "': only http, https and file links\n";
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0)
    std::cerr << "twentyrooms: cannot open " << url << ": " << SDL_GetError() << "\n";
}

}  // namespace tr
