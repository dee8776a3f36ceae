// Scene 4's rooms played through the real app by the runner, from the level page. The runner
// cannot open levels, and the levels before 16 belong to other scenes: the save directory gets
// levels 1 to 20 open before each script runs (tests/data/scene4/*.txt).
#include <gtest/gtest.h>

#include <filesystem>

#include "app/lib/headless_run.hpp"
#include "platform/sqlite_store.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

class Scene4Playthrough : public testing::TestWithParam<const char*> {};

TEST_P(Scene4Playthrough, Holds) {
  fs::path dir = fs::temp_directory_path() / (std::string("tr_scene4_") + GetParam());
  fs::remove_all(dir);
  {
    SqliteStoreBackend save(dir);
    Store::Changes open;
    open.writes["levVar"] = Value(20);
    ASSERT_TRUE(save.commit({{"level", open}}));
  }
  RunOptions o;
  o.assetDir = TR_SOURCE_ASSET_DIR;
  o.saveDir = dir.string();
  o.script = std::string(TR_TEST_DATA_DIR "/scene4/") + GetParam() + ".txt";
  EXPECT_EQ(runHeadless(o), 0) << o.script;
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Levels, Scene4Playthrough,
                         testing::Values("level16", "level17", "level18", "level19", "level20"));
// The edge cases of the rooms that a player can reach (each script says which).
INSTANTIATE_TEST_SUITE_P(Edges, Scene4Playthrough,
                         testing::Values("edge_level16", "edge_covers16", "edge_resume16",
                                         "edge_roll16", "edge_level17", "edge_level18",
                                         "edge_level19", "edge_level20"));

}  // namespace
}  // namespace tr
