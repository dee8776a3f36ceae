// The save on a small, nearly full disk: a tmpfs of a given size mounted for the test (root
// only; elsewhere these tests are skipped). A full playthrough saves to its end in 256 KB, and
// a sound save on a disk with no room left is read and never taken for a damaged one.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/sqlite_store.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

class SmallDisk {
 public:
  explicit SmallDisk(const std::string& size) {
    std::string tmpl = (fs::temp_directory_path() / "tr_small_disk_XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
    std::string opts = "size=" + size;
    if (mount("tmpfs", path_.c_str(), "tmpfs", 0, opts.c_str()) == 0)
      mounted_ = true;
    else
      why_ = std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) umount(path_.c_str());
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }
  const fs::path& path() const { return path_; }
  // Takes every block left (a file that grows until the disk refuses).
  void fill() {
    std::ofstream f(path_ / "filler", std::ios::binary);
    std::string block(4096, 'x');
    while (f.write(block.data(), block.size()) && f.flush()) {
    }
  }
  void unfill() { fs::remove(path_ / "filler"); }

 private:
  fs::path path_;
  bool mounted_ = false;
  std::string why_;
};

#define SKIP_UNLESS_MOUNTED(disk) \
  if (!(disk).mounted()) GTEST_SKIP() << "no tmpfs for the test: " << (disk).why()

fs::path scripts() {
  return fs::path(TR_TEST_DATA_DIR).parent_path() / "scripts";
}

// Runs the game headless on the save folder; its exit status.
int play(const fs::path& script, const fs::path& saveDir) {
  std::string cmd = std::string("'") + TR_APP_BINARY + "' --headless --script '" + script.string() +
                    "' --save-dir '" + saveDir.string() + "' >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SmallDisk, TheFullPlaythroughSavesToTheLastRoomIn256KB) {
  SmallDisk disk("256k");
  SKIP_UNLESS_MOUNTED(disk);
  fs::path save = disk.path() / "save";
  ASSERT_EQ(play(scripts() / "whole_game.txt", save), 0);
  fs::path check = fs::temp_directory_path() / ("tr_small_disk_check_" + std::to_string(getpid()));
  std::ofstream(check) << "expect store level levVar 20\n";
  EXPECT_EQ(play(check, save), 0) << "the last room's progress did not reach the disk";
  fs::remove(check);
}

TEST(SmallDisk, ASaveOnAFullDiskIsReadKeptAndWrittenOnceThereIsRoom) {
  SmallDisk disk("256k");
  SKIP_UNLESS_MOUNTED(disk);
  {
    SqliteStoreBackend b(disk.path());
    ASSERT_TRUE(b.commit({{"level", {false, {{"levVar", Value(7)}}}}}));
  }
  disk.fill();
  testing::internal::CaptureStderr();
  std::string err;
  {
    SqliteStoreBackend b(disk.path());
    EXPECT_EQ(b.opened(), SqliteStoreBackend::Opened::Existing);
    EXPECT_EQ(b.load("level")["levVar"], 7);
    // Nothing fits: the commit fails for want of space, and the save stays as it was.
    std::string big(64 * 1024, 'p');
    EXPECT_FALSE(b.commit({{"level", {false, {{"levVar", Value(8)}, {"pad", Value(big)}}}}}));
    EXPECT_TRUE(b.failedForSpace());
    disk.unfill();
    EXPECT_TRUE(b.commit({{"level", {false, {{"levVar", Value(8)}}}}}));
    EXPECT_FALSE(b.failedForSpace());
  }
  err = testing::internal::GetCapturedStderr();
  for (auto& e : fs::directory_iterator(disk.path()))
    EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << err;
  SqliteStoreBackend again(disk.path());
  EXPECT_EQ(again.load("level")["levVar"], 8) << err;
}

}  // namespace
}  // namespace tr
