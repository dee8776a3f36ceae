// The synthesised sounds and the SDL sound system (on SDL's dummy audio driver).
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <thread>

#include "platform/sdl/sdl_sound.hpp"
#include "platform/sdl/synth.hpp"

namespace tr {
namespace {

// Measurements used to tell two effects apart. They are taken on left plus right, so rms can reach
// twice the level of a single channel.
struct Features {
  double ms, rms, crossingsPerS;
};

// Expects interleaved stereo. The crossing rate divides by the duration, so the caller rejects an
// empty buffer first.
Features features(const std::vector<int16_t>& pcm) {
  double sum = 0;
  int crossings = 0;
  size_t frames = pcm.size() / 2;
  for (size_t i = 0; i < frames; ++i) {
    double v = pcm[2 * i] + pcm[2 * i + 1];
    sum += v * v;
    // A crossing is a change of sign between neighbouring frames. Zero counts as positive, so -5,
    // 0, 5 gives one crossing, not two.
    if (i > 0 && ((pcm[2 * i - 2] + pcm[2 * i - 1] < 0) != (v < 0))) ++crossings;
  }
  double ms = synth::durationMs(pcm);
  return {ms, std::sqrt(sum / double(std::max<size_t>(frames, 1))), crossings / (ms / 1000)};
}

TEST(SdlSynth, EverySoundTheGameUsesIsMadeCleanAndDistinct) {
  const std::set<std::string> used = {"bgSound",  "but1", "but",    "short",
                                      "close",    "fit",  "but2",   "itemcollect",
                                      "dooropen", "cap",  "refuse", "escaped"};
  const auto& names = synth::soundNames();
  // Compared as sets, so the order of the names is free, but a missing or extra name fails.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), used);
  std::map<std::string, Features> f;
  for (const auto& n : names) {
    // Music is far longer than the 2000 ms allowed for an effect and has its own test.
    if (synth::isMusic(n)) continue;
    auto pcm = synth::generate(n);
    ASSERT_FALSE(pcm.empty()) << n;
    f[n] = features(pcm);
    EXPECT_GE(f[n].ms, 50) << n;
    EXPECT_LE(f[n].ms, 2000) << n;
    int peak = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (int16_t s : pcm) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 20000) << n << " is too quiet";
    EXPECT_LT(peak, 32000) << n << " clips";
    // No click at the end: it fades to silence.
    for (size_t i = pcm.size() - 8; i < pcm.size(); ++i) EXPECT_LT(std::abs(pcm[i]), 400) << n;
  }
  // Recognisably different: every pair differs clearly in length, loudness or brightness.
  for (auto& [a, fa] : f)
    for (auto& [b, fb] : f) {
      // Visits each unordered pair once and skips comparing a sound with itself.
      if (a >= b) continue;
      // The gap must exceed a fifth of the larger value: 100 and 130 are apart (30 > 26), 100 and
      // 120 are not (20 < 24). One differing feature is enough.
      auto apart = [](double x, double y) { return std::fabs(x - y) > 0.2 * std::max(x, y); };
      EXPECT_TRUE(apart(fa.ms, fb.ms) || apart(fa.rms, fb.rms) ||
                  apart(fa.crossingsPerS, fb.crossingsPerS))
          << a << " and " << b << " sound alike";
    }
  EXPECT_EQ(synth::generate("but1"), synth::generate("but1")) << "the same every time";
  EXPECT_TRUE(synth::generate("nosuchsound").empty());
}

TEST(SdlSynth, TheMusicIsACalmLoopWithoutASeam) {
  auto pcm = synth::generate(synth::kMusic);
  double ms = synth::durationMs(pcm);
  EXPECT_GE(ms, 20000);
  EXPECT_LE(ms, 40000);
  // The jump from the last sample to the first is no bigger than the jumps inside.
  size_t frames = pcm.size() / 2;
  // Largest step between consecutive left samples, the yardstick for the step at the loop point.
  int inside = 0;
  for (size_t i = 1; i < frames; ++i)
    inside = std::max(inside, std::abs(pcm[2 * i] - pcm[2 * i - 2]));
  int seam = std::abs(pcm[0] - pcm[2 * (frames - 1)]);
  EXPECT_LE(seam, inside);
  // Already set before generation starts, so the call must give up and return nothing.
  std::atomic<bool> stop{true};
  EXPECT_TRUE(synth::generate(synth::kMusic, &stop).empty()) << "making it can be called off";
}

TEST(SdlSoundSystem, PlaysPositionsAndStopsOnTheDummyDevice) {
  // SDL picks its driver from this variable when audio is initialised, so it must be set before
  // the constructor runs. It is cleared afterwards so that later tests don't inherit it.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSound sound;
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(sound.available());
  for (auto& n : synth::soundNames()) EXPECT_TRUE(sound.hasSound(n)) << n;
  EXPECT_FALSE(sound.hasSound("nosuch"));
  // Channel id 0 means nothing was started.
  EXPECT_EQ(sound.play("nosuch", 0, 0, 0.4), 0u);
  EXPECT_GE(sound.lengthMs("bgSound"), 20000);  // waits until the music is made

  ChannelId a = sound.play("itemcollect", 0, 0, 0.4);
  ChannelId b = sound.play("itemcollect", 0, 0, 0.4);  // effects overlap
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_TRUE(sound.isPlaying(a));
  EXPECT_TRUE(sound.isPlaying(b));
  // Starts 5000 ms into the track, so the position read after the 300 ms sleep should be near
  // 5300. The upper bound of 6500 leaves room for a slow machine.
  ChannelId music = sound.play("bgSound", 5000, INT_MAX, 0.5);
  ASSERT_NE(music, 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  double p = sound.position(music);
  EXPECT_GT(p, 5000);
  EXPECT_LT(p, 6500);
  EXPECT_GT(sound.position(a), 100);
  sound.stopAll();
  EXPECT_FALSE(sound.isPlaying(a));
  EXPECT_FALSE(sound.isPlaying(music));
  // The stopped music keeps its place, so an idle stop can be resumed from there.
  double kept = sound.position(music);
  // Not an exact match, since playback may advance between reading p and stopping.
  EXPECT_GE(kept, p);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Exact equality on purpose: a stopped position must be frozen, not still derived from a running
  // clock.
  EXPECT_EQ(sound.position(music), kept);
  EXPECT_EQ(sound.effectsPlaying(), 0);
  // A short effect ends by itself.
  ChannelId c = sound.play("but1", 0, 0, 0.4);
  // Must outlast the whole effect, so lengthening but1 towards 400 ms would break this check.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_FALSE(sound.isPlaying(c));
}

TEST(SdlSoundSystem, WithoutADeviceItIsSilentAndSaysSoOnce) {
  // SDL knows no driver of this name, so opening audio fails.
  setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
  ::testing::internal::CaptureStderr();
  // Constructed with stderr already captured, so a message printed during construction is seen
  // too.
  SdlSound sound;
  EXPECT_EQ(sound.play("but1", 0, 0, 0.4), 0u);
  EXPECT_EQ(sound.play("bgSound", 0, INT_MAX, 0.5), 0u);
  sound.stopAll();
  std::string err = ::testing::internal::GetCapturedStderr();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(sound.available());
  EXPECT_TRUE(sound.hasSound("but1")) << "the sound exists; only the device is missing";
  EXPECT_NE(err.find("no audio device"), std::string::npos) << err;
  // First and last occurrence coincide only if the message appears once. Both searches would also
  // agree on npos, which is why the check above is needed.
  EXPECT_EQ(err.find("no audio device"), err.rfind("no audio device")) << err;
}

}  // namespace
}  // namespace tr
