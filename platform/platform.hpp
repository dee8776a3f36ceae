// The platform as the game sees it: one object that owns the stage, the library, the clock
// driven scheduler and every outside service. The front-end (SDL or headless) builds it and
// calls tick() in its loop.
#pragma once

#include <deque>
#include <memory>

#include "platform/ads.hpp"
#include "platform/clock.hpp"
#include "platform/library.hpp"
#include "platform/scheduler.hpp"
#include "platform/services.hpp"
#include "platform/sound.hpp"
#include "platform/stage.hpp"
#include "platform/store.hpp"

#ifndef TR_FRAME_RATE
#define TR_FRAME_RATE 30
#endif

namespace tr {

constexpr int kFrameRate = TR_FRAME_RATE;
constexpr double kFrameMs = 1000.0 / kFrameRate;

struct PlatformParts {
  Clock* clock = nullptr;  // not owned
  std::unique_ptr<StoreBackend> storeBackend;
  std::unique_ptr<SoundSystem> sound;
  std::unique_ptr<LinkOpener> links;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<PushService> push;
  uint64_t seed = 1;
};

enum class PointerAction { Down, Move, Up };

class Platform {
 public:
  explicit Platform(PlatformParts parts);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // The platform in use (the last one made that is still alive).
  static Platform& current();
  static bool exists();

  Clock& clock;
  Scheduler scheduler;
  Random random;
  std::shared_ptr<Stage> stage;
  Library library;
  StoreSystem stores;
  Lifecycle lifecycle;

  SoundSystem& sound() { return *sound_; }
  LinkOpener& links() { return *links_; }
  AdService& ads() { return *ads_; }
  PushService& push() { return *push_; }

  // Input from the front-end, in stage coordinates; handled at the start of the next tick.
  void queuePointer(PointerAction action, Point p);
  // Handles queued input now (the runner uses this to act between ticks).
  void processInput();

  // One tick: input, due timers and tweens, the timeline steps that are due, per-frame
  // callbacks, the idle check, then the commit of what the stores were told this tick.
  void tick();
  // Number of timeline steps taken so far.
  uint64_t framesStepped() const { return framesDone_; }
  // When the loop must wake up next even without input (ms on the clock).
  double nextWakeMs() const;
  // True while something animates (a playing clip, a tween, a frame callback).
  bool animating() const;

  // Background / quit: commit at once.
  void flushStores() { stores.commit(); }

 private:
  std::unique_ptr<SoundSystem> sound_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<PushService> push_;
  std::deque<std::pair<PointerAction, Point>> input_;
  uint64_t framesDone_ = 0;
  double frameBase_ = 0;
  Platform* previous_ = nullptr;
};

inline Platform& pf() {
  return Platform::current();
}

}  // namespace tr
