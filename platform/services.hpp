// The outside world that is not drawing or sound: links, app lifecycle, adverts, push.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tr {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void open(const std::string& url) = 0;
};

// Remembers what was opened (headless runs and tests).
class RecordingLinks : public LinkOpener {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// Idle, background and foreground notices. The front-end reports input and focus changes;
// the game registers handlers.
class Lifecycle {
 public:
  void setIdleThreshold(double seconds) { idleSeconds_ = seconds; }
  double idleThreshold() const { return idleSeconds_; }
  std::function<void()> onIdle, onDeactivate, onActivate;
  // Hook for the platform: runs before onDeactivate (commits the stores).
  std::function<void()> beforeDeactivate;

  void noteInput(double nowMs) {
    lastInput_ = nowMs;
    idleSent_ = false;
  }
  // Sends the idle notice once per quiet spell that reaches the threshold.
  void check(double nowMs) {
    if (idleSeconds_ <= 0 || idleSent_) return;
    if (nowMs - lastInput_ >= idleSeconds_ * 1000.0) {
      idleSent_ = true;
      if (onIdle) onIdle();
    }
  }
  void deactivate() {
    if (!active_) return;
    active_ = false;
    if (beforeDeactivate) beforeDeactivate();
    if (onDeactivate) onDeactivate();
  }
  void activate() {
    if (active_) return;
    active_ = true;
    if (onActivate) onActivate();
  }
  bool active() const { return active_; }
  double lastInput() const { return lastInput_; }

 private:
  double idleSeconds_ = 0;
  double lastInput_ = 0;
  bool idleSent_ = false;
  bool active_ = true;
};

}  // namespace tr
