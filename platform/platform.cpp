/*
 * Ties clock, input, scheduler, stage and stores together and drives them from tick(). Pointer
 * events wait in a queue until the next tick, which handles them before timers and timeline frames
 * and commits the stores last. nextWakeMs() tells the caller when another tick is worthwhile.
 */
#include "platform/platform.hpp"

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/headless/headless_sound.hpp"

namespace tr {

namespace {
Platform* g_current = nullptr;
}

// parts.clock is dereferenced at once and must not be null; other absent parts get a default. The
// new platform becomes the current one and remembers its predecessor, so nested platforms should
// end in reverse order.
Platform::Platform(PlatformParts parts)
    : clock(*parts.clock),
      scheduler(*parts.clock),
      random(parts.seed),
      stage(std::make_shared<Stage>()),
      stores(parts.storeBackend ? std::move(parts.storeBackend)
                                : std::make_unique<MemoryStoreBackend>()),
      sound_(parts.sound ? std::move(parts.sound) : std::make_unique<HeadlessSound>(*parts.clock)),
      links_(parts.links ? std::move(parts.links) : std::make_unique<RecordingLinks>()),
      ads_(parts.ads ? std::move(parts.ads) : std::make_unique<UnsupportedAds>()),
      push_(parts.push ? std::move(parts.push) : std::make_unique<UnsupportedPush>()) {
  previous_ = g_current;
  g_current = this;
  frameBase_ = clock.nowMs();
  lifecycle.noteInput(clock.nowMs());
  lifecycle.beforeDeactivate = [this] { flushStores(); };
}

Platform::~Platform() {
  flushStores();
  scheduler.cancelAll();
  stage->removeAllChildren();
  if (g_current == this) g_current = previous_;
}

Platform& Platform::current() {
  if (!g_current) {
    std::cerr << "twentyrooms: no platform has been set up\n";
    std::abort();
  }
  return *g_current;
}

bool Platform::exists() {
  return g_current != nullptr;
}

void Platform::queuePointer(PointerAction action, Point p) {
  input_.emplace_back(action, p);
}

void Platform::processInput() {
  while (!input_.empty()) {
    auto [action, p] = input_.front();
    // Removed before it is handled, so an event queued by a handler joins the end and still runs
    // in this call.
    input_.pop_front();
    lifecycle.noteInput(clock.nowMs());
    switch (action) {
      case PointerAction::Down:
        stage->pointerDown(p);
        break;
      case PointerAction::Move:
        stage->pointerMove(p);
        break;
      case PointerAction::Up:
        stage->pointerUp(p);
        break;
    }
  }
}

void Platform::tick() {
  double now = clock.nowMs();
  processInput();
  scheduler.advance(now);
  // Fixed-rate timeline: catch up with at most a few steps, never spiral.
  uint64_t due = static_cast<uint64_t>(std::floor((now - frameBase_) / kFrameMs + 1e-9));
  // With 10 frames done and 20 due, the count jumps to 16 and frames 17 to 20 run; the six between
  // are dropped.
  if (due > framesDone_ + 4) framesDone_ = due - 4;
  while (framesDone_ < due) {
    ++framesDone_;
    stage->stepTimelines();
    scheduler.runFrameCallbacks();
  }
  lifecycle.check(now);
  stores.commit();
}

double Platform::nextWakeMs() const {
  double next = frameBase_ + double(framesDone_ + 1) * kFrameMs;
  if (!animating()) {
    // With nothing moving, one second is the longest wait; a due timer or the idle limit shortens
    // it.
    next = clock.nowMs() + 1000.0;
    if (auto t = scheduler.nextDue()) next = std::min(next, *t);
    if (lifecycle.idleThreshold() > 0)
      next = std::min(next, std::max(clock.nowMs(),
                                     lifecycle.lastInput() + lifecycle.idleThreshold() * 1000.0));
  }
  return next;
}

bool Platform::animating() const {
  return stage->anyClipPlaying() || scheduler.hasTweens() || scheduler.hasFrameCallbacks();
}

}  // namespace tr
