// Reading JSON from outside (asset files, save values, script lines) within bounds: a size
// and a nesting depth checked before the JSON library builds anything, and every error of
// the library turned into a short message. Nothing here echoes the input whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tr {

struct JsonLimits {
  size_t maxBytes = 0;  // 0: no limit
  int maxDepth = 64;    // arrays and objects inside each other
  bool comments = false;
};

// The value in text, or nullopt with why set to what is wrong (one short line).
std::optional<nlohmann::json> readJson(std::string_view text, const JsonLimits& limits,
                                       std::string& why);

// Deepest nesting of arrays and objects in text (strings and comments skipped).
int jsonDepth(std::string_view text, bool comments);

// A piece of outside text fit for a one-line message: at most max bytes, cut with a note of
// the full size when longer, control characters shown as '?'.
std::string shownCut(std::string_view text, size_t max = 60);

// An integer JSON value within lo..hi (floats and out-of-range values give nullopt).
std::optional<int64_t> intIn(const nlohmann::json& v, int64_t lo, int64_t hi);

}  // namespace tr
