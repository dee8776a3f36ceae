// Which addresses the game hands to the system browser.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_links.hpp"

namespace tr {
namespace {

TEST(SdlLinks, OnlyWebPagesAndLocalFilesAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://example.org/watch?v=1", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"file:///usr/share/doc/twentyrooms/help.html", true},
      {"https://", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"/etc/passwd", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"", false},
  };
  for (auto c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.opens) << c.url;
  // A refused link says so and opens nothing.
  SdlLinks links;
  ::testing::internal::CaptureStderr();
  links.open("javascript:alert(1)");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("not opening"), std::string::npos);
}

}  // namespace
}  // namespace tr
