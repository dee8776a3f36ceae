// The game in a window: SDL video, audio and input around the platform tick.
#pragma once

#include <filesystem>
#include <string>

namespace tr {

struct WindowOptions {
  bool fullscreen = false;
  std::string saveDir;               // "" = the per-user default
  std::filesystem::path assetDir;    // asset root
  bool exitAfterFirstFrame = false;  // start-up timing: show one frame, print a line, quit
};

// Opens the window and plays until the player quits. Returns the exit code; prints one line
// and returns 1 when there is no display.
int runWindowed(const WindowOptions& options);

}  // namespace tr
