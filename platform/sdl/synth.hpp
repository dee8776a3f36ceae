// The game's sounds, made by code at start-up: no audio file comes from elsewhere. Each
// effect is a small recipe (a click, a whoosh, a latch, a chime, a creaking door ...) and the
// music is a calm loop whose last sample runs straight into its first.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace tr::synth {

constexpr int kRate = 44100;  // samples per second, per channel
constexpr int kChannels = 2;  // interleaved stereo
constexpr const char* kMusic = "bgSound";

// Every sound name the game plays: the music first, then the effects.
const std::vector<std::string>& soundNames();
bool isMusic(const std::string& name);

// One sound as interleaved 16-bit stereo at kRate; empty for a name it does not know.
// The same name always gives the same samples. Setting *stop abandons the work (the
// music takes a while) and gives an empty result.
std::vector<int16_t> generate(const std::string& name, const std::atomic<bool>* stop = nullptr);

inline double durationMs(const std::vector<int16_t>& pcm) {
  return double(pcm.size() / kChannels) * 1000.0 / kRate;
}

}  // namespace tr::synth
