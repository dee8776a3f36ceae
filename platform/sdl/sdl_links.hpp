// Links open in the system browser. Only web pages and local files: anything else (a custom
// scheme that could start another program) is refused with a message.
#pragma once

#include <string>

#include "platform/link_filter.hpp"
#include "platform/services.hpp"

namespace tr {

class SdlLinks : public LinkOpener {
 public:
  void open(const std::string& url) override;
};

}  // namespace tr
