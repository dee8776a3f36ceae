// The headless crash report: even a stack overflow says what crashed and what was running.
#include <gtest/gtest.h>

#include "app/lib/crash_report.hpp"

namespace tr {
namespace {

// Deep enough to overflow any stack; the volatile keeps the frames from being folded away.
int deeper(long n) {
  volatile char pad[512];
  pad[0] = char(n);
  if (n == 0) return pad[0];
  return deeper(n - 1) + pad[0];
}

TEST(CrashReportDeathTest, AStackOverflowIsReportedFromItsOwnStack) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_DEATH(
      {
        installCrashReport();
        noteDoing("t.txt:3: tap zoom1");
        deeper(1L << 40);
      },
      "twentyrooms: crashed with SIGSEGV \\(bad memory access or stack overflow\\) while "
      "running t.txt:3: tap zoom1");
}

TEST(CrashReportDeathTest, AnAbortIsReported) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_DEATH(
      {
        installCrashReport();
        noteDoing("the start of the game");
        abort();
      },
      "crashed with SIGABRT \\(abort\\) while running the start of the game");
}

}  // namespace
}  // namespace tr
