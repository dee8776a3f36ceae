// Sound on SDL_mixer: the synthesised effects on mixer channels, the music on a hook of our
// own so it loops without a seam, resumes from any position and reports it exactly.
#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sound.hpp"

struct Mix_Chunk;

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
  // Effect channels still sounding (tests).
  int effectsPlaying() const;

 private:
  struct Sound {
    std::vector<int16_t> pcm;  // interleaved stereo
    Mix_Chunk* chunk = nullptr;
  };
  struct Channel {
    bool music = false;
    int mix = -1;
    std::string name;
    double startMs = 0, lengthMs = 0;
    uint64_t startTicks = 0;
    int loops = 0;
    Mix_Chunk* temp = nullptr;  // a chunk starting part-way in, freed when done
  };
  // The music as the audio thread sees it (guarded by musicLock_).
  struct MusicState {
    const int16_t* pcm = nullptr;
    size_t frames = 0, pos = 0;
    long long repeatsLeft = 0;  // -1 = for good
    float gain = 0;
    bool playing = false;
    ChannelId id = 0;
  };

  static void musicHook(void* self, uint8_t* stream, int len);
  Sound* sound(const std::string& name);
  void takeEffects();
  void reap();
  // Waits for the device (started if it was not); true if there is one.
  bool device() const;
  static std::string openDevice();

  mutable bool open_ = false;
  bool started_ = false;
  mutable std::future<std::string> deviceFuture_;  // "" when the device opened, else why not
  std::map<std::string, Sound> sounds_;
  std::atomic<bool> stopMaking_{false};
  std::future<std::vector<int16_t>> musicFuture_;
  std::future<std::map<std::string, std::vector<int16_t>>> effectsFuture_;
  bool effectsReady_ = false;
  bool musicReady_ = false;
  std::map<ChannelId, Channel> channels_;
  std::vector<ChannelId> mixOwner_;  // mixer channel -> our channel id
  ChannelId next_ = 1;
  mutable std::mutex musicLock_;
  MusicState music_;
};

}  // namespace tr
