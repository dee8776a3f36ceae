// Music and effects: how they play, the two switches, and the idle, background and foreground
// notices in and out of a level.
#include "tests/unit/shell_fixture.hpp"

namespace tr::shelltest {
namespace {

// The largest signed 32-bit number, used as a loop count so high that the music does not run out.
constexpr int kForGood = 2147483647;

TEST(ShellSound, EffectsAndMusicPlayAsTheShellAsks) {
  ShellGame game;
  game.run("tap playbtn\ntap N1\nexpect sound bgSound\n");
  // plays lists the starts of one sound during the whole run, in order, with the values each was
  // started with.
  auto clicks = game.plays("but1");
  ASSERT_EQ(clicks.size(), 2u);  // playbtn, N1
  for (auto& c : clicks) {
    EXPECT_EQ(c.startMs, 0);
    // No repeats: a click is heard once.
    EXPECT_EQ(c.loops, 0);
    EXPECT_DOUBLE_EQ(c.volume, 0.4);
  }
  auto music = game.plays("bgSound");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].startMs, 0);
  EXPECT_EQ(music[0].loops, kForGood);
  EXPECT_DOUBLE_EQ(music[0].volume, 0.5);
  // Main keeps the channel of the running music; later tests use it to ask whether the music has
  // stopped.
  EXPECT_EQ(game.main()->bgchannel, music[0].channel);
}

TEST(ShellSound, SwitchesClickBeforeTheyFlip) {
  ShellGame game;
  game.run(
      "tap optionbtn\n"
      "expect frame mscbtn 1\nexpect frame sndbtn 1\n"
      "tap mscbtn\nexpect sound but1\nexpect frame mscbtn 2\n"
      "tap mscbtn\nexpect sound but1\nexpect frame mscbtn 1\n"
      // Switching effects off still clicks; switching them on does not.
      "tap sndbtn\nexpect sound but1\nexpect frame sndbtn 2\n"
      "tap sndbtn\nexpect nosound but1\nexpect frame sndbtn 1\n"
      "tap sndbtn\nexpect sound but1\n");
  // The flags are true when the sound is off. Three taps on sndbtn go off, on, off and leave
  // soundVar true; two taps on mscbtn leave musicVar false.
  EXPECT_TRUE(game.main()->soundVar);
  EXPECT_FALSE(game.main()->musicVar);
}

// Frame 2 of a switch means off. The frames must be set from the settings whenever the page opens,
// whether it is reached from the start screen or by coming back from the instructions.
TEST(ShellSound, SwitchesShowTheSettingsEachTimeThePageOpens) {
  ShellGame game;
  game.run(
      "tap optionbtn\ntap mscbtn\ntap bck_btn4\n"
      "tap optionbtn\nexpect frame mscbtn 2\nexpect frame sndbtn 1\n"
      "tap sndbtn\ntap instbtn\ntap bck_btn2\n"
      "expect frame mscbtn 2\nexpect frame sndbtn 2\n");
  auto button = game.main()->childAs<Clip>("mscbtn");
  ASSERT_TRUE(button);
  // A switch that played would wander between its on and off frames.
  EXPECT_FALSE(button->isPlaying());
  EXPECT_TRUE(button->handCursor);
}

TEST(ShellSound, MusicOffLeavesEffectsOn) {
  ShellGame game;
  game.run(
      "tap optionbtn\ntap mscbtn\ntap selectbtn\n"
      "tap N1\nexpect screen game1\nexpect nosound bgSound\nexpect sound but1\n"
      "tap pickup\nexpect sound itemcollect\n"
      "tap setbtn\ntap bck_btn4\nexpect nosound bgSound\n"
      "background\nforeground\n");
  // Covers the whole run, so neither coming back to the level nor returning from the background
  // may have started the music.
  EXPECT_TRUE(game.plays("bgSound").empty());
}

// The last step leaves room 1 for room 2, where the music must start again although the effects
// are off.
TEST(ShellSound, EffectsOffSilenceShellAndScenesButNotTheMusic) {
  ShellGame game;
  game.run(
      "tap optionbtn\ntap sndbtn\ntap selectbtn\n"
      "expect nosound but1\n"
      "tap N1\nexpect nosound but1\nexpect sound bgSound\n"
      "tap pickup\nexpect nosound itemcollect\n"
      "tap menubtn\ntap fwd\nexpect nosound but1\ntap closebtn\n"
      "tap exitdoor\nexpect sound bgSound\n");
  EXPECT_EQ(game.plays("but1").size(), 2u);  // optionbtn, and the switch turning effects off
}

TEST(ShellSound, LeavingALevelStopsEverythingAndRemembersWhere) {
  ShellGame game;
  game.run("tap playbtn\ntap N1\nwait 5000\ntap setbtn\nexpect screen optionpage\n");
  EXPECT_FALSE(game.sound().isPlaying(game.main()->bgchannel));
  // The position can be off by a few frames of the virtual clock, hence the margin of 200 ms.
  EXPECT_NEAR(game.main()->lastPosition, 5000, 200);
  // Back into the level: the music starts again from its beginning.
  game.run("tap bck_btn4\n");
  auto music = game.plays("bgSound");
  ASSERT_EQ(music.size(), 2u);
  EXPECT_EQ(music[1].startMs, 0);
}

TEST(ShellSound, TheEscapeChimeFollowsTheEffectsSwitch) {
  ShellGame on;
  // tap! leaves the escape card on show so that it can be checked, whereas after a plain tap on
  // the exit door the other scripts find the next screen.
  on.run("tap playbtn\ntap N1\ntap! exitdoor\nexpect visible escapecard\nexpect sound escaped\n");
  ShellGame off;
  off.run(
      "tap optionbtn\ntap sndbtn\ntap selectbtn\ntap N1\ntap! exitdoor\n"
      "expect visible escapecard\nexpect nosound escaped\n");
}

TEST(ShellSound, BackgroundInALevelResumesTheMusicWhereItStopped) {
  ShellGame game;
  game.run("tap playbtn\ntap N1\nwait 7000\nbackground\n");
  EXPECT_FALSE(game.sound().isPlaying(game.main()->bgchannel));
  // Read before the return, to be compared with the start of the second play.
  double stoppedAt = game.main()->lastPosition;
  EXPECT_NEAR(stoppedAt, 7000, 200);
  game.run("wait 3000\nforeground\n");
  auto music = game.plays("bgSound");
  ASSERT_EQ(music.size(), 2u);
  // The 3000 ms in the background do not count: the music goes on at about 7000, not 10000.
  EXPECT_DOUBLE_EQ(music[1].startMs, stoppedAt);
  EXPECT_EQ(music[1].loops, kForGood);
  EXPECT_DOUBLE_EQ(music[1].volume, 0.5);
  // bgchannel must now name the new play, or a later stop would miss it.
  EXPECT_TRUE(game.sound().isPlaying(game.main()->bgchannel));
}

// Music comes back with the foreground only inside a level. From the options page nothing starts,
// and the later return to the level begins at 0, not at the 2000 or so where it had stopped.
TEST(ShellSound, BackgroundOnAShellPagePlaysNothingOnReturn) {
  ShellGame game;
  game.run("tap playbtn\ntap N1\nwait 2000\ntap setbtn\nbackground\nforeground\n");
  EXPECT_EQ(game.plays("bgSound").size(), 1u);
  game.run("tap bck_btn4\nexpect screen game1\n");
  auto music = game.plays("bgSound");
  ASSERT_EQ(music.size(), 2u);
  EXPECT_EQ(music[1].startMs, 0);
  // The same on the start screen, before any level.
  ShellGame fresh;
  fresh.run("background\nforeground\ntap playbtn\nbackground\nforeground\n");
  EXPECT_TRUE(fresh.plays("bgSound").empty());
}

TEST(ShellSound, IdleInALevelStopsTheMusicForGood) {
  ShellGame game;
  game.run("tap playbtn\ntap N1\nwait 1000\n");
  // The idle command moves the clock itself, so the time it takes is measured and added to the
  // 1000 ms already played.
  double idleFrom = game.platform().clock.nowMs();
  game.run("idle\n");
  EXPECT_FALSE(game.sound().isPlaying(game.main()->bgchannel));
  double stoppedAt = game.main()->lastPosition;
  EXPECT_NEAR(stoppedAt, 1000 + (game.platform().clock.nowMs() - idleFrom), 300);
  // Playing on does not bring it back...
  game.run("tap pickup\nexpect sound itemcollect\nexpect nosound bgSound\nwait 5000\n");
  EXPECT_EQ(game.plays("bgSound").size(), 1u);
  // ...a trip to the background does, from where the idle stop left it.
  game.run("background\nforeground\n");
  auto music = game.plays("bgSound");
  ASSERT_EQ(music.size(), 2u);
  // The position kept is that of the idle stop; the 5000 ms played in silence since then do not
  // move it.
  EXPECT_DOUBLE_EQ(music[1].startMs, stoppedAt);
}

TEST(ShellSound, TheEndPageStopsAllSound) {
  ShellGame game({.store = progressStore(20, 20)});
  game.run("tap playbtn\ntap N20\ntap exitdoor\nexpect screen endpage\n");
  int stops = game.sound().stopAllCount();
  EXPECT_GE(stops, 2);  // levup, and the end page itself
  // The log holds every sound started in the run, so no channel at all may still be playing.
  for (auto& p : game.sound().log()) EXPECT_TRUE(game.sound().isPlaying(p.channel) == false);
}

}  // namespace
}  // namespace tr::shelltest
