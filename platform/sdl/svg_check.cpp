#include "platform/sdl/svg_check.hpp"

#include <filesystem>
#include <map>

#include "platform/sdl/rsvg_loader.hpp"

namespace tr {

std::vector<std::string> unreadablePictures(const Library& lib) {
  // Each file once, with the first clip (in name order) that places it.
  std::map<std::string, std::string> files;
  for (const auto& [className, def] : lib.clips())
    for (const auto& cd : def.children)
      if (cd.kind == ChildKind::Picture && !cd.ref.empty()) files.emplace(cd.ref, className);
  std::vector<std::string> problems;
  std::string noReader;
  const RsvgApi* svg = rsvgApi(&noReader);
  if (!svg) {
    if (!files.empty()) problems.push_back("pictures cannot be checked: " + noReader);
    return problems;
  }
  for (const auto& [ref, className] : files) {
    std::filesystem::path path = lib.assetRoot() / ref;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;  // the library check says so
    GError* err = nullptr;
    RsvgHandle* h = svg->newFromFile(path.string().c_str(), &err);
    if (h) {
      svg->unref(h);
      continue;
    }
    std::string why = err && err->message ? err->message : "unknown error";
    if (err) svg->freeError(err);
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    problems.push_back("picture '" + ref + "' (placed in clip '" + className +
                       "'): not a readable SVG: " + why);
  }
  return problems;
}

}  // namespace tr
