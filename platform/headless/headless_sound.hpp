// A sound system without a device: remembers what played and when, for tests and the runner.
#pragma once

#include <set>

#include "platform/clock.hpp"
#include "platform/sound.hpp"

namespace tr {

class HeadlessSound : public SoundSystem {
 public:
  explicit HeadlessSound(const Clock& clock) : clock_(clock) {}
  // Names the library has; empty means every name is taken as known.
  void setKnown(std::set<std::string> names) { known_ = std::move(names); }

  bool hasSound(const std::string& name) const override;
  ChannelId play(const std::string& name, double startMs, int loops, double volume) override;
  void setVolume(ChannelId channel, double volume) override;
  double position(ChannelId channel) const override;
  bool isPlaying(ChannelId channel) const override;
  void stopAll() override;

  struct Played {
    ChannelId channel;
    std::string name;
    double startMs;
    int loops;
    double volume;
    double at;  // clock time it started
    bool stopped = false;
    double stoppedAt = 0;
  };
  const std::vector<Played>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  int stopAllCount() const { return stops_; }

 private:
  const Clock& clock_;
  std::set<std::string> known_;
  std::vector<Played> log_;
  std::vector<Played> channels_;  // every channel ever made, for position()
  int stops_ = 0;
};

}  // namespace tr
