// A simulated advert service and push service, for tests, the runner and reviews.
//
// The advert service draws its own banner (bottom centre) and full-screen interstitial on a
// layer it keeps above everything else on the stage, and answers every request with the
// outcome it is set to. Its timers run on the current platform's scheduler, so a virtual
// clock drives it like everything else.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.hpp"
#include "platform/display.hpp"
#include "platform/scheduler.hpp"

namespace tr {

class Platform;

// What the network does with a request.
enum class SimOutcome {
  Loads,    // the advert arrives after the answer delay (an interstitial is then presented)
  Fails,    // a failed-to-load notice after the answer delay
  Silent,   // no answer, ever
  Refused,  // the request cannot be made at all (no notice follows)
};

// "loads", "fails", "silent", "refused"; nullopt for anything else.
std::optional<SimOutcome> parseSimOutcome(const std::string& text);
const char* simOutcomeName(SimOutcome outcome);

class SimAds : public AdService {
 public:
  // Names of the objects it puts on stage (scripts may look for them).
  static std::vector<std::string> objectNames() {
    return {"adLayer", "adbanner", "adinterstitial"};
  }
  static constexpr double kBannerWidth = 320, kBannerHeight = 50;
  static constexpr double kDefaultAnswerMs = 600;

  explicit SimAds(SimOutcome interstitial = SimOutcome::Loads,
                  SimOutcome banner = SimOutcome::Loads);

  bool supported() const override { return true; }
  void init(const std::string& bannerUnitId) override;
  void showBanner() override;
  bool loadInterstitial(const std::string& unitId) override;

  // Outcome of later requests (a request already made keeps its own).
  void setInterstitialOutcome(SimOutcome outcome) { interstitialOutcome_ = outcome; }
  void setBannerOutcome(SimOutcome outcome) { bannerOutcome_ = outcome; }
  SimOutcome interstitialOutcome() const { return interstitialOutcome_; }
  void setAnswerDelayMs(double ms) { answerMs_ = ms; }

  // What the game asked for, in order.
  const std::string& bannerUnitId() const { return bannerUnit_; }
  bool initialised() const { return initialised_; }
  int bannerRequests() const { return bannerRequests_; }
  const std::vector<std::string>& interstitialRequests() const { return requests_; }

  bool bannerShown() const;
  bool interstitialShown() const;
  // The player closes the interstitial (its close button does the same).
  void dismiss();
  // The player follows the advert out of the app (its call-to-action does the same).
  void leave();

  // The layer the adverts are drawn on (created on first use).
  std::shared_ptr<Container> layer();

 private:
  void emit(AdEvent event, bool isInterstitial);
  void keepOnTop();
  void buildBanner();
  void buildInterstitial();
  void later(double ms, std::function<void()> fn);
  // A pointer listener that does nothing once this service is gone.
  Listener guarded(std::function<void(SimAds&)> fn);

  SimOutcome interstitialOutcome_, bannerOutcome_;
  double answerMs_ = kDefaultAnswerMs;
  bool initialised_ = false;
  std::string bannerUnit_;
  int bannerRequests_ = 0;
  std::vector<std::string> requests_;
  Platform* platform_ = nullptr;  // the platform that initialised us
  std::shared_ptr<Container> layer_, banner_, interstitial_;
  // Timer callbacks hold this weakly, so a service freed before its timers is harmless.
  std::shared_ptr<SimAds*> self_;
};

class SimPush : public PushService {
 public:
  explicit SimPush(bool available = true) : available_(available) {}
  bool supported() const override { return true; }
  bool notificationsAvailable() const override { return available_; }
  void init(const std::string& appId, const std::string& senderNumber, bool flag) override;

  // Delivers a notification as the push service would.
  void emit(PushEvent event);

  struct Init {
    std::string appId, senderNumber;
    bool flag;
  };
  const std::vector<Init>& inits() const { return inits_; }

 private:
  bool available_;
  std::vector<Init> inits_;
};

}  // namespace tr
