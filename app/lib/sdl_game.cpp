#include "app/lib/sdl_game.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <thread>

#include "app/lib/ad_backends.hpp"
#include "app/lib/assets_dir.hpp"
#include "app/lib/game.hpp"
#include "app/lib/start_marks.hpp"
#include "platform/sdl/full_screen.hpp"
#include "platform/sdl/sdl_links.hpp"
#include "platform/sdl/sdl_sound.hpp"
#include "platform/sqlite_store.hpp"

namespace tr {

namespace {

// A window that fits the screen: 1280x720 where there is room, else 90% of the usable area,
// always 16:9 like the stage.
void defaultWindowSize(int& w, int& h) {
  w = 1280;
  h = 720;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    double k = std::min({1.0, 0.9 * usable.w / w, 0.9 * usable.h / h});
    w = std::max(480, int(w * k));
    h = std::max(270, int(h * k));
  }
}

// The first frame shows the shell's intro: only the shell's part of the library is loaded
// before it, the scenes' after it.
constexpr const char* kFirstFolder = "shell";
bool inFirstFolder(const std::filesystem::path& rel) {
  return !rel.empty() && *rel.begin() == kFirstFolder;
}

void printLibraryProblems(const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  size_t shown = std::min<size_t>(problems.size(), 5);
  for (size_t i = 0; i < shown; ++i) std::cerr << "twentyrooms: " << problems[i] << "\n";
  std::cerr << "twentyrooms: " << problems.size()
            << " asset problem(s); what is broken is not drawn (see --check-assets)\n";
}

}  // namespace

SdlGame::SdlGame(WindowOptions options) : options_(std::move(options)) {}

SdlGame::~SdlGame() {
  if (platform_) {
    platform_->flushStores();
    platform_->sound().stopAll();
    // The game's objects go before the renderer and the window they were drawn with.
    platform_.reset();
  }
  stageRenderer_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlGame::open(std::string& error) {
  keepLargeBuffersApart();
  // One tap acts once: SDL must not turn touches into mouse clicks or clicks into touches;
  // the loop reads both kinds itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts, as on a phone.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, "Twenty Rooms");
#if defined(__linux__) && !defined(__ANDROID__)
  // Nothing to show a window on: say so plainly before SDL probes every driver.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error =
        "no display available (set DISPLAY or WAYLAND_DISPLAY); to run without a window "
        "use --headless --script FILE";
    return false;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display available (") + SDL_GetError() +
            "); to run without a window use --headless --script FILE";
    return false;
  }
  videoUp_ = true;
  startMark("video up");
  // Without X or Wayland SDL falls back to drivers that show nothing; that is no display,
  // unless someone asked for one of them by name.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
      !(asked && driver == asked)) {
    error =
        "no display available (set DISPLAY or WAYLAND_DISPLAY); to run without a window "
        "use --headless --script FILE";
    return false;
  }
  int w = options_.width, h = options_.height;
  if (w <= 0 || h <= 0) defaultWindowSize(w, h);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // Full screen from the start: the window shows once it covers the screen.
  if (options_.fullscreen) flags |= SDL_WINDOW_HIDDEN;
  window_ =
      SDL_CreateWindow("Twenty Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    error = std::string("cannot open a window (") + SDL_GetError() +
            "); to run without a window use --headless --script FILE";
    return false;
  }
  startMark("window");
  // The save, the shell's part of the library, the game on its first screen and the pictures
  // that screen showed last time need no window: they are got ready on a thread while the
  // renderer comes up, a tenth of a second on software GL (not before SDL's video is up: its
  // D-Bus start-up forks, and a fork while another thread allocates can hang the child). The
  // game's time starts when the window is ready, as if the game had been made then.
  clock_.hold();
  std::filesystem::path pictureDir;
  StoredPictures pictures;
  std::exception_ptr failed;
  std::thread preparing([&] {
    try {
      prepareGame(pictureDir, pictures);
    } catch (...) {
      failed = std::current_exception();
    }
  });
  // Every way out below waits for it.
  struct Join {
    std::thread& t;
    ~Join() {
      if (t.joinable()) t.join();
    }
  } joined{preparing};
  SDL_SetWindowMinimumSize(window_, 320, 180);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
    return false;
  }
  startMark("renderer");
  // After the renderer, which may make the window anew for its own kind of drawing.
  fullScreen_ = std::make_unique<FullScreen>(window_);
  if (options_.fullscreen) {
    fullScreen_->set(true);
    SDL_ShowWindow(window_);
  }
  stageRenderer_ = std::make_unique<StageRenderer>(renderer_);
  // No picture is rasterised during a frame: a screen waits for its pictures instead, with
  // the last complete frame on the screen, while the game goes on.
  stageRenderer_->setDeferPictures(true);
  // A picture rasterised ahead (or one a screen waits for) wakes the loop to upload it.
  prefetchEvent_ = SDL_RegisterEvents(1);
  if (prefetchEvent_ != uint32_t(-1))
    stageRenderer_->setPrefetchNotice([type = prefetchEvent_] {
      SDL_Event ready{};
      ready.type = type;
      SDL_PushEvent(&ready);
    });

  preparing.join();
  startMark("game ready");
  if (failed) std::rethrow_exception(failed);
  if (!pictureDir.empty()) stageRenderer_->setPictureStore(pictureDir, std::move(pictures));
  clock_.start();
  return true;
}

void SdlGame::prepareGame(std::filesystem::path& pictureDir, StoredPictures& pictures) {
  startMark("getting the game ready (thread)");
  PlatformParts parts;
  parts.clock = &clock_;
  if (!options_.memoryStore) {
    std::string dir = options_.saveDir.empty() ? defaultSaveDir() : options_.saveDir;
    if (dir.empty())
      std::cerr << "twentyrooms: no folder for saves (" << SDL_GetError()
                << "); progress is kept only while the game runs\n";
    else
      parts.storeBackend = openSaveStore(dir);
    // The first frame as it was last drawn, so that the next start need not draw it again.
    if (!dir.empty()) {
      pictureDir = std::filesystem::path(dir) / "first-frame";
      pictures = readPictureStore(pictureDir);
    }
  }
  if (options_.audio) {
    auto sound = std::make_unique<SdlSound>(SdlSound::Start::Later);
    sound_ = sound.get();
    parts.sound = std::move(sound);
  }
  parts.links = std::make_unique<SdlLinks>();
  AdChoice ads = adChoiceFromEnvironment();
  std::string adsError;
  if (!options_.ads.empty() && !parseAdsFlag(options_.ads, ads, adsError))
    std::cerr << "twentyrooms: --ads: " << adsError << "\n";
  installAdBackends(parts, ads);
  parts.seed = uint64_t(SDL_GetPerformanceCounter());
  platform_ = std::make_unique<Platform>(std::move(parts));

  std::error_code ec;
  restDeferred_ = std::filesystem::is_directory(options_.assetDir / kFirstFolder, ec);
  if (restDeferred_)
    printLibraryProblems(platform_->library.loadDirectory(options_.assetDir, inFirstFolder));
  else
    printLibraryProblems(platform_->library.loadDirectory(options_.assetDir));
  bindGameClasses(platform_->library);
  startGame(*platform_);
  startMark("game ready (thread)");
}

Point SdlGame::windowToStage(double x, double y) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // HiDPI: window points and output pixels differ.
  double kx = ww > 0 ? double(ow) / ww : 1, ky = wh > 0 ? double(oh) / wh : 1;
  return Letterbox::fit(ow, oh).toStage(x * kx, y * ky);
}

void SdlGame::setFullscreen(bool on) {
  fullScreen_->set(on);
  redraw_ = true;
}

bool SdlGame::fullscreen() const {
  return fullScreen_->on();
}

void SdlGame::quit() {
  if (quit_) return;
  quit_ = true;
  platform_->flushStores();
}

void SdlGame::finishStart() {
  startFinished_ = true;
  stageRenderer_->storeFirstFrame();
  // The cursor theme is read now: the first frame shows the system's arrow anyway.
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  if (handShown_ && hand_) SDL_SetCursor(hand_);
  if (restDeferred_)
    printLibraryProblems(platform_->library.loadDirectory(
        options_.assetDir, [](const std::filesystem::path& rel) { return !inFirstFolder(rel); }));
  if (sound_) sound_->start();
}

void SdlGame::handleEvent(const SDL_Event& e) {
  Platform& pf = *platform_;
  if (prefetchEvent_ != uint32_t(-1) && e.type == prefetchEvent_) return;  // nothing to show
  redraw_ = true;
  auto finger = [&](const SDL_TouchFingerEvent& f) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return Letterbox::fit(ow, oh).toStage(f.x * ow, f.y * oh);
  };
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      pf.lifecycle.deactivate();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      pf.lifecycle.activate();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          pf.lifecycle.deactivate();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          pf.lifecycle.activate();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Clicks that SDL made up from a touch: the finger events already carry that tap.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      pf.queuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                      windowToStage(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      pf.queuePointer(PointerAction::Move, windowToStage(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      // Touches made up from the mouse, and any second finger: one pointer only.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || fingerDown_) break;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      pf.queuePointer(PointerAction::Down, finger(e.tfinger));
      break;
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !fingerDown_ || e.tfinger.fingerId != finger_)
        break;
      pf.queuePointer(PointerAction::Move, finger(e.tfinger));
      break;
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || !fingerDown_ || e.tfinger.fingerId != finger_)
        break;
      fingerDown_ = false;
      pf.queuePointer(PointerAction::Up, finger(e.tfinger));
      break;
    case SDL_KEYDOWN: {
      pf.lifecycle.noteInput(clock_.nowMs());
      auto key = e.key.keysym.sym;
      bool full = fullscreen();
      if (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
        setFullscreen(!full);
      else if (key == SDLK_ESCAPE && full)
        setFullscreen(false);
      break;
    }
    case SDL_MOUSEWHEEL:
      pf.lifecycle.noteInput(clock_.nowMs());
      break;
    default:
      break;
  }
}

void SdlGame::updateCursor() {
  bool hand = platform_->stage->handCursorShown();
  if (hand == handShown_) return;
  handShown_ = hand;
  if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

void SdlGame::frame(double maxWaitMs) {
  Platform& pf = *platform_;
  // Right after the first frame, before any input: a tap waits for what it needs.
  if (framesShown_ > 0 && !startFinished_) finishStart();
  double now = clock_.nowMs();
  // Sleep until something is due: the next timeline frame while clips play, a smooth
  // refresh while a tween moves, else the next timer or the idle notice.
  double until = pf.nextWakeMs();
  if (pf.scheduler.hasTweens()) until = std::min(until, now + 16);
  double wait = std::clamp(until - now, 0.0, std::max(0.0, maxWaitMs));
  // Show the stage at once; upload what is ready without sleeping first.
  if (framesShown_ == 0 || redraw_) wait = 0;
  wait = std::min(wait, stageRenderer_->uploadDueInMs());
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, int(std::ceil(wait)))) {
    handleEvent(e);
    while (!quit_ && SDL_PollEvent(&e)) handleEvent(e);
  }
  if (quit_) return;
  if (sound_) sound_->poll();
  bool moving = pf.animating();
  auto due = pf.scheduler.nextDue();
  pf.tick();
  updateCursor();
  // A timer that fired may have changed anything; a still screen stays as it was drawn.
  bool fired = due && *due <= clock_.nowMs();
  // A screen that waits for its pictures is tried again whenever one arrives.
  bool waiting = stageRenderer_->waitingFor() > 0;
  bool drawing = framesShown_ == 0 || redraw_ || moving || fired || waiting || pf.animating();
  // A few at a time, so that no frame takes long (fewer when a frame follows).
  stageRenderer_->uploadForFrame(drawing);
  if (!drawing) return;
  // A screen whose last pictures took this pass's time is shown on the next one.
  redraw_ = !stageRenderer_->roomToDraw();
  if (redraw_) return;
  // Not presented while a picture it shows is on its way: the last frame stays up.
  if (!stageRenderer_->draw(*pf.stage, pf.library.assetRoot())) return;
  if (framesShown_ == 0) startMark("first frame drawn");
  stageRenderer_->present();
  if (framesShown_ == 0) startMark("first frame presented");
  ++framesShown_;
  // The views it leads to are made ready meanwhile, moving or not.
  if (startFinished_) stageRenderer_->lookAhead(*pf.stage);
}

int SdlGame::run() {
  while (!quit_) {
    frame();
    if (options_.exitAfterFirstFrame && framesShown_ > 0) {
      std::cout << "first frame" << std::endl;
      stageRenderer_->storeFirstFrame();
      quit();
    }
  }
  return 0;
}

int runWindowed(const WindowOptions& options) {
  SdlGame game(options);
  std::string error;
  if (!game.open(error)) {
    std::cerr << "twentyrooms: " << error << "\n";
    return 1;
  }
  return game.run();
}

}  // namespace tr
