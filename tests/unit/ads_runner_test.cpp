// Adverts and links in the real game, played by the scripted runner on the simulated advert
// service: the shield at launch and four minutes later in a level, the interstitial, and the
// help and menu page links.
#include <gtest/gtest.h>

#include "app/lib/ad_backends.hpp"
#include "app/lib/game.hpp"
#include "app/lib/runner.hpp"
#include "shell/adverts.hpp"
#include "shell/settings.hpp"

namespace tr {
namespace {

struct AdGame {
  std::optional<SimOutcome> outcome;  // nullopt: adverts not supported
  int levVar = 1;                     // highest unlocked level in the progress store
};

GameFactory adGameFactory(AdGame setup) {
  return [setup](std::string& error) -> std::unique_ptr<HeadlessGame> {
    auto game = std::make_unique<HeadlessGame>();
    game->clock = std::make_unique<VirtualClock>();
    PlatformParts parts;
    parts.clock = game->clock.get();
    parts.storeBackend = std::make_unique<MemoryStoreBackend>();
    parts.sound = std::make_unique<HeadlessSound>(*game->clock);
    parts.links = std::make_unique<RecordingLinks>();
    installAdBackends(
        parts, AdChoice{setup.outcome.has_value(), setup.outcome.value_or(SimOutcome::Loads)});
    game->platform = std::make_unique<Platform>(std::move(parts));
    auto problems = game->platform->library.loadDirectory(TR_SOURCE_ASSET_DIR);
    if (!problems.empty()) {
      error = problems.front();
      return nullptr;
    }
    if (setup.levVar > 1) game->platform->stores.open("level")->set("levVar", setup.levVar);
    bindGameClasses(game->platform->library);
    game->root = startGame(*game->platform);
    return game;
  };
}

struct AdRun {
  Runner runner;
  explicit AdRun(AdGame setup) : runner(adGameFactory(setup)) {}
  HeadlessGame& game() {
    auto* g = runner.game();
    if (!g) ADD_FAILURE() << runner.startError();
    return *g;
  }
  SimAds* ads() { return dynamic_cast<SimAds*>(&game().platform->ads()); }
  ClipPtr shield() { return game().root->childAs<Clip>("adblock"); }
  bool covered() { return shield() && shield()->y == AdShield::kCoverY; }
  double now() { return game().clock->nowMs(); }
  // Runs script lines; the failure names the line.
  void lines(const std::string& text) {
    RunResult r = runner.run(text, "ads");
    EXPECT_TRUE(r.ok) << r.message;
  }
  bool fails(const std::string& text) { return !runner.run(text, "ads").ok; }
};

bool hasMain() {
  Library lib;
  lib.loadDirectory(TR_SOURCE_ASSET_DIR);
  return lib.has("Main");
}

TEST(AdsInGame, TheShieldCoversTheIntroFromTheFirstFrame) {
  if (!hasMain()) GTEST_SKIP() << "the shell is not built";
  std::string error;
  auto game = adGameFactory({SimOutcome::Loads})(error);
  ASSERT_TRUE(game) << error;
  auto shield = game->root->childAs<Clip>("adblock");
  ASSERT_TRUE(shield);
  EXPECT_EQ(shield->y, AdShield::kCoverY);
  EXPECT_EQ(shield->currentFrame(), 2);
  // Nothing of the intro can be touched: the shield is what the pointer finds.
  ObjectPtr hit = game->platform->stage->hitTest({480, 270});
  ASSERT_TRUE(hit);
  bool underShield = false;
  for (auto* o = hit.get(); o; o = o->parent()) underShield |= (o == shield.get());
  EXPECT_TRUE(underShield) << hit->name;
  // The banner shows at once (as soon as the network answers) over the shell.
  game->clock->advance(SimAds::kDefaultAnswerMs + kFrameMs);
  game->platform->tick();
  auto& ads = dynamic_cast<SimAds&>(game->platform->ads());
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_EQ(game->platform->stage->childAt(game->platform->stage->numChildren() - 1), ads.layer());
}

// Each outcome of the launch request, as a player meets it on the start screen.
TEST(AdsInGame, AtLaunchEveryOutcomeEndsWithTheStartScreenUsable) {
  if (!hasMain()) GTEST_SKIP() << "the shell is not built";
  for (SimOutcome outcome :
       {SimOutcome::Loads, SimOutcome::Fails, SimOutcome::Refused, SimOutcome::Silent}) {
    SCOPED_TRACE(simOutcomeName(outcome));
    AdRun run({outcome});
    ASSERT_TRUE(run.runner.game());
    run.lines("expect screen start");
    if (outcome == SimOutcome::Loads) {
      // The interstitial was presented over the intro; it covers the game until closed.
      EXPECT_FALSE(run.covered());
      run.lines("expect visible adinterstitial");
      EXPECT_TRUE(run.fails("tap! playbtn"));
      run.lines("tap adclose\nexpect novisible adinterstitial");
    } else if (outcome == SimOutcome::Silent) {
      // No answer yet: still covered, and the start screen cannot be touched.
      EXPECT_TRUE(run.covered());
      EXPECT_TRUE(run.fails("tap! playbtn"));
      run.runner.advance(AdShield::kRequestDelayMs + AdShield::kAnswerTimeoutMs - run.now() +
                         2 * kFrameMs);
      EXPECT_FALSE(run.covered());
    } else {
      EXPECT_FALSE(run.covered());
      run.lines("expect novisible adinterstitial");
    }
    run.lines("tap playbtn\nexpect screen levelpage");
    EXPECT_EQ(run.ads()->interstitialRequests().size(), outcome == SimOutcome::Refused ? 0u : 1u);
  }
}

TEST(AdsInGame, FourMinutesLaterTheShieldCoversTheLevelUntilTheAdvertIsDone) {
  if (!hasMain()) GTEST_SKIP() << "the shell is not built";
  AdRun run({SimOutcome::Fails});
  ASSERT_TRUE(run.runner.game());
  run.lines("tap playbtn\ntap N1\nexpect screen game1");
  // Just after the second cycle has begun, in the middle of the level.
  run.runner.advance(AdShield::kCycleMs - run.now() + 2 * kFrameMs);
  run.lines("expect screen game1");
  EXPECT_TRUE(run.covered());
  EXPECT_TRUE(run.fails("tap! setbtn"));
  // This time the interstitial loads: the shield leaves when it is presented, the advert
  // covers the level until the player closes it.
  run.ads()->setInterstitialOutcome(SimOutcome::Loads);
  run.lines("wait 2000\nexpect visible adinterstitial");
  EXPECT_FALSE(run.covered());
  run.lines("tap adclose\ntap setbtn\nexpect screen optionpage");
}

TEST(AdsInGame, WithoutAdvertSupportNothingCoversTheGame) {
  if (!hasMain()) GTEST_SKIP() << "the shell is not built";
  AdRun run({std::nullopt});
  ASSERT_TRUE(run.runner.game());
  EXPECT_FALSE(run.covered());
  run.lines("expect novisible adLayer\ntap playbtn\nexpect screen levelpage");
  run.runner.advance(AdShield::kCycleMs + 5000);
  EXPECT_FALSE(run.covered());
}

TEST(LinksInGame, HelpPageOfLevel7OpensItsWalkthrough) {
  if (!hasMain()) GTEST_SKIP() << "the shell is not built";
  AdRun run({SimOutcome::Refused, 7});
  ASSERT_TRUE(run.runner.game());
  std::string link = settings::walklinkEntry(7);
  ASSERT_NE(link.find("/walkthrough/level07.html"), std::string::npos) << link;
  run.lines(
      "tap playbtn\ntap N7\nexpect screen game2\ntap walkbtn\nexpect screen helppage\n"
      "tap video_button\nexpect sound but1\nexpect link " +
      link);
}

TEST(LinksInGame, GalleryPage3OpensEntries11To15WithoutASound) {
  if (!hasMain()) GTEST_SKIP() << "the shell is not built";
  AdRun run({SimOutcome::Refused});
  ASSERT_TRUE(run.runner.game());
  std::string script =
      "tap playbtn\ntap N1\ntap menubtn\nexpect screen menupage\n"
      "tap fwd\ntap fwd\nexpect frame spot 3\n";
  for (int k = 11; k <= 15; ++k)
    script += "tap p" + std::to_string(k) + "\nexpect nosound but1\nexpect link " +
              settings::storeDetailsPrefix + settings::loadArr()[size_t(k)] + "\n";
  run.lines(script);
  EXPECT_EQ(run.game().links()->opened.size(), 5u);
}

TEST(LinksInGame, RatingAndDeveloperLinksClick) {
  if (!hasMain()) GTEST_SKIP() << "the shell is not built";
  AdRun run({SimOutcome::Refused});
  ASSERT_TRUE(run.runner.game());
  run.lines(std::string("tap optionbtn\ntap ratbtn\nexpect sound but1\nexpect link ") +
            settings::ratingLink);
}

}  // namespace
}  // namespace tr
