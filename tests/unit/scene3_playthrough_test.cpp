// Scene 3's playthroughs (tests/scripts/scene3/*.play) in the real game through the runner.
// They start on the level page with levels 1 to 15 open. The runner cannot unlock levels, and
// only the level scripts are worth replaying levels 1 to 10 for (their fresh-save copies,
// levelNN.txt, run as CTest scripts); so each of these gets a save folder whose progress store
// already holds levVar 15, and the edge cases stay independent of scenes 1 and 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/lib/headless_run.hpp"
#include "platform/sqlite_store.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

fs::path scriptsDir() {
  return fs::path(TR_TEST_DATA_DIR).parent_path() / "scripts" / "scene3";
}

// A save folder as a player has it after finishing level 14: levels 1 to 15 open.
fs::path seededSave(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("tr_scene3_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto backend = openSaveStore(dir);
  Store::Changes c;
  c.writes["levVar"] = Value(15);
  EXPECT_TRUE(backend->commit({{"level", c}}));
  return dir;
}

class Scene3Playthrough : public testing::TestWithParam<std::string> {};

TEST_P(Scene3Playthrough, Holds) {
  fs::path script = scriptsDir() / (GetParam() + ".play");
  ASSERT_TRUE(fs::is_regular_file(script)) << script;
  RunOptions o;
  o.script = script.string();
  o.saveDir = seededSave(GetParam()).string();
  if (const char* assets = std::getenv("TR_ASSET_DIR")) o.assetDir = assets;
  testing::internal::CaptureStderr();
  int rc = runHeadless(o);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(rc, 0) << err;
  fs::remove_all(o.saveDir);
}

std::vector<std::string> scripts() {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(scriptsDir()))
    if (e.path().extension() == ".play") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(Scene3, Scene3Playthrough, testing::ValuesIn(scripts()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace tr
