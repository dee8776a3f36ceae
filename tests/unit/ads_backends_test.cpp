// How the app picks its advert and push services, and what the simulated ones draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/lib/ad_backends.hpp"
#include "platform/stage.hpp"

namespace tr {
namespace {

// Covers the two halves of picking an advert service: turning text into an AdChoice, and building
// a Platform from that choice. The text can come from a flag value, the leading comments of a
// script or two environment variables, and a table of cases runs each source. The last two tests
// hand a choice to installAdBackends, which must fill the PlatformParts before they are moved into
// the Platform. After that, time passes only when a test sets the VirtualClock and ticks, so
// simulated answers arrive at known moments.
TEST(AdsFlag, ParsesOffSimAndSimWithAnOutcome) {
  struct Case {
    const char* value;
    bool ok;
    bool simulated;
    SimOutcome outcome;
  };
  const Case cases[] = {
      {"off", true, false, SimOutcome::Loads},
      {"sim", true, true, SimOutcome::Loads},
      {"sim:fails", true, true, SimOutcome::Fails},
      {"sim:silent", true, true, SimOutcome::Silent},
      {"sim:refused", true, true, SimOutcome::Refused},
      {"sim:", false, false, SimOutcome::Loads},
      {"sim:later", false, false, SimOutcome::Loads},
      {"on", false, false, SimOutcome::Loads},
      {"", false, false, SimOutcome::Loads},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    AdChoice choice;
    std::string error;
    EXPECT_EQ(parseAdsFlag(c.value, choice, error), c.ok);
    // Checked for rejected values as well: after "sim:later" the choice must still read not
    // simulated and Loads, with nothing half-parsed left in it.
    EXPECT_EQ(choice.simulated, c.simulated);
    EXPECT_EQ(choice.outcome, c.outcome);
    // The error text is filled exactly when the value is rejected, so the return value and the
    // text have to agree.
    EXPECT_EQ(error.empty(), c.ok);
    if (!c.ok) {
      EXPECT_NE(error.find("--ads"), std::string::npos) << error;
    }
  }
}

TEST(AdsScriptHeader, OnlyTheLeadingCommentsChoose) {
  struct Case {
    const char* text;
    bool ok;
    bool simulated;
    SimOutcome outcome;
  };
  // The third row shows how loose the header may be: a comment and a blank line come before it,
  // and the spaces and carriage return around the value are dropped. In the fourth the later
  // header wins outright, so the outcome is Loads again rather than the Fails of the first.
  const Case cases[] = {
      {"tap playbtn\n", true, false, SimOutcome::Loads},
      {"# ads: sim\ntap playbtn\n", true, true, SimOutcome::Loads},
      {"# Launch shield.\n\n#   ads:  sim:refused  \r\nwait 10\n", true, true, SimOutcome::Refused},
      {"# ads: sim:fails\n# ads: off\n", true, false, SimOutcome::Loads},
      // A comment after the first real line is only a comment.
      {"wait 10\n# ads: sim:silent\n", true, false, SimOutcome::Loads},
      {"# ads: sim:sometimes\n", false, false, SimOutcome::Loads},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    AdChoice choice;
    std::string error;
    EXPECT_EQ(adChoiceForScript(c.text, choice, error), c.ok);
    EXPECT_EQ(choice.simulated, c.simulated);
    EXPECT_EQ(choice.outcome, c.outcome);
    if (!c.ok) {
      EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
  }
}

// Holds both variables for one scope and unsets them at its end, so the values of one row cannot
// reach the next.
struct Env {
  Env(const char* ads, const char* outcome) {
    set("TR_ADS", ads);
    set("TR_ADS_OUTCOME", outcome);
  }
  ~Env() {
    unsetenv("TR_ADS");
    unsetenv("TR_ADS_OUTCOME");
  }
  static void set(const char* name, const char* value) {
    // Null removes the variable, which is not the same as setting it to an empty text. The last
    // argument of setenv makes it replace a value that is already there.
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
};

TEST(AdsEnvironment, SimulatedOnlyWhenAskedAndBadValuesKeepTheDefault) {
  struct Case {
    const char* ads;
    const char* outcome;
    bool simulated;
    SimOutcome want;
    bool complains;
  };
  // The two variables are read independently: "off" with "fails" still reports Fails, and a bad
  // outcome beside "sim" keeps the service simulated and falls back to Loads.
  const Case cases[] = {
      {nullptr, nullptr, false, SimOutcome::Loads, false},
      {"sim", nullptr, true, SimOutcome::Loads, false},
      {"sim", "refused", true, SimOutcome::Refused, false},
      {"off", "fails", false, SimOutcome::Fails, false},
      {"yes", nullptr, false, SimOutcome::Loads, true},
      {"sim", "sometimes", true, SimOutcome::Loads, true},
  };
  for (const auto& c : cases) {
    // A null pointer must not reach std::string, so an unset variable is labelled "-".
    SCOPED_TRACE(std::string(c.ads ? c.ads : "-") + " " + (c.outcome ? c.outcome : "-"));
    Env env(c.ads, c.outcome);
    // The function returns just the choice, so a complaint can be seen only on stderr. Capturing
    // has to start before the call.
    testing::internal::CaptureStderr();
    AdChoice choice = adChoiceFromEnvironment();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(choice.simulated, c.simulated);
    EXPECT_EQ(choice.outcome, c.want);
    EXPECT_EQ(!err.empty(), c.complains) << err;
    if (c.complains) {
      // This also matches a message about TR_ADS_OUTCOME, which begins with the same letters.
      EXPECT_NE(err.find("TR_ADS"), std::string::npos);
    }
  }
}

TEST(AdBackends, DefaultIsNotSupported) {
  // The parts take the clock by pointer, so it is declared before the platform and destroyed after
  // it.
  VirtualClock clock;
  PlatformParts parts;
  parts.clock = &clock;
  installAdBackends(parts, AdChoice{});
  Platform platform(std::move(parts));
  EXPECT_FALSE(platform.ads().supported());
  EXPECT_FALSE(platform.push().supported());
}

// The simulated adverts sit above the game even though the shell starts them before its
// root is on stage; the banner is at the bottom centre and the interstitial's buttons are
// big enough for a finger.
TEST(SimAds, DrawsOnTopBannerAtTheBottomCentreInterstitialFullScreen) {
  VirtualClock clock;
  PlatformParts parts;
  parts.clock = &clock;
  installAdBackends(parts, AdChoice{true, SimOutcome::Loads});
  Platform platform(std::move(parts));
  // A cast to a reference throws if another service was installed, which ends the test here.
  auto& ads = dynamic_cast<SimAds&>(platform.ads());
  std::vector<std::pair<AdEvent, bool>> events;
  // Attached before the first request so that no notice is missed. The flag in each pair tells an
  // interstitial's notice from a banner's.
  ads.onEvent = [&](AdEvent e, bool i) { events.emplace_back(e, i); };
  ads.init("unit");
  ads.showBanner();
  auto root = std::make_shared<Container>();
  root->name = "Main";
  platform.stage->addChild(root);
  auto tickTo = [&](double ms) {
    clock.set(ms);
    platform.tick();
  };
  tickTo(SimAds::kDefaultAnswerMs);
  ASSERT_TRUE(ads.bannerShown());
  EXPECT_EQ(platform.stage->childAt(platform.stage->numChildren() - 1), ads.layer());
  Rect banner = ads.layer()->child("adbanner")->globalBounds();
  EXPECT_DOUBLE_EQ(banner.x + banner.w / 2, Stage::kWidth / 2);
  EXPECT_DOUBLE_EQ(banner.y + banner.h, Stage::kHeight);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_pair(AdEvent::Received, false));

  EXPECT_TRUE(ads.loadInterstitial("inter"));
  // The request was made when the clock stood at one answer delay, so its answer is due at two.
  tickTo(2 * SimAds::kDefaultAnswerMs);
  ASSERT_TRUE(ads.interstitialShown());
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1], std::make_pair(AdEvent::Received, true));
  EXPECT_EQ(events[2], std::make_pair(AdEvent::Presented, true));
  auto inter = ads.layer()->findAs<Container>("adinterstitial");
  Rect full = inter->globalBounds();
  EXPECT_EQ(full.w, Stage::kWidth);
  EXPECT_EQ(full.h, Stage::kHeight);
  for (const char* button : {"adclose", "adopen"}) {
    Rect r = inter->child(button)->globalBounds();
    EXPECT_GE(r.w, 48);
    EXPECT_GE(r.h, 48);
  }
  // A tap in the middle lands on the advert, not on the game; the call-to-action leaves
  // the app, the cross closes it.
  auto hit = platform.stage->hitTest({100, 300});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name, "adart");
  Rect open = inter->child("adopen")->globalBounds();
  platform.queuePointer(PointerAction::Down, {open.x + 10, open.y + 10});
  platform.queuePointer(PointerAction::Up, {open.x + 10, open.y + 10});
  // Press and release are both queued by now, so this single tick delivers the whole tap.
  platform.tick();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[3].first, AdEvent::LeftApplication);
  // Opening the advert does not close it, so the cross is still there to be found and pressed.
  Rect close = inter->child("adclose")->globalBounds();
  platform.queuePointer(PointerAction::Down, {close.x + 36, close.y + 36});
  platform.queuePointer(PointerAction::Up, {close.x + 36, close.y + 36});
  platform.tick();
  EXPECT_FALSE(ads.interstitialShown());
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[4], std::make_pair(AdEvent::Dismissed, true));
  // Pictures the service draws ship with the game.
  for (const char* svg : {"banner.svg", "interstitial.svg", "open.svg", "close.svg"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TR_SOURCE_ASSET_DIR) / "ads" / svg))
        << svg;
}

}  // namespace
}  // namespace tr
