// Links open in a new browser tab, through the same address filter as the window build. Our
// own offline pages (the walkthroughs, file links under the asset folder) open from the site.
#pragma once

#include <string>

#include "platform/services.hpp"

namespace tr {

class WebLinks : public LinkOpener {
 public:
  // assetRoot: where the game's file system holds the assets ("/assets").
  explicit WebLinks(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {}
  void open(const std::string& url) override;
  // The address the page opens for url: file links inside the asset folder become addresses
  // of the site's assets/; "" when url must not be opened.
  std::string pageAddress(const std::string& url) const;

 private:
  std::string assetRoot_;
};

}  // namespace tr
