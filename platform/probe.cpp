/*
 * Keeps one process-wide Probe, built on the first probe() call.
 */
#include "platform/probe.hpp"

namespace tr {
Probe& probe() {
  static Probe p;
  return p;
}
}  // namespace tr
