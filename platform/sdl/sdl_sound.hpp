// Sound on SDL's audio device with a small mixer of our own: the synthesised effects on up to
// 32 voices that overlap freely, and the music, which loops without a seam, resumes from any
// position and reports it exactly. (A mixer library would bring a dozen codec libraries that
// every start would have to load, for sounds we make ourselves.)
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sound.hpp"

namespace tr {

class SdlSound : public SoundSystem {
 public:
  enum class Start { Now, Later };
  // Opens the audio device and makes the sounds. Without a device the game stays silent
  // (said once on stderr) and play() returns 0. Start::Later leaves both to start() (or the
  // first sound played), so that they cost the first frame nothing.
  explicit SdlSound(Start when = Start::Now);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Starts making the sounds and opening the device, off the game thread; returns at once.
  // What needs them later waits for them.
  void start();
  // Takes the device in once it has opened (or says why not), without waiting for it.
  void poll();
  bool available() const;

  bool hasSound(const std::string& name) const override;
  ChannelId play(const std::string& name, double startMs, int loops, double volume) override;
  void setVolume(ChannelId channel, double volume) override;
  double position(ChannelId channel) const override;
  bool isPlaying(ChannelId channel) const override;
  void stopAll() override;

  // Length of a sound in ms (0 if unknown); waits for the music if it is still being made.
  double lengthMs(const std::string& name);
  // Effect voices still sounding (tests).
  int effectsPlaying() const;

  static constexpr int kVoices = 32;  // effects overlap freely

 private:
  // One sound as the audio thread plays it (every field guarded by lock_).
  struct Voice {
    const int16_t* pcm = nullptr;  // interleaved stereo, from where it starts
    size_t frames = 0, pos = 0;
    size_t offset = 0;          // frames of the sound before pcm (an effect started part-way)
    long long repeatsLeft = 0;  // -1 = for good
    float gain = 0;
    bool playing = false;
    ChannelId id = 0;
  };

  static void mix(void* self, uint8_t* stream, int len);
  const std::vector<int16_t>* sound(const std::string& name);
  void takeEffects();
  // Waits for the device (started if it was not); true if there is one.
  bool device() const;
  std::string openDevice();  // on the opening thread
  const Voice* voiceOf(ChannelId id) const;

  mutable bool open_ = false;
  bool started_ = false;
  mutable uint32_t dev_ = 0;
  mutable std::future<std::string> deviceFuture_;  // "" when the device opened, else why not
  std::map<std::string, std::vector<int16_t>> sounds_;
  std::atomic<bool> stopMaking_{false};
  std::future<std::vector<int16_t>> musicFuture_;
  std::future<std::map<std::string, std::vector<int16_t>>> effectsFuture_;
  bool effectsReady_ = false;
  bool musicReady_ = false;
  ChannelId next_ = 1;
  mutable std::mutex lock_;
  Voice music_;
  std::array<Voice, kVoices> voices_;
};

}  // namespace tr
