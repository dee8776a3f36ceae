// The advert shield: the cycle at start and every four minutes, what moves it away, and that
// no answer of the advert service leaves the screen covered.
#include <gtest/gtest.h>

#include "platform/headless/sim_ads.hpp"
#include "platform/platform.hpp"
#include "shell/adverts.hpp"
#include "shell/settings.hpp"

namespace tr {
namespace {

// A root with a button and the shield over it, as the shell lays them out: the shield's
// frame 2 picture spans the stage when the clip sits at y = 280.
constexpr const char* kLib = R"({ "clips": {
  "Root": { "frames": 1, "children": [
      { "name": "playbtn", "hit": true, "x": 400, "y": 200, "w": 160, "h": 80 },
      { "name": "adblock", "clip": "Shield", "x": 0, "y": 850 } ] },
  "Shield": { "frames": 2, "children": [
      { "name": "shieldart", "picture": "shell/shield.svg", "x": 0, "y": -280,
        "w": 960, "h": 560, "span": [2, 2] } ] }
} })";

struct Game {
  VirtualClock clock;
  SimAds* ads = nullptr;  // owned by the platform
  SimPush* push = nullptr;
  std::unique_ptr<Platform> platform;
  ClipPtr root, adblock;
  std::unique_ptr<AdShield> shield;
  int clicks = 0;

  explicit Game(SimOutcome outcome, bool supported = true, SimOutcome banner = SimOutcome::Loads) {
    PlatformParts parts;
    parts.clock = &clock;
    if (supported) {
      auto a = std::make_unique<SimAds>(outcome, banner);
      ads = a.get();
      parts.ads = std::move(a);
      auto p = std::make_unique<SimPush>();
      push = p.get();
      parts.push = std::move(p);
    }
    platform = std::make_unique<Platform>(std::move(parts));
    for (auto& problem : platform->library.loadText(kLib, "ads.json")) ADD_FAILURE() << problem;
    root = platform->library.create("Root");
    root->name = "Main";
    adblock = root->childAs<Clip>("adblock");
    root->child("playbtn")->addEventListener(PointerType::Click,
                                             [this](PointerEvent&) { ++clicks; });
    // The shell makes the shield when it is created, before it is on stage.
    shield = std::make_unique<AdShield>(adblock);
    platform->stage->addChild(root);
  }
  ~Game() {
    shield.reset();
    platform.reset();
  }
  // Moves the clock to an absolute time, tick by tick.
  void at(double ms) {
    while (clock.nowMs() + kFrameMs <= ms) {
      clock.advance(kFrameMs);
      platform->tick();
    }
    if (clock.nowMs() < ms) {
      clock.set(ms);
      platform->tick();
    }
  }
  void tap(Point p) {
    platform->queuePointer(PointerAction::Down, p);
    platform->tick();
    platform->queuePointer(PointerAction::Up, p);
    platform->tick();
  }
  int requests() const { return int(ads->interstitialRequests().size()); }
};

constexpr double kRequest = AdShield::kRequestDelayMs;
constexpr double kAnswer = SimAds::kDefaultAnswerMs;
// Timers fire on the frame ticks, so each delay may end up to a frame late.
constexpr double kLate = 2 * kFrameMs;

TEST(AdShield, CoversAtCreationAndRequestsTheInterstitialOneSecondLater) {
  Game g(SimOutcome::Silent);
  EXPECT_TRUE(g.shield->covering());
  EXPECT_EQ(g.adblock->currentFrame(), 2);
  EXPECT_EQ(g.adblock->y, AdShield::kCoverY);
  EXPECT_TRUE(g.ads->initialised());
  EXPECT_EQ(g.ads->bannerUnitId(), settings::bannerUnitId);
  EXPECT_EQ(g.ads->bannerRequests(), 1);
  g.at(kRequest - 1);
  EXPECT_EQ(g.requests(), 0);
  g.at(kRequest + kLate);
  ASSERT_EQ(g.requests(), 1);
  EXPECT_EQ(g.ads->interstitialRequests()[0], settings::interstitialUnitId);
  // A banner arriving meanwhile leaves the shield where it is.
  EXPECT_TRUE(g.ads->bannerShown());
  EXPECT_TRUE(g.shield->covering());
}

// Every outcome of the request ends with the screen uncovered, and by when.
TEST(AdShield, NoOutcomeLeavesTheScreenCovered) {
  struct Case {
    SimOutcome outcome;
    double uncoveredBy;  // ms after start
    bool interstitial;   // shown afterwards
    int requests;
  };
  const Case cases[] = {
      {SimOutcome::Loads, kRequest + kAnswer, true, 1},
      {SimOutcome::Fails, kRequest + kAnswer, false, 1},
      {SimOutcome::Refused, kRequest, false, 0},
      {SimOutcome::Silent, kRequest + AdShield::kAnswerTimeoutMs, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(simOutcomeName(c.outcome));
    Game g(c.outcome);
    g.at(c.uncoveredBy - 1);
    EXPECT_TRUE(g.shield->covering());
    g.at(c.uncoveredBy + kLate);
    EXPECT_FALSE(g.shield->covering());
    EXPECT_EQ(g.adblock->y, AdShield::kAwayY);
    EXPECT_EQ(g.ads->interstitialShown(), c.interstitial);
    EXPECT_EQ(g.requests(), c.requests);
    // And nothing puts it back before the next cycle.
    g.at(AdShield::kCycleMs - 1);
    EXPECT_FALSE(g.shield->covering());
  }
}

TEST(AdShield, EveryNoticeButAReceivedBannerMovesTheShieldAway) {
  struct Case {
    AdEvent event;
    bool isInterstitial;
    bool movesAway;
  };
  const Case cases[] = {
      {AdEvent::FailedToLoad, false, true},    {AdEvent::FailedToLoad, true, true},
      {AdEvent::Received, false, false},       {AdEvent::Received, true, true},
      {AdEvent::Presented, true, true},        {AdEvent::Dismissed, true, true},
      {AdEvent::LeftApplication, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.event) << " interstitial " << c.isInterstitial);
    Game g(SimOutcome::Silent, true, SimOutcome::Silent);
    ASSERT_TRUE(g.shield->covering());
    g.ads->onEvent(c.event, c.isInterstitial);
    EXPECT_EQ(g.shield->covering(), !c.movesAway);
  }
}

TEST(AdShield, AFailedBannerUncoversBeforeTheRequest) {
  Game g(SimOutcome::Silent, true, SimOutcome::Fails);
  g.at(kAnswer + kLate);
  EXPECT_FALSE(g.shield->covering());
  EXPECT_FALSE(g.ads->bannerShown());
  // The interstitial is still asked for; it shows over the game when it comes.
  g.at(kRequest + kLate);
  EXPECT_EQ(g.requests(), 1);
}

TEST(AdShield, NothingUnderTheShieldCanBeTouched) {
  Game g(SimOutcome::Fails);
  g.tap({480, 240});
  EXPECT_EQ(g.clicks, 0);
  g.at(kRequest + kAnswer + kLate);
  g.tap({480, 240});
  EXPECT_EQ(g.clicks, 1);
}

TEST(AdShield, TheCycleRunsAgainEveryFourMinutes) {
  Game g(SimOutcome::Fails);
  g.at(kRequest + kAnswer + kLate);
  ASSERT_FALSE(g.shield->covering());
  for (int cycle = 1; cycle <= 3; ++cycle) {
    SCOPED_TRACE(cycle);
    double start = cycle * AdShield::kCycleMs;
    g.at(start - 1);
    EXPECT_FALSE(g.shield->covering());
    g.at(start + kLate);
    EXPECT_TRUE(g.shield->covering());
    // This time the network cannot be reached at all.
    if (cycle == 2) g.ads->setInterstitialOutcome(SimOutcome::Refused);
    if (cycle == 3) g.ads->setInterstitialOutcome(SimOutcome::Loads);
    g.at(start + kRequest - 1);
    EXPECT_EQ(g.requests(), cycle == 3 ? 2 : cycle);
    g.at(start + kRequest + kAnswer + 2 * kLate);
    EXPECT_FALSE(g.shield->covering());
    EXPECT_EQ(g.requests(), cycle == 1 ? 2 : cycle);
  }
  EXPECT_TRUE(g.ads->interstitialShown());
}

TEST(AdShield, AnAnswerAfterTheTimeoutIsHarmlessAndTheTimeoutDoesNotOutliveItsCycle) {
  Game g(SimOutcome::Silent);
  g.at(kRequest + AdShield::kAnswerTimeoutMs + kLate);
  ASSERT_FALSE(g.shield->covering());
  g.ads->onEvent(AdEvent::Presented, true);  // a late answer
  EXPECT_FALSE(g.shield->covering());
  // The next cycle's shield is not taken down by anything left from the first.
  g.ads->setInterstitialOutcome(SimOutcome::Silent);
  g.at(AdShield::kCycleMs + kRequest + AdShield::kAnswerTimeoutMs - 1);
  EXPECT_TRUE(g.shield->covering());
  g.at(AdShield::kCycleMs + kRequest + AdShield::kAnswerTimeoutMs + 2 * kLate);
  EXPECT_FALSE(g.shield->covering());
}

TEST(AdShield, WithoutAdvertSupportNothingAppears) {
  Game g(SimOutcome::Loads, /*supported=*/false);
  EXPECT_FALSE(g.shield->active());
  EXPECT_FALSE(g.shield->covering());
  EXPECT_EQ(g.adblock->y, AdShield::kAwayY);
  EXPECT_EQ(g.adblock->currentFrame(), 1);
  EXPECT_EQ(g.platform->scheduler.pendingTimers(), 0u);
  g.at(AdShield::kCycleMs + kRequest);
  EXPECT_FALSE(g.shield->covering());
  EXPECT_EQ(g.platform->stage->numChildren(), 1);  // no advert layer
}

TEST(AdShield, AShieldGoneBeforeItsTimersLeavesNothingBehind) {
  Game g(SimOutcome::Loads);
  g.shield.reset();
  g.at(AdShield::kCycleMs + kRequest + kAnswer);
  EXPECT_EQ(g.requests(), 0);
  // A notice arriving for the shell that is gone does nothing.
  g.ads->onEvent(AdEvent::FailedToLoad, true);
  EXPECT_EQ(g.adblock->y, AdShield::kCoverY);
}

TEST(AdShield, AMissingShieldClipStillRunsTheAdverts) {
  Game g(SimOutcome::Loads);
  g.shield = std::make_unique<AdShield>(nullptr);
  EXPECT_FALSE(g.shield->covering());
  g.at(kRequest + kAnswer + kLate);
  EXPECT_TRUE(g.ads->interstitialShown());
}

TEST(Push, RegistersWithTheSettingsAndIgnoresEveryNotice) {
  Game g(SimOutcome::Silent);
  registerPush();
  ASSERT_EQ(g.push->inits().size(), 1u);
  EXPECT_EQ(g.push->inits()[0].appId, settings::pushAppId);
  EXPECT_EQ(g.push->inits()[0].senderNumber, settings::pushSenderNumber);
  EXPECT_TRUE(g.push->inits()[0].flag);
  for (int e = 0; e <= int(PushEvent::TagsFailed); ++e) g.push->emit(PushEvent(e));
  EXPECT_TRUE(g.shield->covering());  // push notices do not touch the adverts
}

TEST(Push, NotRegisteredWhenNotificationsAreUnavailable) {
  VirtualClock clock;
  PlatformParts parts;
  parts.clock = &clock;
  auto push = std::make_unique<SimPush>(/*available=*/false);
  auto* p = push.get();
  parts.push = std::move(push);
  Platform platform(std::move(parts));
  registerPush();
  EXPECT_TRUE(p->inits().empty());
}

TEST(Settings, IdsHaveTheFormsTheServicesExpect) {
  std::string uuid = settings::pushAppId;
  ASSERT_EQ(uuid.size(), 36u);
  for (size_t i = 0; i < uuid.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23)
      EXPECT_EQ(uuid[i], '-');
    else
      EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(uuid[i]))) << uuid;
  }
  std::string sender = settings::pushSenderNumber;
  EXPECT_FALSE(sender.empty());
  for (char c : sender) EXPECT_TRUE(c >= '0' && c <= '9') << sender;
  EXPECT_STRNE(settings::bannerUnitId, settings::interstitialUnitId);
}

}  // namespace
}  // namespace tr
