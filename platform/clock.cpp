/*
 * Reads elapsed time from the steady clock and produces a repeatable stream of pseudo-random
 * numbers. uniform() and range() both draw through next(), so the seed and the order of calls
 * decide each value.
 */
#include "platform/clock.hpp"

#include <chrono>

namespace tr {

namespace {
int64_t monoNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

RealClock::RealClock() : startNs_(monoNs()) {}
double RealClock::nowMs() const {
  return held_ ? 0 : double(monoNs() - startNs_) / 1e6;
}
void RealClock::start() {
  held_ = false;
  startNs_ = monoNs();
}

void Random::reseed(uint64_t seed) {
  // splitmix advances `seed` by reference, so each state word gets a different value.
  for (auto& s : s_) s = splitmix(seed);
}

uint64_t Random::next() {
  uint64_t result = rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::uniform() {
  // The top 53 bits are divided by 2^53, so the result stays below 1.
  return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::range(int lo, int hi) {
  // An empty or single-value range consumes no draw.
  if (hi <= lo) return lo;
  uint64_t span = uint64_t(hi - lo) + 1;
  return lo + int(next() % span);
}

}  // namespace tr
