/*
 * Prints a timing line to stderr for each call when TR_START_TIMES is set; the variable is looked
 * up once, at the first call.
 */
#include "app/lib/start_marks.hpp"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace tr {

void startMark(const char* step) {
  static const bool on = std::getenv("TR_START_TIMES") != nullptr;
  if (!on) return;
  auto ms = [](clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
  };
  // Set by the first call, so offsets count from there.
  static const double first = ms(CLOCK_MONOTONIC);
  double now = ms(CLOCK_MONOTONIC);
  std::fprintf(stderr, "start %.3f +%.1f %s (thread cpu %.1f)\n", now, now - first, step,
               ms(CLOCK_THREAD_CPUTIME_ID));
}

}  // namespace tr
