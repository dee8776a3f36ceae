/*
 * Passes sound calls on to the page's TR.audio object, which does the playing; this side keeps
 * just the set of known names and the next channel id. play hands out an id, and the volume,
 * position and playing calls give it back so the page can find the same sound.
 */
#include "platform/web/web_sound.hpp"

#include <emscripten.h>

#include "platform/sdl/synth.hpp"

// clang-format off
EM_JS(void, tr_js_sound_play,
      (double id, const char* name, double startMs, int loops, double volume, int music),
      { TR.audio.play(id, UTF8ToString(name), startMs, loops, volume, !!music); });
EM_JS(void, tr_js_sound_volume, (double id, double volume), { TR.audio.volume(id, volume); });
EM_JS(double, tr_js_sound_position, (double id), { return TR.audio.position(id); });
EM_JS(int, tr_js_sound_playing, (double id), { return TR.audio.playing(id) ? 1 : 0; });
EM_JS(void, tr_js_sound_stop_all, (), { TR.audio.stopAll(); });
// clang-format on

namespace tr {

WebSound::WebSound() {
  for (auto& n : synth::soundNames()) known_.insert(n);
}

bool WebSound::hasSound(const std::string& name) const {
  return known_.count(name) > 0;
}

ChannelId WebSound::play(const std::string& name, double startMs, int loops, double volume) {
  // An unknown name returns 0 and uses up no id. next_ starts at 1, so 0 can't be confused with
  // the first sound started.
  if (!hasSound(name)) return 0;
  ChannelId id = next_++;
  tr_js_sound_play(double(id), name.c_str(), startMs, loops, volume, synth::isMusic(name));
  return id;
}

void WebSound::setVolume(ChannelId channel, double volume) {
  tr_js_sound_volume(double(channel), volume);
}

double WebSound::position(ChannelId channel) const {
  return tr_js_sound_position(double(channel));
}

bool WebSound::isPlaying(ChannelId channel) const {
  return tr_js_sound_playing(double(channel)) != 0;
}

void WebSound::stopAll() {
  tr_js_sound_stop_all();
}

}  // namespace tr
