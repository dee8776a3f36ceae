// Where the game finds its assets and keeps its saves. One place, used by the windowed game,
// the scripted runner and the asset checker alike.
#pragma once

#include <filesystem>
#include <string>

namespace tr {

// TR_ASSET_DIR if set; else the installed asset folder beside the binary's prefix (so a
// relocated or DESTDIR install works); else the source tree's assets/.
std::filesystem::path findAssetDir();

// The same search with its inputs given, for tests: env is TR_ASSET_DIR or null, exe the
// running binary's path.
std::filesystem::path findAssetDir(const char* env, const std::filesystem::path& exe);

// The running binary's path ("" if it cannot be told).
std::filesystem::path executablePath();

// Per-user save folder (SDL_GetPrefPath), created if missing; "" if there is none.
std::string defaultSaveDir();

}  // namespace tr
