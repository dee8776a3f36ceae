#include "shell/adverts.hpp"

#include "platform/platform.hpp"
#include "shell/settings.hpp"

namespace tr {

AdShield::AdShield(std::shared_ptr<Clip> adblock)
    : adblock_(adblock),
      platform_(Platform::exists() ? &pf() : nullptr),
      self_(std::make_shared<AdShield*>(this)) {
  if (!platform_ || !platform_->ads().supported()) return;
  active_ = true;
  AdService& ads = platform_->ads();
  std::weak_ptr<AdShield*> weak = self_;
  // Listening first costs nothing and means no early notice can slip past.
  ads.onEvent = [weak](AdEvent event, bool isInterstitial) {
    if (auto self = weak.lock()) (*self)->onAdEvent(event, isInterstitial);
  };
  ads.init(settings::bannerUnitId);
  ads.showBanner();
  adblockfun();
  cycle_ = platform_->scheduler.setInterval(kCycleMs, [weak] {
    if (auto self = weak.lock()) (*self)->adblockfun();
  });
}

AdShield::~AdShield() {
  self_.reset();
  // Only touch the scheduler of the platform we started on, and only while it lives.
  if (!platform_ || !Platform::exists() || &pf() != platform_) return;
  cancelPending();
  platform_->scheduler.cancel(cycle_);
}

bool AdShield::alive() const {
  return platform_ && Platform::exists() && &pf() == platform_;
}

void AdShield::adblockfun() {
  if (!active_ || !alive()) return;
  if (auto shield = adblock_.lock()) {
    shield->gotoAndStop(2);
    shield->y = kCoverY;
  }
  cancelPending();
  std::weak_ptr<AdShield*> weak = self_;
  request_ = platform_->scheduler.setTimeout(kRequestDelayMs, [weak] {
    if (auto self = weak.lock()) (*self)->request();
  });
}

void AdShield::request() {
  request_ = 0;
  if (!alive()) return;
  // A request that cannot be made raises no notice: uncover at once.
  if (!platform_->ads().loadInterstitial(settings::interstitialUnitId)) {
    moveAway();
    return;
  }
  std::weak_ptr<AdShield*> weak = self_;
  timeout_ = platform_->scheduler.setTimeout(kAnswerTimeoutMs, [weak] {
    if (auto self = weak.lock()) {
      (*self)->timeout_ = 0;
      (*self)->moveAway();
    }
  });
}

void AdShield::onAdEvent(AdEvent event, bool isInterstitial) {
  // A banner arriving says nothing about the interstitial the shield waits for.
  if (event == AdEvent::Received && !isInterstitial) return;
  moveAway();
}

void AdShield::moveAway() {
  if (timeout_ && alive()) platform_->scheduler.cancel(timeout_);
  timeout_ = 0;
  if (auto shield = adblock_.lock()) shield->y = kAwayY;
}

bool AdShield::covering() const {
  auto shield = adblock_.lock();
  return shield && shield->y == kCoverY;
}

void AdShield::cancelPending() {
  if (request_) platform_->scheduler.cancel(request_);
  if (timeout_) platform_->scheduler.cancel(timeout_);
  request_ = timeout_ = 0;
}

void registerPush() {
  if (!Platform::exists()) return;
  PushService& push = pf().push();
  if (!push.supported() || !push.notificationsAvailable()) return;
  // Alerts, taps, tokens and tags: the game reacts to none of them, and push failures are
  // not the player's business.
  push.onEvent = [](PushEvent) {};
  push.init(settings::pushAppId, settings::pushSenderNumber, true);
}

}  // namespace tr
