// A relaunch in the middle of a level loses nothing: Continue on the start screen resumes the
// level from the scene store; resume repairs slot records the bar cannot show; a save that
// cannot be written keeps everything in memory, says so on screen and lands once it can.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/ad_backends.hpp"
#include "app/lib/game.hpp"
#include "app/lib/runner.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

fs::path scripts() {
  return fs::path(TR_TEST_DATA_DIR).parent_path() / "scripts";
}

// The lines of a playthrough up to and including the first line that reads `last`.
std::string prefix(const std::string& file, const std::string& last) {
  std::ifstream in(scripts() / file);
  std::string line, out;
  while (std::getline(in, line)) {
    out += line + "\n";
    if (line == last) return out;
  }
  ADD_FAILURE() << file << " has no line \"" << last << "\"";
  return out;
}

// A memory save that refuses commits while `full` is set, as a full disk does.
struct Disk {
  std::shared_ptr<MemoryStoreBackend> data = std::make_shared<MemoryStoreBackend>();
  bool full = false;
  int refused = 0;
};
class DiskBackend : public StoreBackend {
 public:
  explicit DiskBackend(std::shared_ptr<Disk> d) : d_(std::move(d)) {}
  std::map<std::string, Value> load(const std::string& s) override { return d_->data->load(s); }
  bool commit(const std::vector<std::pair<std::string, Store::Changes>>& c) override {
    if (d_->full) {
      ++d_->refused;
      return false;
    }
    return d_->data->commit(c);
  }
  bool failedForSpace() const override { return d_->full; }

 private:
  std::shared_ptr<Disk> d_;
};

GameSetup realGame(std::shared_ptr<Disk> disk) {
  GameSetup setup;
  setup.assetDir = TR_SOURCE_ASSET_DIR;
  setup.bindClasses = bindGameClasses;
  setup.start = startGame;
  setup.configureParts = [](PlatformParts& parts) { installAdBackends(parts, AdChoice{}); };
  setup.storeBackend = [disk] { return std::make_unique<DiskBackend>(disk); };
  return setup;
}

std::shared_ptr<Disk> diskWithProgress(int levVar) {
  auto disk = std::make_shared<Disk>();
  Store::Changes c;
  c.writes["levVar"] = Value(levVar);
  disk->data->commit({{"level", c}});
  return disk;
}

TEST(Resume, ContinueAfterARelaunchBringsBackTheLevelAsItWasLeft) {
  struct Case {
    const char* what;
    std::string before;  // played, then the app quits
    std::string after;   // after the relaunch
    int levVar = 1;
  };
  const std::string l1 = "scene1/level1.txt";
  const Case cases[] = {
      {"in a close-up with two items taken", prefix(l1, "expect flag lens_taken1 true"),
       "tap continuebtn\nexpect screen game1\nexpect view zoom1\nexpect flag open1 true\n"
       "expect flag handle_taken1 true\nexpect item 1\nexpect item 3\n"
       "expect store escape inv2 [true, 2, 3, 1]\n"},
      {"in an inner view", prefix(l1, "expect view iner2"),
       "tap continuebtn\nexpect view zoom5\nexpect item 2\nexpect item 4\n"
       "expect flag Clue2_saw1 true\nexpect flag puzzlesolved1 true\n"},
      // The flight had not landed: the item is still at its spot, and can be taken again.
      {"during an item's flight",
       prefix(l1, "expect flag open1 true") + "tap! drawer/pt1\nwait 100\n",
       "tap continuebtn\nexpect view zoom1\nexpect flag handle_taken1 false\nexpect noitem 1\n"
       "tap drawer/pt1\nexpect item 1\n"},
      {"with the exit door open", prefix(l1, "expect sound dooropen"),
       "tap continuebtn\nexpect view main1\nexpect flag open8 true\nexpect flag key_hit1 true\n"
       "tap door/mc\nexpect view main2\nexpect store level levVar 2\n"},
      // Scenes 2 to 4 resume in the room's main view.
      {"in scene 3", prefix("scene3/level11.txt", "expect item 3"),
       "tap continuebtn\nexpect screen game3\nexpect view main1\nexpect flag key_hit2 true\n"
       "expect flag puzzlesolved1 true\nexpect item 2\nexpect item 3\nexpect noitem 1\n",
       11},
      // The level page still starts a room afresh: that is how a player restarts it.
      {"then choosing the level again", prefix(l1, "expect flag lens_taken1 true"),
       "tap playbtn\ntap N1\nexpect view main1\nexpect flag open1 false\nexpect noitem 1\n"
       "restart\nexpect visible continuebtn\n"},
      {"after the level was finished",
       prefix(l1, "expect store level levVar 2") + "tap setbtn\nexpect screen optionpage\n",
       "tap continuebtn\nexpect screen game1\nexpect view main2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto disk = diskWithProgress(c.levVar);
    Runner runner(makeGameFactory(realGame(disk)));
    RunResult r = runner.run(
        c.before + "restart\nexpect screen start\nexpect visible continuebtn\n" + c.after, c.what);
    EXPECT_TRUE(r.ok) << r.message;
  }
}

TEST(Resume, NoContinueOnAFreshSaveOrAfterTheLastRoom) {
  auto disk = diskWithProgress(1);
  Runner runner(makeGameFactory(realGame(disk)));
  RunResult r = runner.run("expect screen start\nexpect novisible continuebtn\n", "fresh");
  EXPECT_TRUE(r.ok) << r.message;
  // A finished level leaves an empty scene store behind.
  Store::Changes c;
  c.writes["levSec"] = Value(20);
  c.writes["levVar"] = Value(20);
  disk->data->commit({{"level", c}});
  r = runner.run("restart\nexpect novisible continuebtn\n", "end");
  EXPECT_TRUE(r.ok) << r.message;
}

TEST(Resume, RecordsTheBarCannotShowAreDroppedAndTheStoreRewritten) {
  auto disk = diskWithProgress(1);
  Store::Changes level, escape;
  level.writes["levSec"] = Value(1);
  escape.writes["saved"] = "saved";
  escape.writes["currentlabel"] = "main1";
  escape.writes["lens_taken1"] = true;
  escape.writes["handle_taken1"] = true;
  escape.writes["inv1"] = Value::parse("[true, 1, 1e308, 1]");
  escape.writes["inv2"] = Value::parse("[true, 2, 3, -5]");
  escape.writes["inv3"] = Value::parse("[true, 3, 4294967297, 1]");
  escape.writes["inv4"] = Value::parse("[true, 4, 1, 2]");
  escape.writes["inv5"] = Value::parse("\"slot\"");
  disk->data->commit({{"level", level}, {"escape", escape}});
  Runner runner(makeGameFactory(realGame(disk)));
  testing::internal::CaptureStderr();
  RunResult r = runner.run(
      "tap continuebtn\nexpect view main1\nexpect item 1 2\nexpect noitem 3\n"
      "expect store escape inv1 [true, 1, 1, 2]\nexpect store escape inv2 []\n"
      "expect store escape inv5 []\n",
      "repair");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(r.ok) << r.message;
  for (const char* key : {"inv1", "inv2", "inv3", "inv5"})
    EXPECT_NE(err.find(std::string("scene store ") + key + " = "), std::string::npos) << err;
  // What the store holds now is what the bar shows, so the next resume says nothing.
  runner.game()->platform->flushStores();
  testing::internal::CaptureStderr();
  r = runner.run("restart\ntap continuebtn\nexpect item 1 2\n", "again");
  err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(err.find("scene store inv"), std::string::npos) << err;
}

// Found by fuzz_resume: a record in its place that names another slot stayed as it was.
TEST(Resume, ARecordNamingAnotherSlotIsWrittenAgain) {
  auto disk = diskWithProgress(1);
  Store::Changes level, escape;
  level.writes["levSec"] = Value(1);
  escape.writes["saved"] = "saved";
  escape.writes["lens_taken1"] = true;
  escape.writes["inv1"] = Value::parse("[true, 2, 3, 1]");
  disk->data->commit({{"level", level}, {"escape", escape}});
  Runner runner(makeGameFactory(realGame(disk)));
  RunResult r = runner.run(
      "tap continuebtn\nexpect item 3\nexpect store escape inv1 [true, 1, 3, 1]\n"
      "expect store escape inv2 []\n",
      "slot");
  EXPECT_TRUE(r.ok) << r.message;
}

TEST(Resume, AFullDiskKeepsProgressInMemoryAndSaysSoUntilItLands) {
  auto disk = diskWithProgress(1);
  Runner runner(makeGameFactory(realGame(disk)));
  RunResult r = runner.run(
      prefix("scene1/level1.txt", "expect view zoom1") + "expect novisible savenote\n", "before");
  ASSERT_TRUE(r.ok) << r.message;
  disk->full = true;
  testing::internal::CaptureStderr();
  r = runner.run(
      "tap drawer/mc\ntap drawer/pt1\nexpect item 1\nexpect visible savenote\n"
      "expect visible savenote/txt\ntap lens/pt1\nexpect item 3\nexpect visible savenote\n",
      "full");
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_GT(disk->refused, 2) << "every tick tries again";
  auto note = std::dynamic_pointer_cast<Clip>(
      findPath(*runner.game()->platform->stage, "savenote").found.at(0));
  EXPECT_EQ(note->childAs<TextField>("txt")->text, "Progress can't be saved: the disk is full");
  EXPECT_TRUE(disk->data->load("escape").empty() || !disk->data->load("escape").count("inv1") ||
              disk->data->load("escape")["inv1"] == Value::array());
  // Space again: the next commit writes everything kept, and the notice goes.
  disk->full = false;
  r = runner.run(
      "wait 100\nexpect novisible savenote\nrestart\ntap continuebtn\n"
      "expect view zoom1\nexpect item 1\nexpect item 3\nexpect flag open1 true\n",
      "space again");
  EXPECT_TRUE(r.ok) << r.message;
}

}  // namespace
}  // namespace tr
