#include "platform/sdl/sdl_sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <iostream>

#include "platform/sdl/synth.hpp"

namespace tr {

namespace {
constexpr int kMixChannels = 32;  // effects overlap freely
}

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
  deviceFuture_ = std::async(std::launch::async, [] { return openDevice(); });
}

std::string SdlSound::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  if (Mix_OpenAudioDevice(synth::kRate, AUDIO_S16SYS, synth::kChannels, 1024, nullptr, 0) != 0) {
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return why;
  }
  Mix_AllocateChannels(kMixChannels);
  return "";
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
  auto* self = const_cast<SdlSound*>(this);
  self->mixOwner_.assign(kMixChannels, 0);
  Mix_HookMusic(&SdlSound::musicHook, self);
  return true;
}

void SdlSound::poll() {
  if (deviceFuture_.valid() &&
      deviceFuture_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    device();
}

bool SdlSound::available() const {
  return device();
}

void SdlSound::takeEffects() {
  if (effectsReady_) return;
  effectsReady_ = true;
  for (auto& [name, pcm] : effectsFuture_.get()) {
    Sound& s = sounds_[name];
    s.pcm = std::move(pcm);
    if (open_)
      s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()),
                                  Uint32(s.pcm.size() * sizeof(int16_t)));
  }
}

SdlSound::~SdlSound() {
  if (deviceFuture_.valid()) device();  // a device still opening is closed like any other
  if (open_) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [id, c] : channels_)
      if (c.temp) Mix_FreeChunk(c.temp);
    for (auto& [n, s] : sounds_)
      if (s.chunk) Mix_FreeChunk(s.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  stopMaking_ = true;
  if (musicFuture_.valid()) musicFuture_.wait();
  if (effectsFuture_.valid()) effectsFuture_.wait();
}

SdlSound::Sound* SdlSound::sound(const std::string& name) {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return nullptr;
  device();  // starts the making too, and the effects are loaded into the mixer once it is up
  if (!synth::isMusic(name)) takeEffects();
  if (synth::isMusic(name) && !musicReady_) {
    it->second.pcm = musicFuture_.get();
    musicReady_ = true;
  }
  return &it->second;
}

bool SdlSound::hasSound(const std::string& name) const {
  return sounds_.count(name) > 0;
}

double SdlSound::lengthMs(const std::string& name) {
  Sound* s = sound(name);
  return s ? synth::durationMs(s->pcm) : 0;
}

void SdlSound::musicHook(void* self, uint8_t* stream, int len) {
  auto* me = static_cast<SdlSound*>(self);
  auto* out = reinterpret_cast<int16_t*>(stream);
  size_t frames = size_t(len) / (sizeof(int16_t) * synth::kChannels);
  std::lock_guard<std::mutex> lock(me->musicLock_);
  MusicState& m = me->music_;
  for (size_t i = 0; i < frames; ++i) {
    int16_t l = 0, r = 0;
    if (m.playing && m.frames > 0) {
      l = int16_t(std::lround(m.pcm[2 * m.pos] * m.gain));
      r = int16_t(std::lround(m.pcm[2 * m.pos + 1] * m.gain));
      if (++m.pos >= m.frames) {
        m.pos = 0;
        if (m.repeatsLeft == 0)
          m.playing = false;
        else if (m.repeatsLeft > 0)
          --m.repeatsLeft;
      }
    }
    out[2 * i] = l;
    out[2 * i + 1] = r;
  }
}

void SdlSound::reap() {
  ChannelId music = 0;
  {
    std::lock_guard<std::mutex> lock(musicLock_);
    music = music_.id;
  }
  for (auto it = channels_.begin(); it != channels_.end();) {
    // The last music stays known while stopped: its position is where it stopped.
    if (!isPlaying(it->first) && it->first != music) {
      if (it->second.temp) {
        Mix_HaltChannel(it->second.mix);
        Mix_FreeChunk(it->second.temp);
      }
      it = channels_.erase(it);
    } else {
      ++it;
    }
  }
}

ChannelId SdlSound::play(const std::string& name, double startMs, int loops, double volume) {
  if (!device()) return 0;
  Sound* s = sound(name);
  if (!s || s->pcm.empty()) return 0;
  reap();
  volume = std::clamp(volume, 0.0, 1.0);
  startMs = std::max(0.0, startMs);
  loops = std::max(0, loops);
  size_t frames = s->pcm.size() / synth::kChannels;
  double length = synth::durationMs(s->pcm);
  ChannelId id = next_++;
  Channel c;
  c.name = name;
  c.lengthMs = length;
  c.loops = loops;
  c.startTicks = SDL_GetTicks64();
  if (synth::isMusic(name)) {
    // One music at a time: a new start replaces the old one.
    size_t pos = size_t(std::fmod(startMs, length) * synth::kRate / 1000.0) % frames;
    {
      std::lock_guard<std::mutex> lock(musicLock_);
      music_.pcm = s->pcm.data();
      music_.frames = frames;
      music_.pos = pos;
      music_.repeatsLeft = loops >= INT_MAX ? -1 : loops;
      music_.gain = float(volume);
      music_.playing = true;
      music_.id = id;
    }
    c.music = true;
    c.startMs = double(pos) * 1000.0 / synth::kRate;
    channels_[id] = c;
    return id;
  }
  Mix_Chunk* chunk = s->chunk;
  size_t offset = size_t(startMs * synth::kRate / 1000.0);
  if (offset >= frames) return 0;
  if (offset > 0) {
    // Later repeats also start from there; effects are only ever played from the start.
    c.temp = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s->pcm.data() + offset * 2),
                               Uint32((frames - offset) * 2 * sizeof(int16_t)));
    chunk = c.temp;
    c.lengthMs = length - startMs;
  }
  int mix = Mix_PlayChannel(-1, chunk, loops >= INT_MAX ? -1 : loops);
  if (mix < 0 || mix >= kMixChannels) {
    if (c.temp) Mix_FreeChunk(c.temp);
    return 0;
  }
  Mix_Volume(mix, int(std::lround(volume * MIX_MAX_VOLUME)));
  c.mix = mix;
  c.startMs = startMs;
  mixOwner_[size_t(mix)] = id;
  channels_[id] = c;
  return id;
}

void SdlSound::setVolume(ChannelId id, double volume) {
  if (!isPlaying(id)) return;
  volume = std::clamp(volume, 0.0, 1.0);
  const Channel& c = channels_.at(id);
  if (c.music) {
    std::lock_guard<std::mutex> lock(musicLock_);
    music_.gain = float(volume);
  } else {
    Mix_Volume(c.mix, int(std::lround(volume * MIX_MAX_VOLUME)));
  }
}

bool SdlSound::isPlaying(ChannelId id) const {
  auto it = channels_.find(id);
  if (it == channels_.end()) return false;
  const Channel& c = it->second;
  if (c.music) {
    std::lock_guard<std::mutex> lock(musicLock_);
    return music_.playing && music_.id == id;
  }
  return mixOwner_[size_t(c.mix)] == id && Mix_Playing(c.mix);
}

double SdlSound::position(ChannelId id) const {
  auto it = channels_.find(id);
  if (it != channels_.end() && it->second.music) {
    // The music keeps the place where it stopped until another music replaces it, so the
    // game can resume it from there after an idle stop.
    std::lock_guard<std::mutex> lock(musicLock_);
    if (music_.id == id) return double(music_.pos) * 1000.0 / synth::kRate;
    return 0;
  }
  if (!isPlaying(id)) return 0;
  const Channel& c = channels_.at(id);
  double elapsed = double(SDL_GetTicks64() - c.startTicks);
  if (c.lengthMs <= 0) return c.startMs;
  return c.startMs + std::fmod(elapsed, c.lengthMs);
}

void SdlSound::stopAll() {
  if (!started_ || !device()) return;
  Mix_HaltChannel(-1);
  {
    std::lock_guard<std::mutex> lock(musicLock_);
    music_.playing = false;
  }
  reap();
}

int SdlSound::effectsPlaying() const {
  return open_ ? Mix_Playing(-1) : 0;
}

}  // namespace tr
