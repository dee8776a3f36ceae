/*
 * Keeps timers, tweens and frame callbacks in three maps that share one id counter, so cancel()
 * can try an id on each without hitting the wrong entry. advance() fires due timers first and then
 * moves the tweens; runFrameCallbacks() is a separate step. Callbacks may add or cancel entries
 * while either runs, which shapes how both walk the maps.
 */
#include "platform/scheduler.hpp"

#include <algorithm>
#include <vector>

#include "platform/clock.hpp"

namespace tr {

TimerId Scheduler::setTimeout(double ms, std::function<void()> fn) {
  TimerId id = next_++;
  timers_[id] = {clock_.nowMs() + std::max(0.0, ms), 0, std::move(fn)};
  return id;
}

TimerId Scheduler::setInterval(double ms, std::function<void()> fn) {
  TimerId id = next_++;
  double p = std::max(1.0, ms);
  timers_[id] = {clock_.nowMs() + p, p, std::move(fn)};
  return id;
}

TimerId Scheduler::tweenTo(const ObjectPtr& obj, double x, double y, double ms, Ease ease,
                           std::function<void()> done) {
  TimerId id = next_++;
  tweens_[id] = {obj,  obj->x,         obj->y, x, y, clock_.nowMs(), std::max(0.0, ms),
                 ease, std::move(done)};
  return id;
}

TimerId Scheduler::onFrame(std::function<void()> fn) {
  TimerId id = next_++;
  frameFns_[id] = std::move(fn);
  return id;
}

void Scheduler::cancel(TimerId id) {
  timers_.erase(id);
  tweens_.erase(id);
  frameFns_.erase(id);
}

void Scheduler::cancelAll() {
  timers_.clear();
  tweens_.clear();
  frameFns_.clear();
}

namespace {
double eased(Ease e, double t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}
}  // namespace

void Scheduler::advance(double now) {
  // Timers: always the earliest due one next, so callbacks that add timers stay in order.
  for (int guard = 0; guard < 100000; ++guard) {
    auto best = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->second.due > now) continue;
      // Only a strictly earlier time wins, so on a tie the lower id stays chosen.
      if (best == timers_.end() || it->second.due < best->second.due) best = it;
    }
    if (best == timers_.end()) break;
    TimerId id = best->first;
    // Copied, since the entry may be gone by the time fn runs: a one-shot is erased first, and an
    // interval may cancel itself.
    auto fn = best->second.fn;
    // Stepping from the old due time avoids drift and catches up: a 10 ms interval due at 10 fires
    // for 10, 20 and 30 in one advance(35).
    if (best->second.period > 0)
      best->second.due += best->second.period;
    else
      timers_.erase(best);
    (void)id;
    fn();
  }
  // Tweens.
  std::vector<TimerId> ids;
  // Ids are collected first because done may add or erase tweens; one added here waits for the
  // next advance().
  for (auto& [id, t] : tweens_) ids.push_back(id);
  for (TimerId id : ids) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) continue;
    Tween& t = it->second;
    // A zero duration counts as arrived, which also avoids dividing by zero.
    double k = t.duration <= 0 ? 1.0 : std::clamp((now - t.start) / t.duration, 0.0, 1.0);
    double e = eased(t.ease, k);
    t.obj->x = t.fromX + (t.toX - t.fromX) * e;
    t.obj->y = t.fromY + (t.toY - t.fromY) * e;
    if (k >= 1.0) {
      // Taken out before the erase, which ends t; keep holds the object until done returns.
      auto done = std::move(t.done);
      auto keep = t.obj;
      tweens_.erase(it);
      if (done) done();
    }
  }
}

void Scheduler::runFrameCallbacks() {
  std::vector<TimerId> ids;
  for (auto& [id, f] : frameFns_) ids.push_back(id);
  for (TimerId id : ids) {
    auto it = frameFns_.find(id);
    if (it == frameFns_.end()) continue;
    auto fn = it->second;
    fn();
  }
}

std::optional<double> Scheduler::nextDue() const {
  std::optional<double> best;
  for (auto& [id, t] : timers_)
    if (!best || t.due < *best) best = t.due;
  for (auto& [id, t] : tweens_)
    if (!best || t.start + t.duration < *best) best = t.start + t.duration;
  return best;
}

}  // namespace tr
