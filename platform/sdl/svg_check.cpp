#include "platform/sdl/svg_check.hpp"

#include <librsvg/rsvg.h>

#include <filesystem>
#include <map>

namespace tr {

std::vector<std::string> unreadablePictures(const Library& lib) {
  // Each file once, with the first clip (in name order) that places it.
  std::map<std::string, std::string> files;
  for (const auto& [className, def] : lib.clips())
    for (const auto& cd : def.children)
      if (cd.kind == ChildKind::Picture && !cd.ref.empty()) files.emplace(cd.ref, className);
  std::vector<std::string> problems;
  for (const auto& [ref, className] : files) {
    std::filesystem::path path = lib.assetRoot() / ref;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;  // the library check says so
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(path.string().c_str(), &err);
    if (h) {
      g_object_unref(h);
      continue;
    }
    std::string why = err && err->message ? err->message : "unknown error";
    if (err) g_error_free(err);
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    problems.push_back("picture '" + ref + "' (placed in clip '" + className +
                       "'): not a readable SVG: " + why);
  }
  return problems;
}

}  // namespace tr
