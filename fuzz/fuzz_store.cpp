// libFuzzer target: the save's value reader. A value read back must be one the store keeps,
// and what the store keeps must survive a write and a read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/json_read.hpp"
#include "platform/store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  tr::JsonLimits limits;
  limits.maxBytes = tr::kMaxStoreValueBytes;
  limits.maxDepth = tr::kMaxStoreDepth;
  std::string why;
  auto v = tr::readJson(text, limits, why);
  if (!v || !tr::isStorable(*v)) return 0;
  std::string again = v->dump(-1, ' ', false, tr::Value::error_handler_t::replace);
  auto back = tr::readJson(again, limits, why);
  // Texts that are not UTF-8 are saved with replacement characters, so only valid ones must
  // come back equal.
  if (!back) abort();
  if (v->dump(-1, ' ', false, tr::Value::error_handler_t::ignore) == again && *back != *v) abort();
  return 0;
}
