// Full screen for a window. Where a window manager runs, it is asked (SDL's desktop full
// screen). A bare X server has none to carry the request out: there the window itself goes
// borderless over the whole display and back, so the stage is letterboxed into the screen
// it really covers instead of into a size only SDL believes in.
#pragma once

struct SDL_Window;

namespace tr {

class FullScreen {
 public:
  explicit FullScreen(SDL_Window* window) : window_(window) {}
  void set(bool on);
  bool on() const;

 private:
  SDL_Window* window_;
  enum class Mode { Undecided, WindowManager, Own };
  Mode mode_ = Mode::Undecided;        // decided at the first switch
  bool own_ = false;                   // our own full screen is on
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;  // the window before our own full screen
};

// True when the window's display has a window manager that could carry out a full-screen
// request (always true outside X11).
bool windowManagerRuns(SDL_Window* window);

}  // namespace tr
