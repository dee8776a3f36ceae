// Outbound links: formed only from the build settings, opened exactly once per tap, and the
// walkthrough pages they lead to are shipped with the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/platform.hpp"
#include "shell/links.hpp"
#include "shell/settings.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

// Runs the link functions on a real Platform whose link service is a RecordingLinks, so an opened
// link becomes a text in a list. Functions such as openWalkthrough take no platform argument and
// work on the running one, so SetUp must have built it and set its asset root before they are
// called. Tests then compare the list with the texts that settings forms. The gallery page test
// goes further and drives a clip with queued pointer events, while the walkthrough page test reads
// the shipped files directly and needs no platform.
struct Links : ::testing::Test {
  VirtualClock clock;
  std::unique_ptr<Platform> platform;
  RecordingLinks* links = nullptr;

  void SetUp() override {
    PlatformParts parts;
    parts.clock = &clock;
    auto l = std::make_unique<RecordingLinks>();
    // Taken before the move, which leaves `l` empty. The platform owns the recorder from then on,
    // so the pointer is good only as long as the platform lives.
    links = l.get();
    parts.links = std::move(l);
    platform = std::make_unique<Platform>(std::move(parts));
    platform->library.setAssetRoot(TR_SOURCE_ASSET_DIR);
  }
  // Returned by reference so that a test can clear the list between taps.
  std::vector<std::string>& opened() { return links->opened; }
  // Press and release each get a tick of their own, so the clip sees them in separate frames.
  void tap(Point p) {
    platform->queuePointer(PointerAction::Down, p);
    platform->tick();
    platform->queuePointer(PointerAction::Up, p);
    platform->tick();
  }
};

// A file that cannot be opened gives "", which is why callers assert that the text is not empty.
std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(Links, RatingAndDeveloperLinksComeFromTheSettings) {
  openRatingLink();
  openDeveloperLink();
  EXPECT_EQ(opened(), (std::vector<std::string>{settings::ratingLink, settings::developerLink}));
  for (const std::string url :
       {settings::ratingLink, settings::developerLink, settings::storeDetailsPrefix})
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST_F(Links, WalklinkHas21EntriesEachOpeningItsLevelsShippedPage) {
  auto table = settings::walklink();
  ASSERT_EQ(table.size(), 21u);
  EXPECT_EQ(table[0], "");
  // Normalising the path can leave a slash at its end. The loop below strips it, because each page
  // text brings its own leading slash.
  std::string base =
      settings::fileUrl(fs::absolute(TR_SOURCE_ASSET_DIR).lexically_normal().generic_string());
  while (base.back() == '/') base.pop_back();
  for (int level = 1; level <= 20; ++level) {
    SCOPED_TRACE(level);
    char page[32];
    std::snprintf(page, sizeof page, "/walkthrough/level%02d.html", level);
    EXPECT_EQ(table[size_t(level)], base + page);
    // The "." keeps the page relative. Joining a path with "/walkthrough/level07.html" would
    // discard the asset folder, as an absolute right side replaces the left.
    EXPECT_TRUE(fs::is_regular_file(fs::path(TR_SOURCE_ASSET_DIR) / ("." + std::string(page))));
  }
  openWalkthrough(7);
  ASSERT_EQ(opened().size(), 1u);
  EXPECT_EQ(opened()[0], table[7]);
  // No level, no page: nothing opens rather than a blank window.
  for (int level : {0, -1, 21, 1000}) openWalkthrough(level);
  EXPECT_EQ(opened().size(), 1u);
}

TEST_F(Links, WalklinkFollowsTheAssetFolderTheAppChose) {
  // The root changes after SetUp, so the entry must be formed anew on each call. The slash at the
  // end of the folder must not be doubled in the link.
  platform->library.setAssetRoot("/opt/twenty rooms/share/twentyrooms/assets/");
  EXPECT_EQ(settings::walklinkEntry(12),
            "file:///opt/twenty%20rooms/share/twentyrooms/assets/walkthrough/level12.html");
  platform->library.setAssetRoot("");
  EXPECT_EQ(settings::walklinkEntry(12), "");
  // An empty entry must open nothing at all, rather than pass "" to the link service.
  openWalkthrough(12);
  EXPECT_TRUE(opened().empty());
}

TEST(FileUrl, EncodesEverythingButPlainPathCharacters) {
  struct Case {
    const char* path;
    const char* url;
  };
  // A raw "#" or "?" would start a fragment or a query and cut the path short. Text beyond ASCII
  // is encoded byte by byte, so the two UTF-8 bytes of the accented letter become %C3%A9.
  const Case cases[] = {
      {"/usr/share/twentyrooms/assets", "file:///usr/share/twentyrooms/assets"},
      {"/home/a b/x#y?z", "file:///home/a%20b/x%23y%3Fz"},
      {"/srv/caf\xc3\xa9", "file:///srv/caf%C3%A9"},
      {"/a/'\"<>&%", "file:///a/%27%22%3C%3E%26%25"},
  };
  for (const auto& c : cases) EXPECT_EQ(settings::fileUrl(c.path), c.url);
}

TEST_F(Links, GalleryListHas36EntriesOfStoreIds) {
  const auto& ids = settings::loadArr();
  ASSERT_EQ(ids.size(), 36u);
  EXPECT_EQ(ids[0], "");
  std::set<std::string> seen;
  std::regex id("[a-z][a-z0-9]*");
  for (int k = 1; k <= 35; ++k) {
    EXPECT_TRUE(std::regex_match(ids[size_t(k)], id)) << k << " " << ids[size_t(k)];
    // insert reports false for an id already in the set, so two entries leading to the same store
    // page fail here.
    EXPECT_TRUE(seen.insert(ids[size_t(k)]).second) << "twice: " << ids[size_t(k)];
    EXPECT_FALSE(settings::galleryTitle(k).empty());
  }
  EXPECT_EQ(settings::galleryTitle(0), "");
  EXPECT_EQ(settings::galleryTitle(36), "");
  for (int k : {1, 17, 35}) openGalleryLink(k);
  // Numbers outside 1..35 must add nothing, so the list compared below holds just the three links
  // opened before.
  for (int k : {0, 36, -3}) openGalleryLink(k);
  EXPECT_EQ(opened(), (std::vector<std::string>{settings::storeDetailsPrefix + ids[1],
                                                settings::storeDetailsPrefix + ids[17],
                                                settings::storeDetailsPrefix + ids[35]}));
}

TEST(GalleryButtonNumber, OnlyPFollowedByOneTo35) {
  // 0 means the name is no gallery button. The number has to be written plainly, so "p07" is
  // refused although 7 is in range.
  const std::pair<const char*, int> cases[] = {
      {"p1", 1}, {"p15", 15}, {"p35", 35}, {"p36", 0}, {"p0", 0},   {"p07", 0}, {"p", 0},
      {"px", 0}, {"p1a", 0},  {"q1", 0},   {"", 0},    {"p100", 0}, {"P1", 0},  {"p-1", 0},
  };
  for (auto [name, k] : cases) EXPECT_EQ(galleryButtonNumber(name), k) << name;
}

// A gallery clip laid out as the menu page's: 7 pages, five buttons a page in a row.
std::string galleryLibrary() {
  std::string children;
  for (int k = 1; k <= 35; ++k) {
    // Button 11 gives page 10 / 5 + 1 = 3 and slot 0, and button 35 gives page 7 and slot 4. The
    // span of a single page keeps a button off the other six.
    int page = (k - 1) / 5 + 1, slot = (k - 1) % 5;
    if (!children.empty()) children += ",";
    children += R"({ "name": "p)" + std::to_string(k) + R"(", "hit": true, "x": )" +
                std::to_string(100 + slot * 150) + R"(, "y": 200, "w": 100, "h": 100, "span": [)" +
                std::to_string(page) + "," + std::to_string(page) + "] }";
  }
  return R"({ "clips": { "Gallery": { "frames": 7, "children": [)" + children + "] } } }";
}

TEST_F(Links, GalleryPageThreeOpensEntries11To15) {
  for (auto& p : platform->library.loadText(galleryLibrary(), "gallery.json")) ADD_FAILURE() << p;
  auto spot = platform->library.create("Gallery");
  spot->name = "spot";
  platform->stage->addChild(spot);
  wireGallery(*spot);
  EXPECT_FALSE(spot->isPlaying());  // page 1 stops the clip
  spot->nextFrame();
  spot->nextFrame();
  ASSERT_EQ(spot->currentFrame(), 3);
  // Buttons are 100 wide and start at 100 + slot * 150 with y from 200 to 300, so these points are
  // their centres.
  for (int slot = 0; slot < 5; ++slot) tap({150.0 + slot * 150, 250});
  std::vector<std::string> want;
  for (int k = 11; k <= 15; ++k)
    want.push_back(settings::storeDetailsPrefix + settings::loadArr()[size_t(k)]);
  EXPECT_EQ(opened(), want);
  // Back and forth again: each button still opens its link once.
  spot->prevFrame();
  spot->nextFrame();
  opened().clear();
  tap({150, 250});
  EXPECT_EQ(opened(), std::vector<std::string>{want[0]});
  // Wiring the same clip again does not double the handlers.
  wireGallery(*spot);
  opened().clear();
  tap({150, 250});
  EXPECT_EQ(opened().size(), 1u);
  // Page 7 holds 31..35.
  spot->gotoAndStop(7);
  opened().clear();
  // x = 750 is the centre of slot 4, which on page 7 is button 35.
  tap({750, 250});
  EXPECT_EQ(opened(),
            std::vector<std::string>{settings::storeDetailsPrefix + settings::loadArr()[35]});
}

// The walkthrough pages open offline: nothing is fetched from elsewhere, every local link
// points at a page that ships, and the index reaches all twenty.
TEST(WalkthroughPages, AreSelfContainedAndIndexed) {
  fs::path dir = fs::path(TR_SOURCE_ASSET_DIR) / "walkthrough";
  std::string index = read(dir / "index.html");
  ASSERT_FALSE(index.empty());
  std::regex ref(R"re((?:href|src)\s*=\s*"([^"]*)")re");
  // Matches a double slash with or without a scheme, so one anywhere in the page counts, even in a
  // comment.
  std::regex remote(R"re((?:https?:)?//|@import|url\()re", std::regex::icase);
  for (int level = 0; level <= 20; ++level) {
    char name[32];
    if (level == 0)
      std::snprintf(name, sizeof name, "index.html");
    else
      std::snprintf(name, sizeof name, "level%02d.html", level);
    SCOPED_TRACE(name);
    std::string page = read(dir / name);
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("<title>"), std::string::npos);
    EXPECT_FALSE(std::regex_search(page, remote)) << "fetches something from outside";
    for (auto it = std::sregex_iterator(page.begin(), page.end(), ref);
         it != std::sregex_iterator(); ++it) {
      std::string target = (*it)[1].str();
      // "level03.html#top" is checked as "level03.html", and a target without "#" stays whole. A
      // bare "#top" becomes empty and is skipped, since it stays within its page.
      target = target.substr(0, target.find('#'));
      if (target.empty()) continue;
      EXPECT_TRUE(fs::is_regular_file(dir / target)) << "links to a missing " << target;
    }
    if (level > 0) {
      EXPECT_NE(index.find(std::string("href=\"") + name + "\""), std::string::npos)
          << "the index does not link it";
      EXPECT_NE(page.find("Level " + std::to_string(level)), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tr
