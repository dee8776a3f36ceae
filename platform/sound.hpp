// Sound: library sounds by name, played on channels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tr {

using ChannelId = uint64_t;  // 0 = no channel

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  virtual bool hasSound(const std::string& name) const = 0;
  // Plays a library sound from startMs; loops = number of extra repeats (0 = once). Returns
  // 0 if the sound cannot be played (unknown name, no audio device).
  virtual ChannelId play(const std::string& name, double startMs, int loops, double volume) = 0;
  virtual void setVolume(ChannelId channel, double volume) = 0;
  // Position of the channel's sound in milliseconds. A stopped music channel keeps the place
  // where it stopped; a stopped effect may report 0.
  virtual double position(ChannelId channel) const = 0;
  virtual bool isPlaying(ChannelId channel) const = 0;
  virtual void stopAll() = 0;
};

}  // namespace tr
