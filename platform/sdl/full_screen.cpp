/*
 * Switches a window in and out of full screen along one of two paths, chosen at the first real
 * switch and kept from then on. set() does nothing when on() already gives the wanted state. To
 * choose, windowManagerRuns() follows the root window's check property to another window and
 * requires that window to name itself.
 */
#include "platform/sdl/full_screen.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace tr {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The window that _NET_SUPPORTING_WM_CHECK names on `on`, or 0.
Window supportingWindow(Display* d, Window on) {
  Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == 0) return 0;  // never set on this server
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window found = 0;
  // Xlib hands back format 32 items as unsigned longs, whatever the size of a long.
  if (XGetWindowProperty(d, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    found = Window(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return found;
}

// A stale property of a window manager that has gone names a window that is gone too, or
// one that does not name itself.
int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}
#endif

}  // namespace

bool windowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Without X11 details to check, a window manager is assumed.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* d = info.info.x11.display;
  Window wm = supportingWindow(d, DefaultRootWindow(d));
  if (wm == 0) return false;
  // Errors from earlier requests reach the old handler before it is swapped out.
  XSync(d, False);
  auto previous = XSetErrorHandler(ignoreErrors);
  bool alive = supportingWindow(d, wm) == wm;
  // Likewise, errors from the check are absorbed before the old handler returns.
  XSync(d, False);
  XSetErrorHandler(previous);
  return alive;
#else
  (void)window;
  return true;
#endif
}

void FullScreen::set(bool on) {
  if (on == this->on()) return;
  if (mode_ == Mode::Undecided)
    mode_ = windowManagerRuns(window_) ? Mode::WindowManager : Mode::Own;
  if (mode_ == Mode::WindowManager) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  own_ = on;
  if (on) {
    // Saved before the window changes, since the way back needs these values.
    SDL_GetWindowPosition(window_, &x_, &y_);
    SDL_GetWindowSize(window_, &w_, &h_);
    int display = SDL_GetWindowDisplayIndex(window_);
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &screen) != 0) {
      // The window is still untouched, so clearing own_ is enough to stay windowed.
      own_ = false;
      return;
    }
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, w_, h_);
    SDL_SetWindowPosition(window_, x_, y_);
  }
}

bool FullScreen::on() const {
  if (mode_ == Mode::Own) return own_;
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace tr
