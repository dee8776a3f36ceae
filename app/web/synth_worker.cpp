// The sound maker of the web build, run in a Web Worker so that making the music never
// stalls the game: it makes every sound once and posts each to the page as it is done.
#include <emscripten.h>

#include "platform/sdl/synth.hpp"

// clang-format off
EM_JS(void, tr_js_post_sound, (const char* name, const int16_t* pcm, int frames, int rate), {
  const copy = HEAP16.slice(pcm >> 1, (pcm >> 1) + frames * 2);
  postMessage({ name: UTF8ToString(name), pcm: copy, rate: rate }, [copy.buffer]);
});
// clang-format on

int main() {
  // Effects first: they are quick, and the first tap may want one.
  const auto& names = tr::synth::soundNames();
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    std::vector<int16_t> pcm = tr::synth::generate(*it);
    tr_js_post_sound(it->c_str(), pcm.data(), int(pcm.size() / tr::synth::kChannels),
                     tr::synth::kRate);
  }
  return 0;
}
