// Scene 2's views checked through the real app by the runner, from the level page. The runner
// cannot open levels: the save directory gets levels 1 to 10 open before each script runs
// (tests/data/scene2/*.txt).
#include <gtest/gtest.h>

#include <filesystem>

#include "app/lib/headless_run.hpp"
#include "platform/sqlite_store.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

class Scene2Views : public testing::TestWithParam<const char*> {};

TEST_P(Scene2Views, Hold) {
  fs::path dir = fs::temp_directory_path() / (std::string("tr_scene2_") + GetParam());
  fs::remove_all(dir);
  {
    SqliteStoreBackend save(dir);
    Store::Changes open;
    open.writes["levVar"] = Value(10);
    ASSERT_TRUE(save.commit({{"level", open}}));
  }
  RunOptions o;
  o.assetDir = TR_SOURCE_ASSET_DIR;
  o.saveDir = dir.string();
  o.script = std::string(TR_TEST_DATA_DIR "/scene2/") + GetParam() + ".txt";
  EXPECT_EQ(runHeadless(o), 0) << o.script;
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, Scene2Views, testing::Values("views_level8"));

}  // namespace
}  // namespace tr
