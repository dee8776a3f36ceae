// A picture file that is there but cannot be read is a hole in its view: the checker names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/svg_check.hpp"

namespace tr {
namespace {

TEST(SvgCheck, NamesEveryPlacedPictureTheReaderRefuses) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tr_svg_check_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
  write("good.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
  write("twice.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" fill="red" fill="blue"/>)");
  write("cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect)");
  Library lib;
  ASSERT_TRUE(lib.loadText(R"({"clips": {"Box": {"children": [
      {"picture": "good.svg", "w": 4, "h": 4},
      {"picture": "twice.svg", "w": 4, "h": 4},
      {"picture": "cut.svg", "w": 4, "h": 4},
      {"picture": "cut.svg", "x": 8, "w": 4, "h": 4}]}}})",
                           "box.json")
                  .empty());
  lib.setAssetRoot(dir);
  auto problems = unreadablePictures(lib);
  ASSERT_EQ(problems.size(), 2u);  // each file once, the good one not at all
  EXPECT_EQ(problems[0].rfind("picture 'cut.svg' (placed in clip 'Box'): not a readable SVG: ", 0),
            0u)
      << problems[0];
  EXPECT_NE(problems[1].find("twice.svg"), std::string::npos) << problems[1];
  EXPECT_NE(problems[1].find("given twice"), std::string::npos) << problems[1];
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tr
