#include "platform/sdl/synth.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace tr::synth {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// A stereo float buffer that effects and the music are mixed into.
struct Buffer {
  std::vector<float> l, r;
  bool circular = false;  // the music: writes past the end wrap to the start
  explicit Buffer(double seconds, bool loop = false)
      : l(size_t(seconds * kRate)), r(size_t(seconds * kRate)), circular(loop) {}
  size_t size() const { return l.size(); }
  void add(size_t i, double v, double pan = 0) {  // pan -1 (left) .. 1 (right)
    addLR(i, v * std::sqrt(0.5 * (1 - pan)), v * std::sqrt(0.5 * (1 + pan)));
  }
  void addLR(size_t i, double vl, double vr) {
    if (i >= l.size()) {
      if (!circular) return;
      while (i >= l.size()) i -= l.size();
    }
    l[i] += float(vl);
    r[i] += float(vr);
  }
};

// Sine from a table: the music needs tens of millions of them at start-up.
struct SineTable {
  static constexpr int kSize = 4096;
  std::array<float, kSize + 1> t;
  explicit SineTable(double second = 0) {
    for (int i = 0; i <= kSize; ++i) {
      double x = kTwoPi * i / kSize;
      t[size_t(i)] = float(std::sin(x) + second * std::sin(2 * x));
    }
  }
  // phase in cycles
  float operator()(double phase) const {
    double p = phase - double(int64_t(phase));
    if (p < 0) p += 1;
    double x = p * kSize;
    int i = int(x);
    float f = float(x - i);
    return t[size_t(i)] + (t[size_t(i) + 1] - t[size_t(i)]) * f;
  }
};
const SineTable& sine() {
  static const SineTable table;
  return table;
}
// A sine with a little of its octave: the pad's and the bass's warmer tone in one lookup.
const SineTable& warm(double second) {
  static const SineTable pad(0.18), bass(0.25);
  return second < 0.2 ? pad : bass;
}

// Deterministic noise (xorshift), so every build makes the same sounds.
struct Noise {
  uint32_t s;
  explicit Noise(uint32_t seed) : s(seed ? seed : 1) {}
  double operator()() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return double(s) / 2147483648.0 - 1.0;
  }
};

// State-variable filter (Chamberlin), band-pass and low-pass outputs.
struct Svf {
  double low = 0, band = 0;
  double bandpass(double in, double freq, double q) {
    double f = 2 * std::sin(kPi * std::min(freq, kRate / 6.0) / kRate);
    double high = in - low - band / q;
    band += f * high;
    low += f * band;
    return band;
  }
};

struct OnePole {
  double a, y = 0;
  explicit OnePole(double freq) : a(1 - std::exp(-kTwoPi * freq / kRate)) {}
  double lowpass(double in) {
    y += a * (in - y);
    return y;
  }
};

// Left and right gains of a pan position, -1 (left) .. 1 (right).
std::pair<double, double> panGains(double pan) {
  return {std::sqrt(0.5 * (1 - pan)), std::sqrt(0.5 * (1 + pan))};
}

double noteHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A decaying sine with an optional pitch glide; t0 and length in seconds.
void tone(Buffer& b, double t0, double len, double f0, double f1, double amp, double tau,
          double pan = 0, double attack = 0.002) {
  size_t start = size_t(t0 * kRate), n = size_t(len * kRate);
  auto [gl, gr] = panGains(pan);
  double phase = 0, decay = 1, step = std::exp(-1.0 / (tau * kRate));
  for (size_t i = 0; i < n; ++i, decay *= step) {
    double t = double(i) / kRate;
    double f = f0 + (f1 - f0) * (t / len);
    phase += f / kRate;
    double v = amp * decay * std::min(1.0, t / attack) * sine()(phase);
    b.addLR(start + i, v * gl, v * gr);
  }
}

// Band-passed noise whose centre moves from f0 to f1, under a smooth rise-and-fall envelope.
void whoosh(Buffer& b, double t0, double len, double f0, double f1, double q, double amp,
            double peakAt, uint32_t seed, double pan0 = 0, double pan1 = 0) {
  Noise nz(seed);
  Svf a, c;
  size_t start = size_t(t0 * kRate), n = size_t(len * kRate);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / n;
    double f = f0 * std::pow(f1 / f0, t);
    double env = t < peakAt ? std::sin(0.5 * kPi * t / peakAt)
                            : std::cos(0.5 * kPi * (t - peakAt) / (1 - peakAt));
    double v = c.bandpass(a.bandpass(nz(), f, q), f, q);
    b.add(start + i, amp * env * env * v, pan0 + (pan1 - pan0) * t);
  }
}

// A short noise burst through a band-pass: the attack of clicks and latches.
void burst(Buffer& b, double t0, double freq, double q, double amp, double tau, uint32_t seed,
           double pan = 0) {
  Noise nz(seed);
  Svf f;
  size_t start = size_t(t0 * kRate), n = size_t(tau * 8 * kRate);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    b.add(start + i, amp * std::exp(-t / tau) * f.bandpass(nz(), freq, q), pan);
  }
}

// A bell: inharmonic partials with their own decays (chimes, rewards).
void bell(Buffer& b, double t0, double f, double amp, double len, double pan = 0) {
  static const double ratio[] = {1.0, 2.0, 2.76, 5.4, 8.93};
  static const double gain[] = {1.0, 0.35, 0.45, 0.2, 0.08};
  static const double decay[] = {0.9, 0.5, 0.35, 0.18, 0.09};
  for (int k = 0; k < 5; ++k)
    tone(b, t0, len, f * ratio[k], f * ratio[k], amp * gain[k], len * decay[k], pan, 0.001);
}

// Electric-piano voice: two-operator FM with a decaying index, for the music's melody.
void epiano(Buffer& b, double t0, double len, double f, double amp, double pan) {
  size_t start = size_t(t0 * kRate), n = size_t(len * kRate);
  auto [gl, gr] = panGains(pan);
  double ph = 0, index = 1.2, env = 1;
  double indexStep = std::exp(-1.0 / (0.25 * kRate)),
         envStep = std::exp(-1.0 / (len * 0.35 * kRate));
  for (size_t i = 0; i < n; ++i, index *= indexStep, env *= envStep) {
    double t = double(i) / kRate;
    ph += f / kRate;
    double shape = std::min({1.0, t / 0.004, (len - t) / 0.08});  // no click at either end
    double v = amp * env * shape * sine()(ph + index * sine()(ph) / kTwoPi);
    b.addLR(start + i, v * gl, v * gr);
  }
}

// Soft pad note: three detuned sines spread in stereo, slow attack and release.
void pad(Buffer& b, double t0, double len, double f, double amp) {
  size_t start = size_t(t0 * kRate), n = size_t(len * kRate);
  const double detune[3] = {-0.004, 0.0, 0.005};
  const double pans[3] = {-0.6, 0.0, 0.6};
  double ph[3] = {0, 0.33, 0.71};
  double gl[3], gr[3];
  for (int k = 0; k < 3; ++k) std::tie(gl[k], gr[k]) = panGains(pans[k]);
  double attack = 0.9, release = 1.2;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double env = std::min({1.0, t / attack, (len - t) / release});
    env = env * env * (3 - 2 * env);  // smoothstep
    double l = 0, r = 0;
    for (int k = 0; k < 3; ++k) {
      ph[k] += f * (1 + detune[k]) / kRate;
      if (ph[k] >= 1) ph[k] -= 1;
      double v = warm(0.18)(ph[k]);
      l += v * gl[k];
      r += v * gr[k];
    }
    double k = amp * env / 3;
    b.addLR(start + i, l * k, r * k);
  }
}

void bass(Buffer& b, double t0, double len, double f, double amp) {
  size_t start = size_t(t0 * kRate), n = size_t(len * kRate);
  double ph = 0, decay = 1, step = std::exp(-1.0 / (0.9 * kRate));
  for (size_t i = 0; i < n; ++i, decay *= step) {
    double t = double(i) / kRate;
    ph += f / kRate;
    if (ph >= 1) ph -= 1;
    double v =
        amp * decay * std::min({1.0, t / 0.01, (len - t) / 0.05}) * warm(0.25)(ph) * std::sqrt(0.5);
    b.addLR(start + i, v, v);
  }
}

std::vector<int16_t> toPcm(const Buffer& b, double peak) {
  float m = 1e-9f;
  for (size_t i = 0; i < b.size(); ++i) m = std::max({m, std::fabs(b.l[i]), std::fabs(b.r[i])});
  double k = peak / m;
  std::vector<int16_t> out(b.size() * 2);
  for (size_t i = 0; i < b.size(); ++i) {
    out[2 * i] = int16_t(std::lround(std::clamp(b.l[i] * k, -1.0, 1.0) * 32767));
    out[2 * i + 1] = int16_t(std::lround(std::clamp(b.r[i] * k, -1.0, 1.0) * 32767));
  }
  return out;
}

// Fades the last ms of an effect so it never ends on a click.
void fadeTail(Buffer& b, double ms) {
  size_t n = std::min(b.size(), size_t(ms * kRate / 1000));
  for (size_t i = 0; i < n; ++i) {
    double g = double(i) / n;
    size_t j = b.size() - 1 - i;
    b.l[j] *= float(g);
    b.r[j] *= float(g);
  }
}

// --- the effects ---------------------------------------------------------------------

// "but1": a crisp button click.
Buffer click() {
  Buffer b(0.07);
  burst(b, 0, 4200, 1.5, 0.6, 0.0015, 11);
  tone(b, 0, 0.06, 1900, 1500, 0.5, 0.006);
  tone(b, 0, 0.06, 620, 560, 0.3, 0.012);
  return b;
}

// "but": a soft whoosh, as for going back to a room.
Buffer softWhoosh() {
  Buffer b(0.42);
  whoosh(b, 0, 0.42, 1700, 380, 1.1, 1.0, 0.3, 21, 0.4, -0.4);
  return b;
}

// "short": a quick bright swish, as for stepping closer.
Buffer swish() {
  Buffer b(0.22);
  whoosh(b, 0, 0.22, 700, 3600, 1.6, 1.0, 0.45, 31, -0.3, 0.3);
  tone(b, 0.02, 0.18, 520, 940, 0.12, 0.08, 0, 0.03);
  return b;
}

// "close": a falling swoosh and a soft pop, as for closing a close-up.
Buffer closeSound() {
  Buffer b(0.26);
  whoosh(b, 0, 0.2, 2400, 600, 1.3, 0.7, 0.35, 41);
  tone(b, 0.14, 0.12, 170, 80, 0.9, 0.03);
  burst(b, 0.14, 900, 1.0, 0.2, 0.004, 42);
  return b;
}

// "fit": a latch: a metal clack and the clunk of a bolt going home.
Buffer latch() {
  Buffer b(0.34);
  burst(b, 0, 3000, 4, 0.9, 0.004, 51, -0.1);
  tone(b, 0, 0.08, 2600, 2450, 0.35, 0.012, -0.1);
  tone(b, 0.075, 0.2, 190, 110, 0.9, 0.045, 0.1);
  burst(b, 0.075, 500, 1.2, 0.5, 0.01, 52, 0.1);
  burst(b, 0.1, 5200, 6, 0.35, 0.003, 53);
  return b;
}

// "but2": a wooden tick for puzzle buttons.
Buffer woodTick() {
  Buffer b(0.12);
  tone(b, 0, 0.11, 880, 860, 0.8, 0.022);
  tone(b, 0, 0.11, 2640, 2600, 0.25, 0.008);
  burst(b, 0, 1800, 2, 0.3, 0.002, 61);
  return b;
}

// "refuse": a soft, low "uh-uh": two muffled falling notes, for an item no rule takes.
Buffer refusal() {
  Buffer b(0.36);
  tone(b, 0, 0.14, 330, 300, 0.45, 0.05, -0.05, 0.006);
  tone(b, 0.15, 0.2, 262, 220, 0.45, 0.07, 0.05, 0.006);
  tone(b, 0, 0.34, 131, 110, 0.2, 0.09, 0, 0.01);
  return b;
}

// "escaped": a rising bell chord for a room escaped, brighter and longer than "cap".
Buffer escaped() {
  Buffer b(1.8);
  const int notes[] = {67, 72, 76, 79, 84};  // G4 C5 E5 G5 C6
  for (int i = 0; i < 5; ++i)
    bell(b, 0.09 * i, noteHz(notes[i]), 0.32, 1.5 - 0.09 * i, -0.4 + 0.2 * i);
  tone(b, 0.45, 1.2, noteHz(60), noteHz(60), 0.25, 0.5, 0, 0.02);
  return b;
}

// "cap": a warm marimba-like arpeggio up to the octave for a reward, lower and longer than
// the chime of a found item.
Buffer reward() {
  Buffer b(1.4);
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    double f = noteHz(notes[i]), t = 0.1 * i;
    double pan = -0.3 + 0.2 * i;
    tone(b, t, 1.2, f, f, 0.55, 0.32, pan, 0.002);
    tone(b, t, 0.5, 4 * f, 4 * f, 0.1, 0.03, pan, 0.001);  // the mallet's knock
    tone(b, t, 1.2, 2 * f, 2 * f, 0.12, 0.2, pan, 0.002);
  }
  return b;
}

// "itemcollect": a bright chime with a sparkle running up.
Buffer chime() {
  Buffer b(1.1);
  bell(b, 0, noteHz(88), 0.6, 1.05, -0.1);  // E6
  bell(b, 0, noteHz(95), 0.35, 1.0, 0.1);   // B6
  const int run[] = {96, 98, 100, 103, 105, 108};
  for (int i = 0; i < 6; ++i)
    tone(b, 0.05 + 0.04 * i, 0.3, noteHz(run[i]), noteHz(run[i]), 0.16, 0.07, -0.5 + 0.2 * i,
         0.001);
  return b;
}

// "dooropen": a slow creak (stick-slip pulses through wooden resonances), then the soft
// bump of the door swinging to a stop.
Buffer creak() {
  Buffer b(1.6);
  Noise nz(71);
  Svf r1, r2, r3;
  double phase = 0;
  size_t n = size_t(1.35 * kRate);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    // The friction rate rises and falls as the hinge turns, with a little jitter.
    double rate = 28 + 45 * std::sin(kPi * t / 1.35) + 10 * std::sin(kTwoPi * 2.3 * t) + 6 * nz();
    phase += rate / kRate;
    double pulse = 0;
    if (phase >= 1) {
      phase -= 1;
      pulse = 1;
    }
    double env = std::sin(kPi * std::min(1.0, t / 1.35)) * (0.7 + 0.3 * std::sin(kTwoPi * 1.7 * t));
    double v = r1.bandpass(pulse, 620, 18) + 0.7 * r2.bandpass(pulse, 1380, 22) +
               0.4 * r3.bandpass(pulse, 2900, 15);
    b.add(i, env * v, -0.2 + 0.3 * t);
  }
  tone(b, 1.33, 0.25, 110, 70, 1.2, 0.06, 0.2);
  burst(b, 1.33, 400, 1.0, 0.3, 0.01, 72, 0.2);
  return b;
}

// --- the music -----------------------------------------------------------------------

// A calm loop: 8 bars at 80 bpm (24 s) in A minor, pad, bass and an electric piano with a
// soft echo. Everything is mixed into a circular buffer, so notes that ring past the end
// sound on at the start and the loop has no seam.
Buffer music(const std::atomic<bool>* stop) {
  constexpr double kBeat = 60.0 / 80.0;
  constexpr int kBars = 8;
  constexpr double kLoop = kBars * 4 * kBeat;
  Buffer dry(kLoop, true);
  // Chord tones (MIDI) per bar: Am7 Fmaj7 Cmaj7 G6 | Am7 Fmaj7 Dm7 Esus4.
  const int chords[kBars][4] = {{57, 60, 64, 67}, {53, 57, 60, 64}, {48, 55, 59, 64},
                                {55, 59, 62, 64}, {57, 60, 64, 67}, {53, 57, 60, 64},
                                {50, 57, 60, 65}, {52, 57, 59, 64}};
  const int roots[kBars] = {45, 41, 48, 43, 45, 41, 38, 40};
  // Melody steps per bar: chord-tone index (+4 = an octave up), -1 a rest. Eighth notes.
  const int pattern[kBars][8] = {{0, 2, 4, 2, 3, -1, 2, 1},  {0, 1, 2, 4, -1, 2, 1, -1},
                                 {1, 2, 4, 5, 4, 2, -1, 1},  {0, 2, 3, -1, 2, 1, 0, -1},
                                 {0, 2, 4, 6, 5, -1, 4, 2},  {1, 2, 4, -1, 5, 4, 2, 1},
                                 {0, 2, 3, 4, -1, 3, 2, -1}, {2, 1, 0, -1, 1, -1, -1, -1}};
  for (int bar = 0; bar < kBars; ++bar) {
    if (stop && *stop) return Buffer(0);
    double t = bar * 4 * kBeat;
    // The pad rings over into the next bar; its release overlaps the next chord's attack.
    for (int k = 0; k < 4; ++k) pad(dry, t, 4 * kBeat + 1.4, noteHz(chords[bar][k]), 0.16);
    bass(dry, t, 2 * kBeat, noteHz(roots[bar]), 0.42);
    bass(dry, t + 2 * kBeat, 2 * kBeat, noteHz(roots[bar] + (bar % 2 ? 7 : 12)), 0.3);
    for (int s = 0; s < 8; ++s) {
      int step = pattern[bar][s];
      if (step < 0) continue;
      int note = chords[bar][step % 4] + 12 * (1 + step / 4);
      double vel = (s % 2 == 0 ? 0.24 : 0.18);
      epiano(dry, t + s * kBeat / 2, 1.4, noteHz(note), vel, s % 2 ? 0.35 : -0.35);
    }
  }
  // Echo of a dotted eighth, run over three passes of the loop and the last one kept: the
  // echoes then wrap around the seam as they would in an endless play.
  Buffer out(kLoop, true);
  size_t n = dry.size(), delay = size_t(0.75 * kBeat * kRate);
  std::vector<float> dl(delay, 0.f), dr(delay, 0.f);
  size_t w = 0;
  OnePole lpL(3500), lpR(3500);
  for (int pass = 0; pass < 3; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      float el = dl[w], er = dr[w];
      // Ping-pong: left echoes feed the right and back, darkened a little each time.
      dl[w] = float(lpL.lowpass(dry.r[i] * 0.35 + er * 0.38));
      dr[w] = float(lpR.lowpass(dry.l[i] * 0.35 + el * 0.38));
      w = (w + 1) % delay;
      if (pass == 2) {
        out.l[i] = dry.l[i] + el;
        out.r[i] = dry.r[i] + er;
      }
    }
  }
  return out;
}

using Recipe = std::function<Buffer(const std::atomic<bool>*)>;

template <Buffer (*F)()>
Buffer effect(const std::atomic<bool>*) {
  return F();
}

const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> r = {{kMusic, music},
                                                  {"but1", effect<click>},
                                                  {"but", effect<softWhoosh>},
                                                  {"short", effect<swish>},
                                                  {"close", effect<closeSound>},
                                                  {"fit", effect<latch>},
                                                  {"but2", effect<woodTick>},
                                                  {"cap", effect<reward>},
                                                  {"itemcollect", effect<chime>},
                                                  {"dooropen", effect<creak>},
                                                  {"refuse", effect<refusal>},
                                                  {"escaped", effect<escaped>}};
  return r;
}

}  // namespace

const std::vector<std::string>& soundNames() {
  static const std::vector<std::string> names = {kMusic,        "but1",     "but",    "short",
                                                 "close",       "fit",      "but2",   "cap",
                                                 "itemcollect", "dooropen", "refuse", "escaped"};
  return names;
}

bool isMusic(const std::string& name) {
  return name == kMusic;
}

std::vector<int16_t> generate(const std::string& name, const std::atomic<bool>* stop) {
  auto it = recipes().find(name);
  if (it == recipes().end()) return {};
  Buffer b = it->second(stop);
  if (b.size() == 0) return {};
  if (isMusic(name)) return toPcm(b, 0.8);
  fadeTail(b, 15);
  return toPcm(b, 0.89);
}

}  // namespace tr::synth
