#include "app/lib/assets_dir.hpp"

#include <SDL.h>

#include <cstdlib>
#include <vector>

namespace tr {

namespace fs = std::filesystem;

#ifndef TR_SOURCE_ASSET_DIR
#define TR_SOURCE_ASSET_DIR "assets"
#endif
#ifndef TR_INSTALLED_ASSET_DIR
#define TR_INSTALLED_ASSET_DIR "/usr/local/share/twentyrooms/assets"
#endif

fs::path executablePath() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return p;
  if (char* base = SDL_GetBasePath()) {
    fs::path b = base;
    SDL_free(base);
    return b / "twentyrooms";
  }
  return {};
}

fs::path findAssetDir(const char* env, const fs::path& exe) {
  if (env && *env) return fs::path(env);
  std::error_code ec;
  // The installed folder is <prefix>/<datadir>/twentyrooms/assets and the binary sits in
  // <prefix>/bin. Try the tail of the configured path below the binary's prefix, shortest
  // first, so the game still finds its data after a DESTDIR or relocated install.
  if (!exe.empty()) {
    fs::path prefix = exe.parent_path().parent_path();
    std::vector<fs::path> parts;
    for (const auto& part : fs::path(TR_INSTALLED_ASSET_DIR).relative_path()) parts.push_back(part);
    for (size_t keep = 2; keep <= parts.size(); ++keep) {
      fs::path tail;
      for (size_t i = parts.size() - keep; i < parts.size(); ++i) tail /= parts[i];
      fs::path candidate = prefix / tail;
      if (fs::is_directory(candidate, ec)) return candidate;
    }
  }
  return fs::path(TR_SOURCE_ASSET_DIR);
}

fs::path findAssetDir() {
  return findAssetDir(std::getenv("TR_ASSET_DIR"), executablePath());
}

std::string defaultSaveDir() {
  char* p = SDL_GetPrefPath("", "twentyrooms");
  if (!p) return {};
  std::string s = p;
  SDL_free(p);
  return s;
}

}  // namespace tr
