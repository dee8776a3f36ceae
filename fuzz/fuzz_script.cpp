// libFuzzer target: the runner's script parser. Every error names a line and stays short.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/lib/runner.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  tr::ParsedScript s = tr::parseScript(text, "fuzz.txt");
  if (!s.error.empty() && !s.lines.empty()) abort();
  if (s.error.size() > 2000) abort();  // a hostile line is shown cut, never whole
  return 0;
}
