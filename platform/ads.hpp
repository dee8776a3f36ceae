// Advert and push services. The desktop build has neither; the backends here answer
// "not supported". A simulated advert service for tests and reviews lives beside them.
#pragma once

#include <functional>
#include <string>

namespace tr {

enum class AdEvent { FailedToLoad, Received, Presented, Dismissed, LeftApplication };

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool supported() const = 0;
  virtual void init(const std::string& bannerUnitId) = 0;
  // Banner centred horizontally at the bottom of the screen.
  virtual void showBanner() = 0;
  // Loads an interstitial and shows it as soon as it has loaded. Returns false when the
  // request cannot be made at all (no notification follows then).
  virtual bool loadInterstitial(const std::string& unitId) = 0;
  // Notifications; isInterstitial is meaningful for Received.
  std::function<void(AdEvent, bool isInterstitial)> onEvent;
};

class UnsupportedAds : public AdService {
 public:
  bool supported() const override { return false; }
  void init(const std::string&) override {}
  void showBanner() override {}
  bool loadInterstitial(const std::string&) override { return false; }
};

enum class PushEvent {
  AlertDismissed,
  ReceivedInFront,
  ResumedFromNotification,
  TokenRegistered,
  TokenRegistrationFailed,
  TagsLoaded,
  TagsFailed
};

class PushService {
 public:
  virtual ~PushService() = default;
  virtual bool supported() const = 0;
  virtual bool notificationsAvailable() const = 0;
  virtual void init(const std::string& appId, const std::string& senderNumber, bool flag) = 0;
  std::function<void(PushEvent)> onEvent;
};

class UnsupportedPush : public PushService {
 public:
  bool supported() const override { return false; }
  bool notificationsAvailable() const override { return false; }
  void init(const std::string&, const std::string&, bool) override {}
};

}  // namespace tr
