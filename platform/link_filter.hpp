// Which addresses a link may open, the same on every backend: web pages and local files only,
// so a custom scheme that could start another program is never handed on.
#pragma once

#include <string>

namespace tr {

// True for http://, https:// and file:// addresses.
bool isOpenableUrl(const std::string& url);

}  // namespace tr
