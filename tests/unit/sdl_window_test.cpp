// The game in a real window on a private X server: a real X click and an SDL touch each reach
// the hit test once, and the window shows what a headless screenshot shows.
#include <SDL.h>
#include <cairo.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "app/lib/sdl_game.hpp"
#include "platform/render.hpp"
#include "tests/unit/sdl_xvfb.hpp"

// X11 last: its macros (None, Bool, Status ...) would break the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef None
#undef Bool
#undef Status

// The leak checker's switch, present only in sanitizer builds.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace tr {
namespace {

struct Counts {
  int down = 0, up = 0, click = 0;
};

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!xvfb_.start(why)) GTEST_SKIP() << "skipped: " << why;
    // SDL's own software renderer in the window: Mesa's GL on Xvfb leaks from code it
    // unloads, which the leak checker cannot tell apart from ours.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // SDL loads the X libraries at run time and unloads them at the end, so what they keep
    // for the process shows up as leaks of unknown code. Our own objects are leak-checked by
    // the renderer and sound tests; here the checker looks away while the window lives.
    if (__lsan_disable) __lsan_disable();
    lsanOff_ = true;
    WindowOptions o;
    o.memoryStore = true;
    ASSERT_NO_FATAL_FAILURE(openGame(o));
    settle(300);
  }
  // The game in a 960x540 window on the test view, its target's presses counted.
  void openGame(WindowOptions o) {
    o.assetDir = std::string(TR_TEST_DATA_DIR) + "/sdl_view";
    o.width = 960;
    o.height = 540;
    o.audio = false;
    game_.reset();
    counts_ = {};
    game_ = std::make_unique<SdlGame>(o);
    std::string why;
    ASSERT_TRUE(game_->open(why)) << why;
    target_ = game_->platform().stage->find("target");
    ASSERT_TRUE(target_);
    target_->addEventListener(PointerType::Down, [this](PointerEvent&) { ++counts_.down; });
    target_->addEventListener(PointerType::Up, [this](PointerEvent&) { ++counts_.up; });
    target_->addEventListener(PointerType::Click, [this](PointerEvent&) { ++counts_.click; });
  }
  void TearDown() override {
    game_.reset();
    xvfb_.stop();
    if (lsanOff_ && __lsan_enable) __lsan_enable();
  }

  // Runs the loop for a while (events arrive asynchronously from the X server).
  void settle(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) game_->frame(10);
  }
  void runUntil(const std::function<bool()>& done, int ms = 3000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < end) game_->frame(10);
  }
  // Centre of the target in window points.
  void targetInWindow(int& x, int& y) {
    Rect r = target_->globalBounds();
    Letterbox box = game_->stageRenderer().currentLetterbox();
    int ww, wh, ow, oh;
    SDL_GetWindowSize(game_->window(), &ww, &wh);
    SDL_GetRendererOutputSize(game_->sdlRenderer(), &ow, &oh);
    x = int((box.x + (r.x + r.w / 2) * box.scale) * ww / ow);
    y = int((box.y + (r.y + r.h / 2) * box.scale) * wh / oh);
  }
  Window xWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(game_->window(), &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
  }

  testing::Xvfb xvfb_;
  std::unique_ptr<SdlGame> game_;
  ObjectPtr target_;
  Counts counts_;
  bool lsanOff_ = false;
};

TEST_F(SdlWindowTest, RealXClickReachesTheHitTestOnce) {
  if (!testing::onPath("xdotool")) GTEST_SKIP() << "skipped: xdotool is not installed";
  int x, y;
  targetInWindow(x, y);
  std::string cmd = "xdotool mousemove --window " + std::to_string(xWindow()) + " " +
                    std::to_string(x) + " " + std::to_string(y) + " click 1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  runUntil([&] { return counts_.click > 0; });
  settle(300);  // anything doubled would have arrived by now
  EXPECT_EQ(counts_.down, 1);
  EXPECT_EQ(counts_.up, 1);
  EXPECT_EQ(counts_.click, 1);
  // The pointer rests over a hand-cursor object.
  EXPECT_TRUE(game_->platform().stage->handCursorShown());
}

TEST_F(SdlWindowTest, TouchReachesTheHitTestOnceAndMadeUpEventsAreIgnored) {
  int x, y;
  targetInWindow(x, y);
  int ww, wh;
  SDL_GetWindowSize(game_->window(), &ww, &wh);
  auto finger = [&](Uint32 type, SDL_TouchID touch) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = 3;
    e.tfinger.x = float(x) / ww;
    e.tfinger.y = float(y) / wh;
    e.tfinger.windowID = SDL_GetWindowID(game_->window());
    SDL_PushEvent(&e);
  };
  auto mouseFromTouch = [&](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  };
  // A tap as SDL reports it with mouse emulation on: the finger, and a mouse click made
  // from it; plus a touch made up from a mouse.
  finger(SDL_FINGERDOWN, 1);
  mouseFromTouch(SDL_MOUSEBUTTONDOWN);
  finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID);
  finger(SDL_FINGERUP, 1);
  mouseFromTouch(SDL_MOUSEBUTTONUP);
  finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID);
  runUntil([&] { return counts_.click > 0; });
  settle(200);
  EXPECT_EQ(counts_.down, 1);
  EXPECT_EQ(counts_.up, 1);
  EXPECT_EQ(counts_.click, 1);
}

TEST_F(SdlWindowTest, DragPressMoveReleaseArriveInOrder) {
  std::vector<std::string> seen;
  auto stage = game_->platform().stage;
  stage->addEventListener(PointerType::Down, [&](PointerEvent& e) {
    seen.push_back("down " + e.target->parent()->name + "/" + e.target->name);
  });
  stage->addEventListener(PointerType::Up,
                          [&](PointerEvent& e) { seen.push_back("up " + e.target->name); });
  int x, y;
  targetInWindow(x, y);
  int ww, wh;
  SDL_GetWindowSize(game_->window(), &ww, &wh);
  auto finger = [&](Uint32 type, float fx, float fy) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 5;
    e.tfinger.x = fx;
    e.tfinger.y = fy;
    SDL_PushEvent(&e);
  };
  // From the first inventory slot to the target.
  finger(SDL_FINGERDOWN, 300.0f / 960, 480.0f / 540);
  finger(SDL_FINGERMOTION, 400.0f / 960, 350.0f / 540);
  finger(SDL_FINGERUP, float(x) / ww, float(y) / wh);
  runUntil([&] { return seen.size() >= 2; });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "down pos1/item") << "the press lands on the slot's item";
  EXPECT_EQ(seen[1], "up target");
  EXPECT_EQ(counts_.click, 0) << "a drag is not a click";
}

TEST_F(SdlWindowTest, FocusAndMinimiseBecomeLifecycleNotices) {
  int off = 0, on = 0;
  auto& life = game_->platform().lifecycle;
  life.onDeactivate = [&] { ++off; };
  life.onActivate = [&] { ++on; };
  auto windowEvent = [&](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(game_->window());
    game_->handleEvent(e);
  };
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);  // already in the background: one notice
  EXPECT_EQ(off, 1);
  EXPECT_FALSE(life.active());
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(on, 1);
  SDL_Event bg{};
  bg.type = SDL_APP_DIDENTERBACKGROUND;
  game_->handleEvent(bg);
  bg.type = SDL_APP_DIDENTERFOREGROUND;
  game_->handleEvent(bg);
  EXPECT_EQ(off, 2);
  EXPECT_EQ(on, 2);
}

TEST_F(SdlWindowTest, AStillScreenDrawsNothingAndSleepsTillTheIdleNotice) {
  Platform& pf = game_->platform();
  ASSERT_FALSE(pf.animating());
  uint64_t shown = game_->framesShown();
  int idles = 0, passes = 0;
  pf.lifecycle.setIdleThreshold(0.4);
  pf.lifecycle.onIdle = [&] { ++idles; };
  pf.lifecycle.noteInput(pf.clock.nowMs());
  auto start = std::chrono::steady_clock::now();
  while (idles == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
    game_->frame(1000);
    ++passes;
  }
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(idles, 1);
  EXPECT_GE(s, 0.4);
  EXPECT_LT(s, 1.5) << "the idle notice comes when it is due";
  EXPECT_LE(passes, 10) << "the loop sleeps instead of spinning";
  EXPECT_EQ(game_->framesShown(), shown) << "nothing moved, so nothing was drawn";
  // Input draws again.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  motion.motion.y = 10;
  game_->handleEvent(motion);
  game_->frame(0);
  EXPECT_EQ(game_->framesShown(), shown + 1);
}

// Reads the window's pixels back from the X server through libX11 (loaded at run time, so
// the test binary needs no extra link).
bool captureX(Window win, int w, int h, std::vector<uint32_t>& out, std::string& why) {
  void* lib = dlopen("libX11.so.6", RTLD_NOW);
  if (!lib) {
    why = "libX11 not found";
    return false;
  }
  auto openDisplay = reinterpret_cast<Display* (*)(const char*)>(dlsym(lib, "XOpenDisplay"));
  auto getImage = reinterpret_cast<XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned,
                                               unsigned long, int)>(dlsym(lib, "XGetImage"));
  auto closeDisplay = reinterpret_cast<int (*)(Display*)>(dlsym(lib, "XCloseDisplay"));
  Display* d = openDisplay ? openDisplay(nullptr) : nullptr;
  if (!d || !getImage) {
    why = "cannot open the X display";
    return false;
  }
  XImage* img = getImage(d, win, 0, 0, unsigned(w), unsigned(h), ~0ul, ZPixmap);
  bool ok = img && img->bits_per_pixel == 32;
  if (ok) {
    out.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
      std::memcpy(&out[size_t(y) * size_t(w)], img->data + size_t(y) * size_t(img->bytes_per_line),
                  size_t(w) * 4);
  } else {
    why = "XGetImage gave no 32-bit image";
  }
  if (img) img->f.destroy_image(img);
  closeDisplay(d);
  dlclose(lib);
  return ok;
}

// The window's geometry as the X server has it (not as SDL believes it).
struct XGeometry {
  int x = -1, y = -1, w = 0, h = 0;
};
XGeometry xGeometry(Window win) {
  XGeometry g;
  Display* d = XOpenDisplay(nullptr);
  if (!d) return g;
  XWindowAttributes a;
  Window child;
  if (XGetWindowAttributes(d, win, &a) &&
      XTranslateCoordinates(d, win, DefaultRootWindow(d), 0, 0, &g.x, &g.y, &child)) {
    g.w = a.width;
    g.h = a.height;
  }
  XCloseDisplay(d);
  return g;
}

// What the window shows against a headless screenshot of the same size.
void expectWindowShowsStage(SdlGame& game, Window win, int w, int h) {
  std::vector<uint32_t> window;
  std::string why;
  ASSERT_TRUE(captureX(win, w, h, window, why)) << why;
  // A name of its own: the tests of this file run side by side.
  auto file = std::filesystem::temp_directory_path() /
              ("sdl_window_test_shot_" + std::to_string(getpid()) + ".png");
  ASSERT_EQ(renderStageToPng(game.platform(), file.string(), w, h), "");
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.string().c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_image_surface_get_width(png), w);
  auto* data = cairo_image_surface_get_data(png);
  int stride = cairo_image_surface_get_stride(png);
  double total = 0;
  int far = 0;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < w; ++x) {
      uint32_t a = row[x], b = window[size_t(y) * size_t(w) + size_t(x)];
      int diff = 0;
      for (int s = 0; s < 24; s += 8)
        diff = std::max(diff, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
      total += diff;
      if (diff > 48) ++far;
    }
  }
  cairo_surface_destroy(png);
  std::filesystem::remove(file);
  double mean = total / (w * h);
  // Close, not equal: the GPU and the software renderer filter rotated pictures apart.
  EXPECT_LT(mean, 2.0) << w << "x" << h;
  EXPECT_LT(far, w * h / 200) << "pixels that differ a lot at " << w << "x" << h;
}

// A start with a save: the game is got ready while the window opens, its first frame is
// read back as the last start drew it, and a click made before that frame lands once.
TEST_F(SdlWindowTest, ASecondStartShowsTheSameFirstFrameAndAClickDuringTheStartLands) {
  auto save =
      std::filesystem::temp_directory_path() / ("sdl_window_test_save_" + std::to_string(getpid()));
  std::filesystem::remove_all(save);
  WindowOptions o;
  o.saveDir = save.string();
  std::vector<uint32_t> first[2];
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start + 1));
    ASSERT_NO_FATAL_FAILURE(openGame(o));
    if (start == 1) {
      int x, y;
      targetInWindow(x, y);
      for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
      }
    }
    while (game_->framesShown() == 0) game_->frame(10);
    std::string why;
    ASSERT_TRUE(captureX(xWindow(), 960, 540, first[start], why)) << why;
    game_->frame(0);  // the start finishes: the pictures it drew are stored
  }
  EXPECT_GE(game_->stageRenderer().stats().readBack, 4u) << "room, box and the slot's two";
  EXPECT_EQ(game_->stageRenderer().stats().rasterised, 0u);
  EXPECT_TRUE(first[0] == first[1]) << "read back, the same pixels as drawn";
  runUntil([&] { return counts_.click > 0; });
  EXPECT_EQ(counts_.down, 1);
  EXPECT_EQ(counts_.click, 1);
  game_.reset();
  std::filesystem::remove_all(save);
}

TEST_F(SdlWindowTest, WindowShowsWhatTheHeadlessScreenshotShows) {
  int ow, oh;
  SDL_GetRendererOutputSize(game_->sdlRenderer(), &ow, &oh);
  ASSERT_EQ(ow, 960);
  ASSERT_EQ(oh, 540);
  settle(200);
  expectWindowShowsStage(*game_, xWindow(), ow, oh);
}

// A bare X server has no window manager to carry out a full-screen request: the window must
// still cover the screen, show the whole stage letterboxed into it, and come back as it was.
TEST_F(SdlWindowTest, FullScreenShowsTheWholeStageOnTheScreenAndBack) {
  XGeometry before = xGeometry(xWindow());
  ASSERT_EQ(before.w, 960);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("switch " + std::to_string(round + 1));
    game_->setFullscreen(true);
    settle(300);
    EXPECT_TRUE(game_->fullscreen());
    XGeometry full = xGeometry(xWindow());
    EXPECT_EQ(full.x, 0);
    EXPECT_EQ(full.y, 0);
    ASSERT_EQ(full.w, 1280);
    ASSERT_EQ(full.h, 800);
    int ow, oh;
    SDL_GetRendererOutputSize(game_->sdlRenderer(), &ow, &oh);
    EXPECT_EQ(ow, 1280);
    EXPECT_EQ(oh, 800);
    // 16:10: bars above and below, the stage as wide as the screen.
    Letterbox box = game_->stageRenderer().currentLetterbox();
    EXPECT_DOUBLE_EQ(box.x, 0);
    EXPECT_DOUBLE_EQ(box.y, 40);
    expectWindowShowsStage(*game_, xWindow(), 1280, 800);

    game_->setFullscreen(false);
    settle(300);
    EXPECT_FALSE(game_->fullscreen());
    XGeometry back = xGeometry(xWindow());
    EXPECT_EQ(back.x, before.x);
    EXPECT_EQ(back.y, before.y);
    ASSERT_EQ(back.w, 960);
    ASSERT_EQ(back.h, 540);
    expectWindowShowsStage(*game_, xWindow(), 960, 540);
  }
}

}  // namespace
}  // namespace tr
