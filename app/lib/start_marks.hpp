// Where a start's time goes: with TR_START_TIMES set, each step of the start prints a line
// to stderr, "start MONOTONIC_MS +MS_SINCE_MAIN STEP (thread cpu MS)". The monotonic time is
// the system's CLOCK_MONOTONIC, so a script that launches the game can line them up with
// its own clock.
#pragma once

namespace tr {

void startMark(const char* step);

}  // namespace tr
