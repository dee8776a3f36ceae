// Sound in the browser: our synthesised sounds played through WebAudio. Browsers start audio
// only after a tap; until then the music keeps its place as if it were playing, so it comes
// in at the right spot on the first tap, and effects are skipped.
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

  // Makes the sounds not made yet (the music takes a moment): the page calls this once the
  // first frame is up, so a later play never waits.
  void prepare();

 private:
  void upload(const std::string& name);

  std::set<std::string> known_, uploaded_;
  ChannelId next_ = 1;
};

}  // namespace tr
