// The save file behind the named stores: round trips across a reopen, damaged files, a
// failing disk, one transaction per tick, and a writer killed mid-stream.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "platform/json_read.hpp"
#include "platform/platform.hpp"
#include "platform/sqlite_store.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;
using Opened = SqliteStoreBackend::Opened;

// A folder of its own for each test, removed with everything in it when the test ends.
struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp writes the chosen name over the XXXXXX in place, so it needs a string it can change.
    std::string tmpl = (fs::temp_directory_path() / "tr_store_XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    // With an error code, remove_all reports a failure instead of throwing, which a destructor
    // must not do.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path db() const { return path / SqliteStoreBackend::kFileName; }
};

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeBytes(const fs::path& p, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before the function returns.
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file with a plain connection of its own (to damage it or look inside).
void rawExec(const fs::path& file, const std::string& sql) {
  // The connection is closed again before returning, so a backend opened next finds the file
  // without another user.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  // SQLite fills err only on failure, and sqlite3_free accepts null, so the call after this needs
  // no check.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// Gives "ok" for a sound file, otherwise the first problem SQLite names.
std::string integrity(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  // Opened without the create flag, so a missing file gives "cannot open" rather than a new, empty
  // and perfectly sound database.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    verdict = sqlite3_step(s) == SQLITE_ROW
                  ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0))
                  : sqlite3_errmsg(db);
    sqlite3_finalize(s);
  }
  // Also reached when opening failed, since SQLite usually hands out a handle even then and it has
  // to be closed.
  sqlite3_close(db);
  return verdict;
}

// Finds copies set aside by their name alone, whether the save was moved or copied there.
std::vector<fs::path> damagedFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".damaged-") != std::string::npos)
      found.push_back(e.path());
  return found;
}

// Appended to the text of the path, because the / operator would make the suffix a file inside it.
fs::path withSuffix(const fs::path& p, const char* suffix) {
  return p.string() + suffix;
}

// Counts line ends, so a last line without one is not counted.
int lines(const std::string& s) {
  return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// A save with a few hundred keys, so the file spans many pages.
void writeGoodSave(const fs::path& dir) {
  // The backend is closed when the function returns, which lets the callers damage the file
  // without a connection still open on it.
  SqliteStoreBackend b(dir);
  Store::Changes ch;
  for (int i = 0; i < 300; ++i)
    ch.writes["key" + std::to_string(i)] = Value(std::string(100, char('a' + i % 26)));
  // With this key the store holds 301 rows, the number later tests count from.
  ch.writes["levVar"] = Value(7);
  ASSERT_TRUE(b.commit({{"level", ch}}));
}

TEST(SqliteStore, EveryValueKindSurvivesAReopen) {
  struct Case {
    std::string store, key;
    Value value;
  };
  // Some values would give away a careless path. 9007199254740993 is 2^53 + 1, which a double
  // cannot hold; it would come back ending in 992. 5e-324 is the smallest positive double. The key
  // and value with a zero byte are built with explicit lengths, 7 and 9, because a C string would
  // end after "nul". One key is empty, and one store name has quotes in it.
  const std::vector<Case> cases = {
      {"level", "levVar", 20},
      {"level", "negative", -3},
      {"level", "big", int64_t(9007199254740993)},
      {"level", "fraction", 0.1},
      {"level", "tiny", 5e-324},
      {"escape", "key_taken3", true},
      {"escape", "open5", false},
      {"escape", "currentlabel", "zoom12"},
      {"escape", "empty text", ""},
      {"escape", "unicode", "Schlüssel \xe2\x9c\x93"},
      {"escape", "inv1", Value::array({true, 1, 12, 3})},
      {"escape", "inv2", Value::array()},
      {"escape", "scoreArr", Value::array({4, 0, 9, 2})},
      {"escape", "nested", Value::array({Value::array({1, "a"}), Value::array(), 2.5})},
      // Names and texts are data, never SQL.
      {"escape", "'); DROP TABLE kv; --", "\"quoted\" 'text'"},
      {"we'ird \"store\"", "", "empty key"},
      {"escape", std::string("nul\0key", 7), std::string("nul\0value", 9)},
      {"escape", "long", std::string(100000, 'x')},
  };
  TempDir dir;
  {
    // The inner block closes the stores before the file is opened again, so the values below come
    // from the disk and not from memory.
    StoreSystem stores(openSaveStore(dir.path));
    for (auto& c : cases) stores.open(c.store)->set(c.key, c.value);
    // Committed first and removed in a later commit, so the removal must delete a row already in
    // the file and not just cancel a waiting write.
    stores.open("escape")->set("gone", 1);
    stores.commit();
    stores.open("escape")->remove("gone");
    stores.commit();
  }
  SqliteStoreBackend b(dir.path);
  EXPECT_EQ(b.opened(), Opened::Existing);
  std::map<std::string, std::map<std::string, Value>> loaded;
  for (auto& c : cases) {
    // Each store is loaded once and kept, as several cases share it.
    if (!loaded.count(c.store)) loaded[c.store] = b.load(c.store);
    auto& data = loaded[c.store];
    ASSERT_TRUE(data.count(c.key)) << c.store << "/" << c.key;
    // The JSON text matches too, so integers stay integers and fractions keep every digit.
    EXPECT_EQ(data[c.key].dump(), c.value.dump()) << c.store << "/" << c.key;
  }
  EXPECT_FALSE(loaded["escape"].count("gone"));
  // The keys are all different, so equal totals show that nothing was added besides the cases.
  EXPECT_EQ(loaded["escape"].size() + loaded["level"].size() + loaded["we'ird \"store\""].size(),
            cases.size());
}

TEST(SqliteStore, OddValuesNeverBreakTheSave) {
  TempDir dir;
  {
    StoreSystem stores(openSaveStore(dir.path));
    auto s = stores.open("escape");
    // Both values are refused when they are set, so memory does not hold something the file
    // cannot.
    s->set("nan", std::nan(""));  // refused: JSON has no text for it
    s->set("inf", HUGE_VAL);
    // The byte 0xff cannot occur in UTF-8. It comes back as U+FFFD, the bytes ef bf bd, and the
    // text around it is kept. The literal is split because "\xffb" would be read as one longer hex
    // escape.
    s->set("bad utf8", std::string("a\xff"
                                   "b"));
    stores.commit();
    EXPECT_FALSE(s->has("nan"));
    EXPECT_FALSE(s->has("inf"));
  }
  auto data = SqliteStoreBackend(dir.path).load("escape");
  EXPECT_EQ(data.size(), 1u);
  EXPECT_EQ(data["bad utf8"],
            "a\xef\xbf\xbd"
            "b");
}

TEST(SqliteStore, ClearOfAllKeysSurvivesAReopen) {
  TempDir dir;
  {
    StoreSystem stores(openSaveStore(dir.path));
    auto escape = stores.open("escape");
    for (int i = 1; i <= 30; ++i) escape->set("inv" + std::to_string(i), Value::array());
    escape->set("saved", "saved");
    stores.open("level")->set("levVar", 4);
    stores.commit();
    // A fresh level: clear, then the first writes of the new level, all in one tick.
    escape->clear();
    escape->set("currentlabel", "main2");
    stores.commit();
  }
  {
    StoreSystem stores(openSaveStore(dir.path));
    auto escape = stores.open("escape");
    EXPECT_EQ(escape->keys(), std::vector<std::string>{"currentlabel"});
    // Clearing one store must leave the rows of the others alone, although they share the file.
    EXPECT_EQ(stores.open("level")->get("levVar"), Value(4));
    // This time no write follows, so a commit with nothing but a clear must still be carried out.
    escape->clear();
    stores.commit();
  }
  EXPECT_TRUE(SqliteStoreBackend(dir.path).load("escape").empty());
}

TEST(SqliteStore, MissingFolderAndDatabaseAreCreated) {
  TempDir dir;
  // Neither "a" nor "b" exists, so both levels have to be made, not just the last.
  fs::path nested = dir.path / "a" / "b";
  {
    SqliteStoreBackend b(nested);
    EXPECT_EQ(b.opened(), Opened::Created);
    EXPECT_TRUE(b.commit({{"level", {false, {{"levSec", Value(1)}}}}}));
  }
  SqliteStoreBackend again(nested);
  // The second opening must recognise the file the first one made and not start afresh.
  EXPECT_EQ(again.opened(), Opened::Existing);
  EXPECT_EQ(again.load("level")["levSec"], 1);
  EXPECT_EQ(integrity(nested / SqliteStoreBackend::kFileName), "ok");
}

// SQLite can read a name beginning with "file:" as a URI, and mode=memory would then give a
// database that is gone once it is closed. The name must be taken as a plain folder.
TEST(SqliteStore, ARelativeFolderNamedLikeAUriIsJustAFolder) {
  TempDir dir;
  fs::path cwd = fs::current_path();
  // The name has to stay relative to begin with "file:", so the working folder is changed for the
  // test and put back before the check.
  fs::current_path(dir.path);
  {
    SqliteStoreBackend b("file:saves?mode=memory");
    EXPECT_EQ(b.opened(), Opened::Created);
    EXPECT_TRUE(b.commit({{"level", {false, {{"levVar", Value(2)}}}}}));
  }
  fs::current_path(cwd);
  fs::path file = dir.path / "file:saves?mode=memory" / SqliteStoreBackend::kFileName;
  // Read through the full path, which shows that the folder with this odd name is really on the
  // disk.
  EXPECT_EQ(SqliteStoreBackend(file.parent_path()).load("level")["levVar"], 2);
}

TEST(SqliteStore, SaveFolderThatCannotBeMadeKeepsTheGameRunning) {
  TempDir dir;
  // A plain file stands where a parent folder is needed, so creating the save folder fails
  // whatever the user's rights are.
  writeBytes(dir.path / "file", "x");
  testing::internal::CaptureStderr();
  SqliteStoreBackend b(dir.path / "file" / "saves");
  // One backend is asked directly and a second one sits behind a StoreSystem, to show both the
  // refusal and that the game plays on.
  StoreSystem stores(std::make_unique<SqliteStoreBackend>(dir.path / "file" / "saves"));
  stores.open("level")->set("levVar", 2);
  stores.commit();
  // A second commit while the first one's change is still unsaved must do no harm either.
  stores.commit();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(b.opened(), Opened::Unavailable);
  EXPECT_FALSE(b.commit({{"level", {false, {{"levVar", Value(2)}}}}}));
  EXPECT_EQ(stores.open("level")->get("levVar"), Value(2));  // play goes on in memory
  EXPECT_NE(err.find("save folder"), std::string::npos) << err;
}

TEST(SqliteStore, DamagedDatabaseIsKeptAsideAndAFreshOneStarts) {
  struct Case {
    const char* what;
    // Gets the folder of a good, closed save and spoils it in one particular way.
    std::function<void(const fs::path& dir)> damage;
  };
  auto db = [](const fs::path& dir) { return dir / SqliteStoreBackend::kFileName; };
  const std::vector<Case> cases = {
      {"garbage bytes",
       [&](const fs::path& dir) {
         // A fixed seed gives the same garbage in each run, so a failure can be repeated.
         std::mt19937 rng(7);
         std::string bytes(64 * 1024, '\0');
         for (auto& c : bytes) c = char(rng());
         writeBytes(db(dir), bytes);
       }},
      {"not a database", [&](const fs::path& dir) { writeBytes(db(dir), "levVar=7\n"); }},
      {"truncated to half",
       [&](const fs::path& dir) { fs::resize_file(db(dir), fs::file_size(db(dir)) / 2); }},
      {"truncated inside the header", [&](const fs::path& dir) { fs::resize_file(db(dir), 60); }},
      {"a damaged page",
       [&](const fs::path& dir) {
         // Overwrites bytes 8192 to 12287, the third block of 4096. The file's header stays whole,
         // so the damage shows only when the backend looks further than the start. The size check
         // before it makes sure that such a block exists with more data after it.
         std::string bytes = readBytes(db(dir));
         ASSERT_GT(bytes.size(), 4u * 4096);
         std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 3 * 4096, '\x5a');
         writeBytes(db(dir), bytes);
       }},
      {"another program's database",
       [&](const fs::path& dir) {
         // The result is a sound SQLite file, but without this game's table; it must be set aside
         // like a broken one and not be written into.
         fs::remove(db(dir));
         rawExec(db(dir), "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT);");
       }},
      {"a folder in its place",
       [&](const fs::path& dir) {
         fs::remove(db(dir));
         // A folder cannot be opened as a database at all, yet it too has to be moved out of the
         // way.
         fs::create_directory(db(dir));
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    writeGoodSave(dir.path);
    c.damage(dir.path);
    // A folder has no bytes to compare, so for that case only its being there afterwards is
    // checked.
    bool wasFolder = fs::is_directory(dir.db());
    std::string before = wasFolder ? "" : readBytes(dir.db());

    testing::internal::CaptureStderr();
    SqliteStoreBackend b(dir.path);
    std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(b.opened(), Opened::MovedAside);
    // A single line must tell the player both which file was bad and where it is now.
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find(dir.db().string()), std::string::npos) << err;
    EXPECT_NE(err.find(b.movedAsideTo().string()), std::string::npos) << err;
    EXPECT_NE(b.movedAsideTo().filename().string().find("twentyrooms.db.damaged-"),
              std::string::npos);
    // Kept exactly as it was found, for whoever wants to look at it.
    ASSERT_TRUE(fs::exists(b.movedAsideTo()));
    if (!wasFolder) {
      // Compared inside EXPECT_TRUE, so a mismatch does not print two binary files.
      EXPECT_TRUE(readBytes(b.movedAsideTo()) == before);
    }
    // The fresh save is empty and works.
    EXPECT_TRUE(b.load("level").empty());
    // Moving the old file away is not enough; the one that took its place must accept a commit and
    // be sound.
    EXPECT_TRUE(b.commit({{"level", {false, {{"levVar", Value(1)}}}}}));
    EXPECT_EQ(integrity(dir.db()), "ok");
  }
}

TEST(SqliteStore, ADamagedFileIsNeverOverwrittenByTheNext) {
  TempDir dir;
  std::vector<fs::path> kept;
  for (int i = 0; i < 3; ++i) {
    // Overwrites the fresh database that the pass before left under the usual name, which makes
    // this the next damaged save.
    writeBytes(dir.db(), "broken save " + std::to_string(i));
    testing::internal::CaptureStderr();
    SqliteStoreBackend b(dir.path);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(b.opened(), Opened::MovedAside);
    // The three are set aside moments apart, so their names must differ even then. A repeated name
    // would replace an earlier file, and both checks below would notice.
    kept.push_back(b.movedAsideTo());
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(readBytes(kept[i]), "broken save " + std::to_string(i));
  EXPECT_EQ(damagedFiles(dir.path).size(), 3u);
}

TEST(SqliteStore, UnreadableRowIsSkippedAndTheRestKept) {
  struct Case {
    const char* what;
    const char* value;
  };
  // These two strings are declared before the cases, which keep only pointers into them and need
  // them alive throughout the loop.
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  // 2 << 20 is 2097152, so the text is 2 MB long and, apart from its size, valid JSON.
  const std::string wide = "\"" + std::string(2 << 20, 'w') + "\"";
  // Broken texts stand beside valid JSON that a store does not take: an object, null, arrays
  // nested too deep, a text too long. 1e400 is well formed but lies past the largest double, about
  // 1.8e308.
  const std::vector<Case> cases = {
      {"not JSON", "{not json"},
      {"truncated JSON", "[true, 1, 1"},
      {"a JSON object", "{\"a\": 1}"},
      {"JSON null", "null"},
      {"an empty text", ""},
      // Once these overflowed the stack or threw past every handler on every start.
      {"arrays 50000 deep", deep.c_str()},
      {"arrays 17 deep", "[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]"},
      {"a number past a double", "1e400"},
      {"a 2 MB text", wide.c_str()},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    writeGoodSave(dir.path);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(dir.db().c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    // The value is bound, not pasted into the SQL, so that quotes and other characters reach the
    // row unchanged.
    sqlite3_prepare_v2(raw, "UPDATE kv SET value = ?1 WHERE key = 'key5'", -1, &s, nullptr);
    // The length -1 makes SQLite read up to the ending zero byte. SQLITE_STATIC means that it
    // takes no copy, which is right because the text outlives the statement.
    sqlite3_bind_text(s, 1, c.value, -1, SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
    sqlite3_close(raw);

    testing::internal::CaptureStderr();
    SqliteStoreBackend b(dir.path);
    auto data = b.load("level");
    std::string err = testing::internal::GetCapturedStderr();
    // One bad row does not make the whole save damaged: the file stays in use, in contrast to the
    // cases that end in MovedAside.
    EXPECT_EQ(b.opened(), Opened::Existing);
    EXPECT_FALSE(data.count("key5"));
    // 301 rows less key5.
    EXPECT_EQ(data.size(), 300u);
    EXPECT_EQ(data["levVar"], 7);
    EXPECT_EQ(lines(err), 2) << shownCut(err, 400);
    EXPECT_LT(err.size(), 600u) << "the value is never echoed whole";
    EXPECT_NE(err.find("\"key5\""), std::string::npos) << shownCut(err, 400);
    // Nothing is lost: the save as it was is kept aside, and the next start is quiet.
    ASSERT_EQ(damagedFiles(dir.path).size(), 1u);
    // copiedAsideTo, not movedAsideTo: the copy holds the bad row while the original goes on being
    // the save.
    EXPECT_EQ(b.copiedAsideTo(), damagedFiles(dir.path)[0]);
    EXPECT_EQ(integrity(b.copiedAsideTo()), "ok");
    testing::internal::CaptureStderr();
    SqliteStoreBackend again(dir.path);
    // The count is still 300 and nothing is printed, so the bad row has left the save itself and
    // does not lead to another copy.
    EXPECT_EQ(again.load("level").size(), 300u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

TEST(SqliteStore, GarbageBesideAGoodSaveIsHarmless) {
  TempDir dir;
  writeGoodSave(dir.path);
  // SQLite looks for its write-ahead log under this suffix. These 5000 equal bytes do not form a
  // valid log, so nothing from them may get into the save and all 301 rows must be there.
  writeBytes(withSuffix(dir.db(), "-wal"), std::string(5000, '\x13'));
  SqliteStoreBackend b(dir.path);
  EXPECT_EQ(b.opened(), Opened::Existing);
  EXPECT_EQ(b.load("level").size(), 301u);
}

TEST(SqliteStore, ATickWithThirtyWritesIsOneTransaction) {
  TempDir dir;
  VirtualClock clock;
  PlatformParts parts;
  parts.clock = &clock;
  parts.storeBackend = openSaveStore(dir.path);
  Platform p(std::move(parts));
  // The transaction counter belongs to the SQLite backend. Casting to a reference throws if the
  // platform was given another kind.
  auto& backend = dynamic_cast<SqliteStoreBackend&>(p.stores.backend());
  auto escape = p.stores.open("escape");
  // Anything left to write from the start-up goes out in this tick and stays out of the count.
  p.tick();
  uint64_t before = backend.transactions();

  // The inventory compaction rewrites every slot record; reads see each write at once.
  for (int i = 1; i <= 30; ++i) {
    escape->set("inv" + std::to_string(i), Value::array({true, i, 30 - i, 1}));
    // Reads are answered from memory, before anything has been committed.
    EXPECT_EQ(escape->get("inv" + std::to_string(i)), Value::array({true, i, 30 - i, 1}));
  }
  EXPECT_EQ(backend.transactions(), before);  // nothing written before the tick ends
  p.tick();
  EXPECT_EQ(backend.transactions(), before + 1);
  clock.advance(100);
  p.tick();
  EXPECT_EQ(backend.transactions(), before + 1);  // a quiet tick writes nothing

  // Another reader of the file sees all thirty rows.
  sqlite3* raw = nullptr;
  // A second connection sees only what has been committed, so this checks the file and not the
  // backend's memory.
  ASSERT_EQ(sqlite3_open(dir.db().c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(raw, "SELECT count(*) FROM kv WHERE store = 'escape'", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  // Each key is one row of the table, so thirty writes give thirty rows.
  EXPECT_EQ(sqlite3_column_int(s, 0), 30);
  sqlite3_finalize(s);
  sqlite3_close(raw);
}

// The disk fills up: RLIMIT_FSIZE makes every write past the limit fail, as a full disk would.
struct FileSizeLimit {
  rlimit old{};
  void (*oldHandler)(int) = nullptr;
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the store can handle. It is set before the limit so that no
    // write falls between the two.
    oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old;
    // Only the soft limit is lowered. The hard one stays, so the old value can be put back without
    // special rights.
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
  }
};

TEST(SqliteStore, FailedCommitIsReportedOnceAndRetriedUntilItLands) {
  TempDir dir;
  StoreSystem stores(openSaveStore(dir.path));
  auto level = stores.open("level");
  level->set("levVar", 3);
  // This commit lands before the disk fills, so there is a good save that the failures must not
  // spoil.
  stores.commit();

  std::string err;
  {
    FileSizeLimit full(64 * 1024);
    testing::internal::CaptureStderr();
    // 512 KB cannot fit under the limit of 64 KB. The change stays waiting, so the small writes
    // after it fail along with it.
    level->set("big", std::string(512 * 1024, 'b'));
    stores.commit();
    level->set("levSec", 3);
    stores.commit();
    // Overwrites a levSec that was not saved either; of the two values, only 4 may reach the file
    // in the end.
    level->set("levSec", 4);
    stores.commit();
    err = testing::internal::GetCapturedStderr();
  }
  // Counts how often a text occurs in what was printed, searching on from one character past each
  // hit.
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = err.find(what); at != std::string::npos; at = err.find(what, at + 1)) ++n;
    return n;
  };
  // Three commits failed, but each of the two messages appears once; otherwise a full disk would
  // fill the output tick after tick.
  EXPECT_EQ(count("could not save to '" + dir.db().string() + "'"), 1u) << err;
  EXPECT_EQ(count("could not save the game state"), 1u) << err;
  EXPECT_EQ(level->get("levSec"), Value(4));  // play goes on from memory

  testing::internal::CaptureStderr();
  stores.commit();  // nothing new this tick: the kept changes go out
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("works again"), std::string::npos) << err;

  auto data = SqliteStoreBackend(dir.path).load("level");
  EXPECT_EQ(data["levVar"], 3);
  // All three values are there, the early one and both that had to wait, with levSec at its latest
  // value.
  EXPECT_EQ(data["levSec"], 4);
  EXPECT_EQ(data["big"].get<std::string>().size(), 512u * 1024);
}

// A child writes tick after tick and tells the parent each tick that committed; the parent
// kills it at a seeded moment and checks what the file holds.
constexpr int kKeysPerTick = 5;

[[noreturn]] void writeTicksUntilKilled(const fs::path& dir, int reportFd) {
  // Opened in the child, after the fork, because an SQLite connection must not be carried over
  // into another process.
  SqliteStoreBackend backend(dir);
  Store level("level"), escape("escape");
  // The bound is far above what the parent waits for; a child that gets there ends with status 0,
  // which the parent counts as a failure.
  for (uint32_t t = 1; t < 200000; ++t) {
    level.set("t" + std::to_string(t), t);
    level.set("last", t);
    // Every seventh tick clears the store and fills it again in the same commit, so a kill between
    // the two halves would leave it visibly incomplete.
    if (t % 7 == 0) escape.clear();
    for (int k = 0; k < kKeysPerTick; ++k) escape.set("k" + std::to_string(k), t);
    escape.set("x" + std::to_string(t), Value::array({t, "tick"}));
    // _exit leaves at once, without running the clean-up and test code the child inherited from
    // its parent.
    if (!backend.commit({{"level", level.takeChanges()}, {"escape", escape.takeChanges()}}))
      _exit(2);
    // Reported only after the commit succeeded, so a number in the pipe stands for a tick that
    // must be in the file.
    if (write(reportFd, &t, sizeof t) != sizeof t) _exit(3);
  }
  _exit(0);
}

TEST(SqliteStoreKill, AKillLosesAtMostTheTickInFlight) {
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    // The seed depends on the round alone, so each round draws its own wait and pause, the same in
    // every run.
    std::mt19937 rng(4242 + round);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      writeTicksUntilKilled(dir.path, fds[1]);
    }
    // While the parent held its own writing end open, its reads would wait for ever after the
    // child's death instead of reaching the end of the pipe.
    close(fds[1]);

    uint32_t waitFor = std::uniform_int_distribution<uint32_t>(2, 60)(rng);
    // Up to 4 ms more, so that the kill can fall at different points of a tick and not just after
    // a report.
    int pauseUs = std::uniform_int_distribution<int>(0, 4000)(rng);
    uint32_t reported = 0, t = 0;
    // Reads one whole number, putting partial reads together. At the end of the pipe or on an
    // error it returns false, and `reported` keeps the last complete tick.
    auto readTick = [&] {
      size_t got = 0;
      while (got < sizeof t) {
        ssize_t n = read(fds[0], reinterpret_cast<char*>(&t) + got, sizeof t - got);
        if (n <= 0) return false;
        got += size_t(n);
      }
      return true;
    };
    while (reported < waitFor && readTick()) reported = t;
    usleep(useconds_t(pauseUs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (readTick()) reported = t;  // what it reported before it died
    close(fds[0]);
    // An ordinary exit, with status 2 for a failed commit or 3 for a failed report, means that the
    // kill was not what stopped the writer.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;
    ASSERT_GE(reported, waitFor);

    SqliteStoreBackend b(dir.path);
    // A killed writer leaves a save to go on with, not one to be set aside as damaged.
    ASSERT_EQ(b.opened(), Opened::Existing);
    EXPECT_TRUE(damagedFiles(dir.path).empty());
    auto level = b.load("level");
    auto escape = b.load("escape");
    ASSERT_TRUE(level.count("last"));
    uint32_t last = level["last"].get<uint32_t>();
    // Every reported tick is there; the one in flight may have landed before the kill.
    EXPECT_GE(last, reported);
    // The child waits to report a tick before it begins the next, so at most one commit can be in
    // the file without a report.
    EXPECT_LE(last, reported + 1);
    // The rows t1 to t<last> plus the row "last" itself; after tick 17 that makes 18.
    EXPECT_EQ(level.size(), last + 1);
    for (uint32_t i = 1; i <= last; ++i) EXPECT_EQ(level["t" + std::to_string(i)], i);
    // The ticks since the last clear, each whole.
    uint32_t cleared = std::max<uint32_t>(1, last - last % 7);
    // Five k rows and one x row for each tick since the clear: for last = 17 that is 5 + 4 = 9.
    EXPECT_EQ(escape.size(), kKeysPerTick + (last - cleared + 1));
    // The k rows are overwritten each tick, so all five must carry the last one; an older number
    // would mean that a tick was saved in part.
    for (int k = 0; k < kKeysPerTick; ++k) EXPECT_EQ(escape["k" + std::to_string(k)], last);
    for (uint32_t i = cleared; i <= last; ++i)
      EXPECT_EQ(escape["x" + std::to_string(i)], Value::array({i, "tick"}));
    EXPECT_EQ(integrity(dir.db()), "ok");
  }
}

}  // namespace
}  // namespace tr
