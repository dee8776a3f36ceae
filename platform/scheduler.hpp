// Timers, position tweens and per-frame callbacks, all driven by the injected clock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/display.hpp"

namespace tr {

using TimerId = uint64_t;

enum class Ease { Linear, OutQuad, InOutQuad };

class Scheduler {
 public:
  explicit Scheduler(const class Clock& clock) : clock_(clock) {}

  // One-shot delay. Returns an id for cancel().
  TimerId setTimeout(double ms, std::function<void()> fn);
  // Repeating interval (at least 1 ms).
  TimerId setInterval(double ms, std::function<void()> fn);
  // Moves obj's position to (x, y) over ms; done runs once it has arrived. The tween keeps
  // the object alive, so it completes even if the object leaves the stage meanwhile.
  TimerId tweenTo(const ObjectPtr& obj, double x, double y, double ms, Ease ease,
                  std::function<void()> done);
  // Runs every timeline frame until cancelled.
  TimerId onFrame(std::function<void()> fn);
  void cancel(TimerId id);
  void cancelAll();

  // Fires every timer due at or before now, earliest first (ties in order of creation),
  // and moves tweens on to now.
  void advance(double nowMs);
  void runFrameCallbacks();

  // Earliest time something is due (timer or tween end), if any.
  std::optional<double> nextDue() const;
  bool hasTweens() const { return !tweens_.empty(); }
  bool hasFrameCallbacks() const { return !frameFns_.empty(); }
  size_t pendingTimers() const { return timers_.size(); }

 private:
  struct Timer {
    double due;
    double period;  // 0 for one-shot
    std::function<void()> fn;
  };
  struct Tween {
    ObjectPtr obj;
    double fromX, fromY, toX, toY, start, duration;
    Ease ease;
    std::function<void()> done;
  };
  const Clock& clock_;
  TimerId next_ = 1;
  std::map<TimerId, Timer> timers_;
  std::map<TimerId, Tween> tweens_;
  std::map<TimerId, std::function<void()>> frameFns_;
};

}  // namespace tr
