// Every press shows: one level of each scene played by the runner, and before each line, in
// every view seen for the first time, each control of the kinds is pressed and the screen
// compared with the one before the press. The press is let go off the stage, so the level
// plays on as its script says.
#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/lib/game.hpp"
#include "app/lib/open_levels.hpp"
#include "app/lib/runner.hpp"
#include "engine/scene_clip.hpp"
#include "platform/render.hpp"
#include "shell/main.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

// Plays a level script line by line in a headless game and stops before a line whenever the
// running scene shows a view not yet seen. There it takes one picture of the stage, presses the
// controls that listen for a press one after another, and counts the pixels that differ from that
// picture. Each press is released and given time to fade before the next, since they share the one
// picture. The line itself runs afterwards, so the script must still succeed after all the extra
// presses.
struct Case {
  const char* script;  // its "# open: N" header, if any, opens levels 1 to N first
  int level;
};

// Goes through a PNG file and returns one value per pixel, row by row. If the file cannot be read
// back the result is empty.
std::vector<uint32_t> pixels(Platform& p, const fs::path& file) {
  EXPECT_EQ(renderStageToPng(p, file.string()), "");
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  std::vector<uint32_t> out;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        out.push_back(reinterpret_cast<const uint32_t*>(d + y * stride)[x]);
  }
  cairo_surface_destroy(s);
  return out;
}

size_t differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  // Pictures of different size cannot be matched pixel by pixel, so they count as wholly
  // different.
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

class PressFeedback : public testing::TestWithParam<Case> {};

TEST_P(PressFeedback, EveryControlOfTheLevelShowsItsPress) {
  const Case& c = GetParam();
  // The process id keeps test processes that run at the same time from overwriting each other's
  // pictures.
  fs::path dir = fs::temp_directory_path() / ("tr_press_" + std::to_string(getpid()));
  fs::create_directories(dir);
  GameSetup setup;
  setup.assetDir = TR_SOURCE_ASSET_DIR;
  setup.bindClasses = bindGameClasses;
  setup.start = startGame;
  std::ifstream file(c.script);
  ASSERT_TRUE(file) << c.script;
  std::stringstream text;
  // The whole text is kept because it is used twice: for the header that opens levels, and then
  // line by line.
  text << file.rdbuf();
  std::string why;
  int open = openLevelsForScript(text.str(), why);
  ASSERT_GE(open, 0) << why;
  setup.storeBackend = withLevelsOpen(keptMemoryStore(), open);
  Runner runner(makeGameFactory(setup));
  std::istringstream in(text.str());
  std::set<std::string> seen;
  int pressed = 0;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    HeadlessGame* g = runner.game();
    ASSERT_TRUE(g);
    auto main = Main::current();
    auto scene = SceneClip::running();
    // A view met during an animation is not marked as seen, so it gets its turn before a later
    // line, once the picture stands still.
    if (main && scene && main->levSec == c.level && !seen.count(scene->view()) &&
        !g->platform->animating()) {
      seen.insert(scene->view());
      Platform& p = *g->platform;
      auto before = pixels(p, dir / "before.png");
      for (auto& control : scene->tappableInView()) {
        if (!control->hasEventListener(PointerType::Down)) continue;  // hotspots, drop targets
        auto at = tapPoint(*p.stage, control);
        if (!at) continue;
        p.queuePointer(PointerAction::Down, *at);
        g->clock->advance(kFrameMs);
        p.tick();
        EXPECT_GT(differing(before, pixels(p, dir / "pressed.png")), 50u)
            << c.script << ":" << number << ": a press on " << objectPath(*control) << " in "
            << scene->view() << " changes nothing on screen";
        p.queuePointer(PointerAction::Up, {-1000, -1000});
        // Ten frames for the pressed look to go away; what remained of it would count as a change
        // for the next control.
        for (int i = 0; i < 10; ++i) {
          g->clock->advance(kFrameMs);
          p.tick();
        }
        ++pressed;
      }
    }
    // getline strips the line break, so it is put back for the runner.
    RunResult r = runner.run(line + "\n", c.script);
    ASSERT_TRUE(r.ok) << c.script << ":" << number << ": " << r.message;
  }
  // Without this the test would pass when no view ever matched and nothing was pressed.
  EXPECT_GE(pressed, 3) << "the level has controls to press";
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    OneLevelOfEachScene, PressFeedback,
    testing::Values(Case{TR_TEST_DATA_DIR "/../scripts/scene1/level1.txt", 1},
                    Case{TR_TEST_DATA_DIR "/../scripts/scene2/level6.txt", 6},
                    Case{TR_TEST_DATA_DIR "/../scripts/scene3/level11.txt", 11},
                    Case{TR_TEST_DATA_DIR "/../scripts/scene4/level16.txt", 16}));

}  // namespace
}  // namespace tr
