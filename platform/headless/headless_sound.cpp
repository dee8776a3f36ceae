/*
 * Records each accepted play call instead of making sound, and works out positions from the clock.
 * A channel id is its one-based place in channels_, which never shrinks, so ids stay valid after
 * clearLog().
 */
#include "platform/headless/headless_sound.hpp"

#include <algorithm>

namespace tr {

bool HeadlessSound::hasSound(const std::string& name) const {
  return known_.empty() || known_.count(name) > 0;
}

ChannelId HeadlessSound::play(const std::string& name, double startMs, int loops, double volume) {
  if (!hasSound(name)) return 0;
  Played p{channels_.size() + 1, name, startMs, loops, volume, clock_.nowMs()};
  channels_.push_back(p);
  // The log keeps its own copy, so a later setVolume() or stopAll() leaves the logged entry as it
  // was at the start.
  log_.push_back(p);
  return p.channel;
}

void HeadlessSound::setVolume(ChannelId channel, double volume) {
  if (channel == 0 || channel > channels_.size()) return;
  channels_[channel - 1].volume = volume;
}

double HeadlessSound::position(ChannelId channel) const {
  if (channel == 0 || channel > channels_.size()) return 0;
  const Played& p = channels_[channel - 1];
  double end = p.stopped ? p.stoppedAt : clock_.nowMs();
  // Started from 500 at clock 1000, a channel asked at clock 1300 gives 800.
  return p.startMs + std::max(0.0, end - p.at);
}

bool HeadlessSound::isPlaying(ChannelId channel) const {
  if (channel == 0 || channel > channels_.size()) return false;
  return !channels_[channel - 1].stopped;
}

void HeadlessSound::stopAll() {
  ++stops_;
  for (auto& c : channels_) {
    if (!c.stopped) {
      c.stopped = true;
      c.stoppedAt = clock_.nowMs();
    }
  }
}

}  // namespace tr
