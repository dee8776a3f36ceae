// Time and chance: game code sees only these, so tests and the runner can drive them.
#pragma once

#include <cstdint>

namespace tr {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double nowMs() const = 0;
};

// Moves only when told to.
class VirtualClock : public Clock {
 public:
  double nowMs() const override { return now_; }
  void advance(double ms) { now_ += ms; }
  void set(double ms) { now_ = ms; }

 private:
  double now_ = 0;
};

// Milliseconds since the clock was made (or started), from the monotonic system clock.
class RealClock : public Clock {
 public:
  RealClock();
  double nowMs() const override;
  // A held clock reads 0 until start(): a game got ready before its window shows begins
  // its time when the window does.
  void hold() { held_ = true; }
  void start();

 private:
  int64_t startNs_;
  bool held_ = false;
};

// Seeded source of uniform numbers (xoshiro256**), the same sequence on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  uint64_t next();
  double uniform();           // [0, 1)
  int range(int lo, int hi);  // lo..hi inclusive

 private:
  uint64_t s_[4];
};

}  // namespace tr
