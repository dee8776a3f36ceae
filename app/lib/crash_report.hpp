// The crash report of the headless run: one line on stderr naming the signal and what the
// runner was doing, then the signal goes on to whoever had it before (the sanitizers'
// report, or the default). It runs on a stack of its own, so a stack overflow reports too.
#pragma once

#include <string>

namespace tr {

// What the run is doing now ("tests/x.txt:12: tap zoom3"); cut to fit, no allocation later.
void noteDoing(const std::string& what);
void installCrashReport();
void removeCrashReport();

}  // namespace tr
