// The game in a window: SDL video, audio and input around the platform tick.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/platform.hpp"
#include "platform/sdl/stage_renderer.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Cursor;
union SDL_Event;

namespace tr {

struct WindowOptions {
  bool fullscreen = false;
  std::string saveDir;               // "" = the per-user default
  std::filesystem::path assetDir;    // asset root
  bool exitAfterFirstFrame = false;  // start-up timing: show one frame, print a line, quit
  int width = 0, height = 0;         // window size in points; 0 = fit the screen
  bool audio = true;                 // false: silent, without opening a device (tests)
  bool memoryStore = false;          // true: keep nothing on disk (tests)
  std::string ads;                   // --ads value; "" = as TR_ADS says
};

class SdlGame {
 public:
  explicit SdlGame(WindowOptions options);
  ~SdlGame();
  SdlGame(const SdlGame&) = delete;
  SdlGame& operator=(const SdlGame&) = delete;

  // Opens the window, builds the platform and puts the game on stage. On failure returns
  // false and error says what is wrong in one line.
  bool open(std::string& error);
  // Plays until the player quits. Returns the exit code.
  int run();
  // One pass of the loop: waits for input at most maxWaitMs (less when something is due),
  // handles every waiting event and ticks; draws and presents only when something may have
  // changed (input, a timer, anything moving, a picture a screen waited for), so a still
  // screen costs nothing. A screen whose pictures are still being made is not presented.
  void frame(double maxWaitMs = 1000);
  // Frames drawn so far.
  uint64_t framesShown() const { return framesShown_; }
  // One SDL event, as the loop handles it.
  void handleEvent(const SDL_Event& event);
  bool quitRequested() const { return quit_; }

  Platform& platform() { return *platform_; }
  SDL_Window* window() { return window_; }
  SDL_Renderer* sdlRenderer() { return renderer_; }
  StageRenderer& stageRenderer() { return *stageRenderer_; }
  // Window point (as mouse events give it) to stage coordinates.
  Point windowToStage(double x, double y) const;
  // Full screen letterboxes the whole stage into the screen; off returns to the window as
  // it was.
  void setFullscreen(bool on);
  bool fullscreen() const;

 private:
  void updateCursor();
  void quit();
  // What needs no window (on a thread while it opens): the platform with its save, the
  // shell's part of the library, the game on stage, the picture store as read.
  void prepareGame(std::filesystem::path& pictureDir, StoredPictures& pictures);
  // What the first frame did not wait for: the rest of the library, the sounds.
  void finishStart();

  WindowOptions options_;
  RealClock clock_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<class FullScreen> fullScreen_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<StageRenderer> stageRenderer_;
  std::unique_ptr<Platform> platform_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  bool quit_ = false;
  bool videoUp_ = false;
  bool fingerDown_ = false;
  int64_t finger_ = 0;
  uint64_t framesShown_ = 0;
  bool redraw_ = false;  // an event came that may change what is shown
  bool startFinished_ = false;
  bool restDeferred_ = false;        // only the shell's library was loaded for the first frame
  class SdlSound* sound_ = nullptr;  // owned by the platform
  uint32_t prefetchEvent_ = 0;       // the worker's "a picture is ready"
};

// Opens the window and plays until the player quits. Returns the exit code; prints one line
// and returns 1 when there is no display.
int runWindowed(const WindowOptions& options);

}  // namespace tr
