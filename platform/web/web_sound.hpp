// Sound in the browser: our synthesised sounds played through WebAudio. The page makes them
// in a Web Worker (app/web/synth_worker.cpp), so this side only names and plays them. Browsers
// start audio only after a tap, and a sound may still be in the making: until it can sound,
// the music keeps its place as if it were playing, so it comes in at the right spot, and an
// effect is skipped.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/sound.hpp"

namespace tr {

class WebSound : public SoundSystem {
 public:
  WebSound();
  bool hasSound(const std::string& name) const override;
  ChannelId play(const std::string& name, double startMs, int loops, double volume) override;
  void setVolume(ChannelId channel, double volume) override;
  double position(ChannelId channel) const override;
  bool isPlaying(ChannelId channel) const override;
  void stopAll() override;

 private:
  std::set<std::string> known_;
  ChannelId next_ = 1;
};

}  // namespace tr
