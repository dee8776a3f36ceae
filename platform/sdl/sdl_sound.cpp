#include "platform/sdl/sdl_sound.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <iostream>

#include "platform/sdl/synth.hpp"

namespace tr {

SdlSound::SdlSound(Start when) {
  for (auto& n : synth::soundNames()) sounds_[n];
  if (when == Start::Now) {
    start();
    device();
  }
}

void SdlSound::start() {
  if (started_) return;
  started_ = true;
  // The sounds take a moment to make: the effects are ready long before anyone can tap,
  // the music before the first level starts.
  effectsFuture_ = std::async(std::launch::async, [] {
    std::map<std::string, std::vector<int16_t>> made;
    for (auto& n : synth::soundNames())
      if (!synth::isMusic(n)) made[n] = synth::generate(n);
    return made;
  });
  musicFuture_ = std::async(std::launch::async,
                            [this] { return synth::generate(synth::kMusic, &stopMaking_); });
  // Finding and opening a device can take a tenth of a second: not on the game thread.
  deviceFuture_ = std::async(std::launch::async, [this] { return openDevice(); });
}

std::string SdlSound::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  SDL_AudioSpec want{}, have{};
  want.freq = synth::kRate;
  want.format = AUDIO_S16SYS;
  want.channels = synth::kChannels;
  want.samples = 1024;
  want.callback = &SdlSound::mix;
  want.userdata = this;
  // Exactly our format: SDL converts for a device that wants another.
  dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev_ == 0) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return why;
  }
  SDL_PauseAudioDevice(dev_, 0);
  return "";
}

void SdlSound::poll() {
  if (deviceFuture_.valid() &&
      deviceFuture_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    device();
}

bool SdlSound::device() const {
  if (!deviceFuture_.valid()) {
    if (started_) return open_;
    const_cast<SdlSound*>(this)->start();
  }
  std::string why = deviceFuture_.get();
  if (!why.empty()) {
    std::cerr << "twentyrooms: no audio device (" << why << "); the game plays silent\n";
    return false;
  }
  open_ = true;
  return true;
}

bool SdlSound::available() const {
  return device();
}

void SdlSound::takeEffects() {
  if (effectsReady_) return;
  effectsReady_ = true;
  for (auto& [name, pcm] : effectsFuture_.get()) sounds_[name] = std::move(pcm);
}

SdlSound::~SdlSound() {
  if (deviceFuture_.valid()) device();  // a device still opening is closed like any other
  if (open_) {
    SDL_CloseAudioDevice(dev_);  // waits for the callback: nothing plays from here on
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  stopMaking_ = true;
  if (musicFuture_.valid()) musicFuture_.wait();
  if (effectsFuture_.valid()) effectsFuture_.wait();
}

const std::vector<int16_t>* SdlSound::sound(const std::string& name) {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return nullptr;
  device();  // starts the making too
  if (!synth::isMusic(name)) takeEffects();
  if (synth::isMusic(name) && !musicReady_) {
    it->second = musicFuture_.get();
    musicReady_ = true;
  }
  return &it->second;
}

bool SdlSound::hasSound(const std::string& name) const {
  return sounds_.count(name) > 0;
}

double SdlSound::lengthMs(const std::string& name) {
  const auto* pcm = sound(name);
  return pcm ? synth::durationMs(*pcm) : 0;
}

void SdlSound::mix(void* self, uint8_t* stream, int len) {
  auto* me = static_cast<SdlSound*>(self);
  auto* out = reinterpret_cast<int16_t*>(stream);
  size_t frames = size_t(len) / (sizeof(int16_t) * synth::kChannels);
  std::lock_guard<std::mutex> lock(me->lock_);
  // Voice by voice over a stretch of the buffer, so that the work follows what sounds: a
  // still screen with only the music on costs one voice, not thirty-three.
  constexpr size_t kStretch = 512;
  float sum[2 * kStretch];
  for (size_t done = 0; done < frames; done += kStretch) {
    size_t n = std::min(kStretch, frames - done);
    std::fill(sum, sum + 2 * n, 0.0f);
    auto addVoice = [&](Voice& v) {
      if (v.frames == 0) return;
      for (size_t i = 0; i < n && v.playing; ++i) {
        sum[2 * i] += v.pcm[2 * v.pos] * v.gain;
        sum[2 * i + 1] += v.pcm[2 * v.pos + 1] * v.gain;
        if (++v.pos >= v.frames) {
          v.pos = 0;
          if (v.repeatsLeft == 0)
            v.playing = false;
          else if (v.repeatsLeft > 0)
            --v.repeatsLeft;
        }
      }
    };
    addVoice(me->music_);
    for (auto& v : me->voices_) addVoice(v);
    int16_t* to = out + 2 * done;
    for (size_t i = 0; i < 2 * n; ++i)
      to[i] = int16_t(std::clamp(std::lround(sum[i]), -32768L, 32767L));
  }
}

const SdlSound::Voice* SdlSound::voiceOf(ChannelId id) const {
  if (id == 0) return nullptr;
  if (music_.id == id) return &music_;
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

ChannelId SdlSound::play(const std::string& name, double startMs, int loops, double volume) {
  if (!device()) return 0;
  const auto* pcm = sound(name);
  if (!pcm || pcm->empty()) return 0;
  volume = std::clamp(volume, 0.0, 1.0);
  startMs = std::max(0.0, startMs);
  loops = std::max(0, loops);
  size_t frames = pcm->size() / synth::kChannels;
  double length = synth::durationMs(*pcm);
  bool music = synth::isMusic(name);
  // The music resumes anywhere in its loop; effects from where they are asked to start, and
  // their repeats from there too.
  size_t pos = music ? size_t(std::fmod(startMs, length) * synth::kRate / 1000.0) % frames
                     : size_t(startMs * synth::kRate / 1000.0);
  if (pos >= frames) return 0;
  std::lock_guard<std::mutex> lock(lock_);
  Voice* v = &music_;  // one music at a time: a new start replaces the old one
  if (!music) {
    auto free = std::find_if(voices_.begin(), voices_.end(), [](auto& x) { return !x.playing; });
    if (free == voices_.end()) return 0;
    v = &*free;
  }
  const int16_t* data = pcm->data() + (music ? 0 : 2 * pos);
  *v = Voice{data,
             music ? frames : frames - pos,
             music ? pos : 0,
             music ? 0 : pos,
             loops >= INT_MAX ? -1 : loops,
             float(volume),
             true,
             next_++};
  return v->id;
}

void SdlSound::setVolume(ChannelId id, double volume) {
  std::lock_guard<std::mutex> lock(lock_);
  if (auto* v = const_cast<Voice*>(voiceOf(id)); v && v->playing)
    v->gain = float(std::clamp(volume, 0.0, 1.0));
}

bool SdlSound::isPlaying(ChannelId id) const {
  std::lock_guard<std::mutex> lock(lock_);
  const Voice* v = voiceOf(id);
  return v && v->playing;
}

double SdlSound::position(ChannelId id) const {
  std::lock_guard<std::mutex> lock(lock_);
  const Voice* v = voiceOf(id);
  if (!v) return 0;
  // The music keeps the place where it stopped until another music replaces it, so the
  // game can resume it from there after an idle stop.
  if (v == &music_) return double(v->pos) * 1000.0 / synth::kRate;
  if (!v->playing) return 0;
  return double(v->offset + v->pos) * 1000.0 / synth::kRate;
}

void SdlSound::stopAll() {
  if (!started_ || !device()) return;
  std::lock_guard<std::mutex> lock(lock_);
  music_.playing = false;
  for (auto& v : voices_) v.playing = false;
}

int SdlSound::effectsPlaying() const {
  std::lock_guard<std::mutex> lock(lock_);
  return int(std::count_if(voices_.begin(), voices_.end(), [](auto& v) { return v.playing; }));
}

}  // namespace tr
