// Screens and navigation: start-up with the intro, back-button destinations, resume versus
// fresh start through each shell page, the scene teardown, the gallery paging, and a scene
// that is not built yet.
#include "platform/headless/headless_sound.hpp"
#include "shell/clips.hpp"
#include "tests/unit/shell_fixture.hpp"

namespace tr::shelltest {
namespace {

TEST(ShellStartUp, IntroPlaysItsFramesThenShowsTheStartScreen) {
  // The platform gets only a pointer to the clock, so the clock is declared first and is destroyed
  // last.
  VirtualClock clock;
  PlatformParts parts;
  parts.clock = &clock;
  Platform platform(std::move(parts));
  // An empty result means that loading the shell's description reported nothing; the rest of the
  // test depends on its clips.
  ASSERT_TRUE(platform.library
                  .loadText(readText(TR_SOURCE_ASSET_DIR "/shell/shell.json"), "shell/shell.json")
                  .empty());
  // Done before Main is created, so that the clips made from the library get the shell's classes.
  bindShellClasses(platform.library);
  auto main = platform.library.create("Main");
  platform.stage->addChild(main);
  auto intro = main->childAs<Clip>("intro");
  ASSERT_TRUE(intro);
  // The stepping below counts on the clip having exactly this many frames.
  EXPECT_EQ(intro->totalFrames(), IntroClip::kFrames);
  // The first frame's script has run: the shell stopped, the idle handlers are there.
  EXPECT_FALSE(main->isPlaying());
  // No tick has run yet, so creating Main and putting it on the stage must be enough to set up the
  // idle handling.
  EXPECT_EQ(platform.lifecycle.idleThreshold(), 40);
  EXPECT_TRUE(platform.lifecycle.onIdle && platform.lifecycle.onDeactivate &&
              platform.lifecycle.onActivate);
  // Time moves on by one frame before the tick, so that each tick finds exactly one frame due.
  auto step = [&] {
    clock.advance(kFrameMs);
    platform.tick();
  };
  // The intro starts on frame 1, so this makes kFrames - 2 steps and stops one frame short of the
  // end. With 10 frames it would be 8 steps, ending on frame 9.
  for (int frame = 2; frame < IntroClip::kFrames; ++frame) step();
  EXPECT_EQ(intro->currentFrame(), IntroClip::kFrames - 1);
  EXPECT_EQ(probe().screen(), "intro");
  // Reaching the last frame and changing to the start screen happen within this one tick.
  step();
  EXPECT_EQ(probe().screen(), "start");
  // The test still holds the intro, so it can ask whether it has left the stage.
  EXPECT_FALSE(intro->onStage());
  EXPECT_FALSE(platform.stage->anyClipPlaying());
}

// Before any level has been played opVar is false, and the back buttons of the option and level
// pages lead to the start screen. The instructions go back to the options, from where they were
// opened.
TEST(ShellNavigation, BackButtonsFromTheStartScreenLeadBackToIt) {
  ShellGame game;
  game.run(
      "expect screen start\n"
      "tap optionbtn\nexpect screen optionpage\n"
      "tap bck_btn4\nexpect screen start\nexpect nosound bgSound\n"
      "tap playbtn\ntap bck_btn3\nexpect screen start\n"
      "tap optionbtn\ntap selectbtn\ntap bck_btn3\nexpect screen start\n"
      "tap optionbtn\ntap instbtn\nexpect screen instpage\ntap bck_btn2\n"
      "expect screen optionpage\ntap bck_btn4\nexpect screen start\n");
  EXPECT_FALSE(game.main()->opVar);
  // Walking through the pages alone must not build a scene.
  EXPECT_EQ(sceneLog().created, 0);
}

TEST(ShellNavigation, LeavingALevelAndComingBack) {
  struct Case {
    const char* name;
    const char* script;  // from a running level 1 back into a level
    // What the last scene start must have been told: true to go on with the room, false to begin
    // it afresh.
    bool resumed;
  };
  // Back and close buttons resume the room, however many pages lie between. Choosing N1 again on
  // the level page is a new choice and starts afresh, even though the player came there from the
  // running level.
  const Case cases[] = {
      {"options back", "tap setbtn\nexpect screen optionpage\ntap bck_btn4\n", true},
      {"options, level page, back twice",
       "tap setbtn\ntap selectbtn\nexpect screen levelpage\ntap bck_btn3\n"
       "expect screen optionpage\ntap bck_btn4\n",
       true},
      {"options, level page, choose", "tap setbtn\ntap selectbtn\ntap N1\n", false},
      {"options, instructions, back twice",
       "tap setbtn\ntap instbtn\nexpect screen instpage\ntap bck_btn2\n"
       "expect screen optionpage\ntap bck_btn4\n",
       true},
      {"help back", "tap walkbtn\nexpect screen helppage\ntap bck_btn\n", true},
      {"menu close", "tap menubtn\nexpect screen menupage\ntap closebtn\n", true},
      {"help, then options through the level",
       "tap walkbtn\ntap bck_btn\ntap setbtn\ntap bck_btn4\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellGame game;
    // The first entry comes from a choice on the level page and so is not a resume.
    game.run("tap playbtn\ntap N1\nexpect screen game1\nexpect flag resumed false\n");
    game.run(c.script, c.name);
    game.run("expect screen game1\nexpect sound bgSound\n");
    EXPECT_EQ(sceneLog().startVars.back(), c.resumed);
    EXPECT_TRUE(game.main()->opVar);
    // Every exit from the scene frame tore the scene down first, once.
    EXPECT_EQ(sceneLog().teardowns, sceneLog().created - 1);
  }
}

TEST(ShellNavigation, SetfunTearsTheSceneDownBeforeLeaving) {
  // levVar 12 opens level 12, the second room of scene 3, so a scene other than the first is
  // covered.
  ShellGame game({.store = progressStore(12, 1)});
  game.run("tap playbtn\ntap N12\nexpect screen game3\n");
  // Kept across the change of screen, so that the old scene itself can be asked whether it left
  // the stage.
  auto scene = game.main()->runningScene();
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->name, "gameMc2");
  EXPECT_EQ(probe().scene(), scene);
  game.run("tap menubtn\nexpect screen menupage\n");
  EXPECT_EQ(sceneLog().teardowns, 1);
  EXPECT_FALSE(scene->onStage());
  // The probe must not go on finding a scene that has been torn down.
  EXPECT_EQ(probe().scene(), nullptr);
  EXPECT_EQ(game.sound().stopAllCount() > 0, true);
}

// The same bck_btn3 leads to the start screen before any level. Once a level has run, opVar is
// true and it leads to the options, and the second round shows that using it does not clear opVar.
TEST(ShellNavigation, AfterALevelTheLevelPageBackLeadsToTheOptions) {
  ShellGame game;
  game.run(
      "tap playbtn\ntap N1\ntap setbtn\ntap selectbtn\n"
      "tap bck_btn3\nexpect screen optionpage\n"
      // opVar stays true until the start screen shows again, which only the end page leads to.
      "tap selectbtn\ntap bck_btn3\nexpect screen optionpage\n");
}

// bck_btn4 is used twice: first, with opVar true, it leads back into level 20; after the end page
// and plagain it leads to the start screen, because opVar has been cleared.
TEST(ShellNavigation, TheEndPageLeadsToAFreshStart) {
  ShellGame game({.store = progressStore(20, 20)});
  game.run(
      "tap playbtn\ntap N20\ntap setbtn\ntap bck_btn4\n"
      "tap exitdoor\nexpect screen endpage\n"
      "tap plagain\nexpect screen start\n"
      "tap optionbtn\ntap bck_btn4\nexpect screen start\n");
  EXPECT_FALSE(game.main()->opVar);
}

// Both bck_btn4 and bck_btn are silent, and bck_btn4 is so even when it leads to the start screen.
// The menu's closebtn also returns to a level, yet it clicks.
TEST(ShellNavigation, OnlyTheBackButtonsIntoALevelAreSilent) {
  struct Case {
    const char* reach;  // gets to the screen with the control
    const char* control;
    bool clicks;
  };
  const Case cases[] = {
      {"", "playbtn", true},
      {"", "optionbtn", true},
      {"tap playbtn\n", "bck_btn3", true},
      {"tap playbtn\n", "N1", true},
      {"tap optionbtn\n", "selectbtn", true},
      {"tap optionbtn\n", "instbtn", true},
      {"tap optionbtn\n", "ratbtn", true},
      {"tap optionbtn\n", "bck_btn4", false},
      {"tap optionbtn\ntap instbtn\n", "bck_btn2", true},
      {"tap playbtn\ntap N1\n", "setbtn", true},
      {"tap playbtn\ntap N1\n", "walkbtn", true},
      {"tap playbtn\ntap N1\n", "menubtn", true},
      {"tap playbtn\ntap N1\ntap setbtn\n", "bck_btn4", false},
      {"tap playbtn\ntap N1\ntap walkbtn\n", "bck_btn", false},
      {"tap playbtn\ntap N1\ntap walkbtn\n", "video_button", true},
      {"tap playbtn\ntap N1\ntap menubtn\n", "closebtn", true},
      {"tap playbtn\ntap N1\ntap menubtn\n", "fwd", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    ShellGame game;
    // The sound check covers the last tap only. The taps in `reach` click too, and the silent
    // cases would fail if those counted.
    game.run(std::string(c.reach) + "tap " + c.control + "\n" +
             (c.clicks ? "expect sound but1\n" : "expect nosound but1\n"));
  }
}

// There are seven pages of five tiles, and page k holds p(5k - 4) to p(5k): page 2 begins with p6
// and page 7 ends with p35. The arrow that would lead past either end is hidden.
TEST(ShellNavigation, GalleryPagesAndItsArrows) {
  ShellGame game;
  game.run(
      "tap playbtn\ntap N1\ntap menubtn\n"
      "expect frame spot 1\nexpect visible fwd\nexpect novisible bwd\n"
      "expect visible p1\nexpect visible p5\nexpect novisible p6\n"
      "tap fwd\nexpect frame spot 2\nexpect visible fwd\nexpect visible bwd\n"
      "expect visible p6\nexpect novisible p1\n"
      "tap fwd\ntap fwd\ntap fwd\ntap fwd\n"
      "expect frame spot 6\nexpect visible fwd\n"
      "tap fwd\nexpect frame spot 7\nexpect novisible fwd\nexpect visible bwd\n"
      "expect visible p35\n"
      "tap bwd\nexpect frame spot 6\nexpect visible fwd\nexpect visible bwd\n"
      // Leaving and coming back shows page 1 again.
      "tap closebtn\ntap menubtn\nexpect frame spot 1\nexpect novisible bwd\n");
  // Each tile shows its own app: frame k and the title of entry k.
  auto spot = game.main()->childAs<Clip>("spot");
  ASSERT_TRUE(spot);
  auto tile = spot->childAs<Clip>("p3");
  ASSERT_TRUE(tile);
  // The tile's frame picks its app, so it must stand still; a playing tile would run through the
  // other apps' frames.
  EXPECT_EQ(tile->currentFrame(), 3);
  EXPECT_FALSE(tile->isPlaying());
}

TEST(ShellNavigation, ASceneThatIsNotBuiltShowsANoteAndTheButtonsWork) {
  // Without scenes, choosing a level still opens game1, with a note in place of the room, and each
  // way out and back must work as usual.
  ShellGame game({.withScenes = false});
  game.run(
      "tap playbtn\ntap N1\nexpect screen game1\n"
      "expect visible scenenote\n"
      "tap setbtn\nexpect screen optionpage\n"
      "tap bck_btn4\nexpect screen game1\n"
      "tap walkbtn\nexpect screen helppage\n"
      "tap bck_btn\ntap menubtn\nexpect screen menupage\n");
  // levup from nowhere: the shell carries on.
  shellLink().levup();
  EXPECT_EQ(probe().screen(), "menupage");
}

// The counterpart of the test before: with a scene built, the note must not lie over it.
TEST(ShellNavigation, TheNoteStaysHiddenOverABuiltScene) {
  ShellGame game;
  game.run("tap playbtn\ntap N1\nexpect novisible scenenote\n");
}

}  // namespace
}  // namespace tr::shelltest
