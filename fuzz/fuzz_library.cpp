// libFuzzer target: the clip library loader and checker on one asset file, then every class
// it took is built (a loop or a deep nest must never run the builder off the stack).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/clock.hpp"
#include "platform/platform.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tr::VirtualClock clock;
  tr::PlatformParts parts;
  parts.clock = &clock;
  tr::Platform platform(std::move(parts));
  tr::Library& lib = platform.library;
  std::string text(reinterpret_cast<const char*>(data), size);
  lib.loadText(text, "fuzz.json");
  lib.check();
  int built = 0;
  for (auto& [name, def] : lib.clips()) {
    if (++built > 16) break;
    auto clip = lib.create(name);
    for (int f = 1; f <= def.frames && f <= 4; ++f) clip->gotoAndStop(f);
  }
  return 0;
}
