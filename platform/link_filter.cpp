#include "platform/link_filter.hpp"

#include <algorithm>
#include <cctype>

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

}  // namespace tr
