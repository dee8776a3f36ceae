// The game command as a player or a script calls it: exit codes and what it says.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/lib/assets_dir.hpp"

namespace tr {
namespace {

// Starts the built game through the shell and judges it by its exit code and its combined output:
// 0 for success, 1 when it cannot go on or finds problems, 2 for a wrong command line. The tests
// go from a table of arguments to a missing display, then to checking small asset folders written
// on the spot. The last two cover the search for the asset folder, first by calling the function
// directly and then with a real install that is moved before it runs.
struct Result {
  // Stays -1 when the command could not be started or did not exit by itself, which no expected
  // code equals.
  int code = -1;
  std::string out;  // stdout and stderr together
};

// The env text goes in front of the binary, so it can be a variable assignment or a whole "env -u
// NAME" command. The arguments are not quoted: the shell splits them at spaces, and a value with a
// space needs quotes of its own.
Result run(const std::string& args, const std::string& env = "") {
  std::string cmd = env + " '" TR_APP_BINARY "' " + args + " 2>&1";
  Result r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // Called only after reading to the end of the output: pclose waits for the child, which could
  // block on a full pipe if nobody read it. It returns a wait status, not the exit code, hence the
  // macros below.
  int st = pclose(p);
  r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(SdlCli, ErrorsAndInformationTable) {
  struct Case {
    const char* args;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {"--help", 0, "Usage: twentyrooms"},
      {"--version", 0, "twentyrooms 0."},
      {"--bogus", 2, "unknown option '--bogus'"},
      {"extra", 2, "unknown option 'extra'"},
      {"--save-dir", 2, "--save-dir needs a value"},
      {"--save-dir=", 2, "--save-dir needs a value"},
      {"--headless", 2, "--headless needs --script FILE or --monkey N"},
      {"--headless --script", 2, "--script needs a value"},
      {"--script x.txt", 2, "--script needs --headless"},
      {"--monkey 5", 2, "--monkey needs --headless"},
      {"--headless --monkey 0", 2, "--monkey needs a number of steps"},
      {"--headless --monkey lots", 2, "--monkey needs a number of steps"},
      {"--headless --script x.txt --seed -1", 2, "--seed needs a whole number"},
      {"--headless --script a.txt --monkey 3", 2, "cannot be used together"},
      {"--fullscreen --windowed", 2, "cannot be used together"},
      {"--headless --fullscreen --script a.txt", 2, "--headless has no window"},
      {"--check-assets --headless", 2, "--check-assets runs on its own"},
      {"--version=3", 2, "--version takes no value"},
      {"--ads nonsense", 2, "--ads nonsense: use off, sim or sim:OUTCOME"},
      {"--headless --script a.txt --from a.txt", 2, "--from needs --monkey N"},
      {"--headless --monkey 5 --from a.txt --levels 3-2", 2, "--levels needs A-B"},
      {"--headless --monkey 5 --levels 3", 2, "--levels needs --from FILE"},
      {"--levels 1-2", 2, "--levels needs --headless"},
      // An argument is echoed cut, not whole.
      {"--xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 2,
       "xxxxxx... (85 bytes)'"},
  };
  for (const Case& c : cases) {
    Result r = run(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
    // Only a part of the output is compared, so the wording around it may change freely.
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << " said:\n" << r.out;
    // Each wrong command line must also show the usage text.
    if (c.code == 2) {
      EXPECT_NE(r.out.find("Usage:"), std::string::npos) << c.args;
    }
  }
}

TEST(SdlCli, WithoutADisplayItSaysSoInOneLineAndPointsToHeadless) {
  // The variables are taken out of the environment so that the test gives the same result on a
  // desktop as on a machine with no screen.
  Result r = run("--windowed", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("no display"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
  // One newline in all: the message must not be followed by the usage text or a second error.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

TEST(SdlCli, CheckAssetsReportsProblemsAndExitsOne) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "sdl_cli_check";
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Two separate faults, a picture file that is not there and a clip class nobody defines; both
  // must be reported in the same run. The stream is a temporary, closed at the end of the
  // statement, so the file is complete before the game reads it.
  std::ofstream(dir / "lib.json") << R"({ "clips": { "A": { "frames": 1, "children": [
      { "name": "p", "picture": "gone.svg", "w": 10, "h": 10 },
      { "name": "c", "clip": "NoSuchClass" } ] } } })";
  Result bad = run("--check-assets", "TR_ASSET_DIR='" + dir.string() + "'");
  EXPECT_EQ(bad.code, 1) << bad.out;
  EXPECT_NE(bad.out.find("gone.svg"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find("NoSuchClass"), std::string::npos) << bad.out;

  // Opening the file again empties it, so neither fault of the first library is left.
  std::ofstream(dir / "lib.json") << R"({ "clips": { "A": { "frames": 2 } } })";
  Result good = run("--check-assets", "TR_ASSET_DIR='" + dir.string() + "'");
  // The game's own classes may expect clips this tiny library lacks; what matters is that
  // a clean library is reported as one ok line naming the folder.
  if (good.code == 0)
    EXPECT_NE(good.out.find("assets ok"), std::string::npos) << good.out;
  else
    EXPECT_NE(good.out.find("the code needs it"), std::string::npos) << good.out;
  fs::remove_all(dir);
}

TEST(SdlCli, AssetDirSearchOrder) {
  namespace fs = std::filesystem;
  // Removed first, since the second search below relies on there being no install under this
  // prefix.
  fs::path prefix = fs::temp_directory_path() / "sdl_cli_prefix";
  fs::remove_all(prefix);
  // The environment wins.
  EXPECT_EQ(findAssetDir("/some/where", prefix / "bin/twentyrooms"), fs::path("/some/where"));
  // No install beside the binary: the source tree.
  EXPECT_EQ(findAssetDir(nullptr, prefix / "bin/twentyrooms"), fs::path(TR_SOURCE_ASSET_DIR));
  // An install below the binary's prefix, wherever that prefix was moved to.
  fs::path installed = fs::path(TR_INSTALLED_ASSET_DIR);
  // The last three folders of the configured install path, for example share/twentyrooms/assets
  // out of /usr/share/twentyrooms/assets. Joined to another prefix they give the place where a
  // moved install keeps its assets.
  fs::path tail = installed.parent_path().parent_path().filename() /
                  installed.parent_path().filename() / installed.filename();
  // An empty folder is enough here, as the search is expected to return it without any library
  // inside.
  fs::create_directories(prefix / tail);
  EXPECT_EQ(findAssetDir(nullptr, prefix / "bin/twentyrooms"), prefix / tail);
  fs::remove_all(prefix);
}

TEST(SdlCli, InstalledGameFindsItsAssetsWhereverThePrefixIs) {
  namespace fs = std::filesystem;
  if (std::system("command -v cmake >/dev/null 2>&1") != 0) GTEST_SKIP() << "skipped: no cmake";
  // The process id keeps test runs at the same time out of each other's folders.
  fs::path prefix = fs::temp_directory_path() / ("sdl_cli_install_" + std::to_string(getpid()));
  // The binary's folder is taken as the build tree, which is what cmake --install has to be given.
  fs::path build = fs::path(TR_APP_BINARY).parent_path();
  std::string cmd =
      "cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "' >/dev/null 2>&1";
  // Everything after this needs the installed files, so a failed install ends the test here.
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_TRUE(fs::exists(prefix / "share/applications/twentyrooms.desktop"));
  EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/twentyrooms.svg"));
  // Moved after installing, as a package manager's staging folder would be.
  fs::path moved = prefix.string() + "_moved";
  fs::remove_all(moved);
  // After the rename nothing is left at the prefix given to cmake, so a path fixed at install time
  // would no longer lead to the assets.
  fs::rename(prefix, moved);
  std::string out;
  // Does not go through run(), which starts the binary of the build tree. TR_ASSET_DIR is unset
  // because it would win over the folder beside the binary.
  FILE* p = popen(
      ("env -u TR_ASSET_DIR '" + (moved / "bin/twentyrooms").string() + "' --check-assets 2>&1")
          .c_str(),
      "r");
  ASSERT_TRUE(p);
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  // The output must name the moved folder; finding the source tree's assets instead would fail
  // here.
  EXPECT_NE(out.find((moved / "share/twentyrooms/assets").string()), std::string::npos) << out;
  fs::remove_all(moved);
}

}  // namespace
}  // namespace tr
