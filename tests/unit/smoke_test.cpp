/*
 * Checks that a Platform given just a clock builds and that pf() returns it.
 */
#include <gtest/gtest.h>

#include "platform/platform.hpp"

TEST(Smoke, PlatformBuilds) {
  tr::VirtualClock clock;
  tr::PlatformParts parts;
  parts.clock = &clock;
  tr::Platform p(std::move(parts));
  EXPECT_EQ(&tr::pf(), &p);
}
