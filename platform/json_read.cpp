/*
 * Reads JSON in steps of rising cost: the byte count, then a scan for nesting depth, and only then
 * the real parse. A failure at any step gives nullopt and a short reason in why. The scan and the
 * parser get the same comments setting, so they agree on what counts as a comment.
 */
#include "platform/json_read.hpp"

namespace tr {

// Counts brackets without judging validity, which is left to the parser. {"a":[1,"]"]} gives 2, as
// the bracket inside the string is skipped.
int jsonDepth(std::string_view t, bool comments) {
  int depth = 0, deepest = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c == '"') {
      for (++i; i < t.size() && t[i] != '"'; ++i)
        if (t[i] == '\\') ++i;
    } else if (comments && c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
      while (i < t.size() && t[i] != '\n') ++i;
    } else if (comments && c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
      size_t end = t.find("*/", i + 2);
      // Stops on the closing slash, which the outer loop then steps over; an unclosed comment ends
      // the scan.
      i = end == std::string_view::npos ? t.size() : end + 1;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::string shownCut(std::string_view text, size_t max) {
  std::string out;
  size_t n = std::min(text.size(), max);
  out.reserve(n + 32);
  for (size_t i = 0; i < n; ++i) {
    // Unsigned, since bytes from 0x80 up could otherwise be negative and turn into '?'.
    unsigned char c = static_cast<unsigned char>(text[i]);
    out += (c < 0x20 || c == 0x7f) ? '?' : char(c);
  }
  if (text.size() > max) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::optional<nlohmann::json> readJson(std::string_view text, const JsonLimits& limits,
                                       std::string& why) {
  if (limits.maxBytes && text.size() > limits.maxBytes) {
    why = std::to_string(text.size()) + " bytes, more than the " + std::to_string(limits.maxBytes) +
          " allowed";
    return std::nullopt;
  }
  if (int d = jsonDepth(text, limits.comments); d > limits.maxDepth) {
    why = "nested " + std::to_string(d) + " deep, more than the " +
          std::to_string(limits.maxDepth) + " allowed";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, limits.comments);
  } catch (const nlohmann::json::exception& e) {
    // The library's own words, cut: its "last read" part can hold a long piece of the input.
    why = "not valid JSON: " + shownCut(e.what(), 160);
  } catch (const std::exception& e) {
    why = std::string("cannot be read: ") + shownCut(e.what(), 160);
  }
  return std::nullopt;
}

std::optional<int64_t> intIn(const nlohmann::json& v, int64_t lo, int64_t hi) {
  // Unsigned values go first, as one above the int64_t range must be refused before the cast. The
  // signs of lo and hi are tested before they are converted: with lo -5 and hi 10, a converted lo
  // would be huge and wrongly refuse 7.
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (hi < 0 || u > uint64_t(hi) || (lo > 0 && u < uint64_t(lo))) return std::nullopt;
    return int64_t(u);
  }
  if (!v.is_number_integer()) return std::nullopt;
  int64_t i = v.get<int64_t>();
  if (i < lo || i > hi) return std::nullopt;
  return i;
}

}  // namespace tr
