#include "platform/sdl/svg_check.hpp"

#include <filesystem>
#include <map>

#include "platform/sdl/rsvg_loader.hpp"
#include "platform/sdl/svg_draw.hpp"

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
    // Our own kind of SVG is read here; another kind by the SVG library that draws it.
    svg::Parsed own = svg::parseFile(path.string());
    if (own.drawing) continue;
    if (!own.error.empty()) {
      problems.push_back("picture '" + ref + "' (placed in clip '" + className +
                         "'): not a readable SVG: " + own.error);
      continue;
    }
    std::string noReader;
    const RsvgApi* svg = rsvgApi(&noReader);
    if (!svg) {
      problems.push_back("picture '" + ref + "' (placed in clip '" + className + "') uses " +
                         own.unsupported + ", and it cannot be checked: " + noReader);
      continue;
    }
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
