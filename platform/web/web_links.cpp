#include "platform/web/web_links.hpp"

#include <emscripten.h>

#include <iostream>

#include "platform/link_filter.hpp"

// noopener: the opened page gets no handle on the game's window (and none is returned, so a
// blocked pop-up cannot be told apart).
EM_JS(void, tr_js_open, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener"); });

namespace tr {

std::string WebLinks::pageAddress(const std::string& url) const {
  if (!isOpenableUrl(url)) return "";
  std::string prefix = "file://" + assetRoot_ + "/";
  if (url.rfind("file://", 0) != 0) return url;
  // Any other local file is the player's own disk, which a page cannot and must not open.
  if (url.rfind(prefix, 0) != 0 || url.find("..") != std::string::npos) return "";
  return "assets/" + url.substr(prefix.size());
}

void WebLinks::open(const std::string& url) {
  std::string address = pageAddress(url);
  if (address.empty()) {
    std::cerr << "twentyrooms: not opening '" << url
              << "': only http and https links and the game's own pages\n";
    return;
  }
  tr_js_open(address.c_str());
}

}  // namespace tr
