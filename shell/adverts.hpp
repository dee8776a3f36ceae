// The advert shield and push registration of the shell.
//
// `Main` makes one AdShield when it is created, handing it the `adblock` clip it placed
// above everything (frame 2 is the shield picture), and calls registerPush() once. With an
// advert service that is not supported nothing happens: no banner, no shield, no
// interstitial.
#pragma once

#include <memory>

#include "platform/ads.hpp"
#include "platform/clip.hpp"
#include "platform/scheduler.hpp"

namespace tr {

class Platform;

class AdShield {
 public:
  static constexpr double kCoverY = 280;  // over the whole screen
  static constexpr double kAwayY = 850;   // out of sight below it
  static constexpr double kRequestDelayMs = 1000;
  static constexpr double kCycleMs = 240000;
  // A service that never answers must not leave the game covered: the shield gives up this
  // long after the request was made.
  static constexpr double kAnswerTimeoutMs = 8000;

  // If the platform's advert service is supported: initialise it with the banner unit id,
  // show the banner, listen to its notifications, run `adblockfun` now and every 4 minutes.
  explicit AdShield(std::shared_ptr<Clip> adblock);
  ~AdShield();
  AdShield(const AdShield&) = delete;
  AdShield& operator=(const AdShield&) = delete;

  // The interstitial cycle: cover the screen, request an interstitial 1000 ms later.
  void adblockfun();
  // Moves the shield out of sight (every notification but a received banner does this).
  void moveAway();
  bool covering() const;
  bool active() const { return active_; }

 private:
  void request();
  void onAdEvent(AdEvent event, bool isInterstitial);
  void cancelPending();
  bool alive() const;  // the platform we started on is still the current one

  std::weak_ptr<Clip> adblock_;
  Platform* platform_ = nullptr;
  bool active_ = false;
  TimerId cycle_ = 0, request_ = 0, timeout_ = 0;
  // The notification callback checks this, so a service that outlives the shell is harmless.
  std::shared_ptr<AdShield*> self_;
};

// Push registration at the shell's creation: if the push service is supported and
// notifications are available, initialise it with the push ids and listen to its seven
// notifications, which the game ignores.
void registerPush();

}  // namespace tr
