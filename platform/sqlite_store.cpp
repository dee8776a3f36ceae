#include "platform/sqlite_store.hpp"

#include "platform/json_read.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <ctime>
#include <initializer_list>
#include <iostream>
#include <string_view>
#include <system_error>

namespace tr {

namespace fs = std::filesystem;

namespace {

// Bumped when the layout changes, so a later version can migrate.
constexpr int kSchemaVersion = 1;

// The log is checkpointed after 8 pages (SQLite's default lets it grow to 4 MB first) and
// cut back to 32 KB after each checkpoint, so the save needs little more disk than its own
// size and keeps being written on an almost full disk.
constexpr const char* kJournalSettings =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=8;"
    "PRAGMA journal_size_limit=32768;";

// Quoted and escaped, so odd store names and keys print safely on one line.
std::string quoted(const std::string& s) {
  return Value(s).dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string pathText(const fs::path& p) {
  return "'" + p.string() + "'";
}

fs::path withSuffix(const fs::path& p, const char* suffix) {
  return fs::path(p.string() + suffix);
}

bool pathTaken(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// An absolute path starts with '/', so SQLite never reads a folder named "file:..." as a URI
// with options of its own.
fs::path absolutePath(const fs::path& p) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  return ec ? p : abs;
}

bool isBusy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A failure for want of disk space: SQLite says so itself, or an I/O error (growing the log's
// shared-memory index, say) came from a full file system.
bool noSpace(sqlite3* db, int rc) {
  int primary = rc & 0xff;
  if (primary == SQLITE_FULL) return true;
  return db && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) &&
         sqlite3_system_errno(db) == ENOSPC;
}

}  // namespace

struct SqliteStoreBackend::Statements {
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* clear = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* end = nullptr;
  sqlite3_stmt* rollback = nullptr;

  ~Statements() {
    for (sqlite3_stmt* s : {select, upsert, erase, clear, begin, end, rollback})
      sqlite3_finalize(s);
  }

  // Binds the texts as parameters 1..n, runs the statement to its end and resets it.
  static bool run(sqlite3_stmt* s, std::initializer_list<std::string_view> params) {
    int i = 1;
    for (auto p : params)
      sqlite3_bind_text(s, i++, p.data(), static_cast<int>(p.size()), SQLITE_STATIC);
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
  }
};

SqliteStoreBackend::SqliteStoreBackend(const fs::path& saveDir)
    : dir_(absolutePath(saveDir)), file_(dir_ / kFileName) {
  failing_ = true;  // until a database is open
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    std::cerr << "twentyrooms: cannot create the save folder " << pathText(dir_) << ": "
              << ec.message() << "; progress will not be kept this time\n";
    return;
  }

  if (!pathTaken(file_)) {
    if (createFresh(false)) opened_ = Opened::Created;
    // Created once there is room (see commit).
    createLater_ = !db_ && full_;
    return;
  }

  std::string wrong;
  bool inUse = false, space = false;
  if (openExisting(wrong, inUse, space) || (space && openExisting(wrong, inUse, space, true))) {
    opened_ = Opened::Existing;
    failing_ = false;
    return;
  }
  if (space) {
    // A sound save on a full disk is no damaged one: it stays exactly as it is, and nothing
    // is written this time (the game's fresh state must never land on top of it).
    full_ = true;
    std::cerr << "twentyrooms: save file " << pathText(file_) << " cannot be opened: " << wrong
              << " (the disk is full); it is kept as it is and progress will not be kept "
                 "this time\n";
    return;
  }
  if (inUse) {
    // Another running copy holds it; the file itself is fine, so it stays where it is.
    std::cerr << "twentyrooms: save file " << pathText(file_) << " is in use (" << wrong
              << "); progress will not be kept this time\n";
    return;
  }
  if (!moveAside()) return;
  std::cerr << "twentyrooms: save file " << pathText(file_) << " is unusable (" << wrong
            << "); kept it as " << pathText(movedAside_) << " and starting with a fresh save\n";
  if (openFresh()) opened_ = Opened::MovedAside;
}

SqliteStoreBackend::~SqliteStoreBackend() {
  closeDb(false);
}

void SqliteStoreBackend::closeDb(bool keepWal) {
  st_.reset();
  if (!db_) return;
  // An unusable file is kept as found, so nothing is checkpointed into it.
  if (keepWal) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteStoreBackend::openExisting(std::string& wrong, bool& inUse, bool& space,
                                      bool exclusive) {
  auto fail = [&](int rc) {
    wrong = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    inUse = isBusy(rc);
    space = noSpace(db_, rc);
    closeDb(true);
    return false;
  };
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 200);
  if (exclusive && (rc = lockExclusive()) != SQLITE_OK) return fail(rc);

  // The whole file is small; a full check on every launch is cheap.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW) {
    auto t = sqlite3_column_text(check, 0);
    verdict = t ? reinterpret_cast<const char*>(t) : "";
  }
  // The report is one line.
  for (size_t at; (at = verdict.find('\n')) != std::string::npos;) verdict.replace(at, 1, " ");
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return fail(rc);
  if (verdict != "ok") {
    wrong = "integrity check failed: " + verdict;
    closeDb(true);
    return false;
  }

  // An empty database (a zero-length file) simply gets the layout; anything else must
  // already have ours.
  sqlite3_stmt* count = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &count, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(count);
  int tables = rc == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
  sqlite3_finalize(count);
  if (tables < 0) return fail(rc);
  if (tables == 0) {
    rc = sqlite3_exec(db_,
                      "CREATE TABLE kv(store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT "
                      "NULL, PRIMARY KEY(store, key)) WITHOUT ROWID;"
                      "PRAGMA user_version=1;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  if (!prepare(wrong)) {
    wrong = "not a Twenty Rooms save: " + wrong;
    closeDb(true);
    return false;
  }
  // Only a file found sound is switched to WAL: an unusable one is kept exactly as it was.
  rc = sqlite3_exec(db_, kJournalSettings, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  return true;
}

bool SqliteStoreBackend::createFresh(bool quiet) {
  if (openFresh(quiet)) return true;
  if (!full_) return false;
  // What the attempt left (a part of the file, of its index) is this run's own and takes
  // the room the second attempt needs.
  for (auto part : {"", "-wal", "-shm"}) {
    std::error_code ec;
    fs::remove(withSuffix(file_, part), ec);
  }
  return openFresh(quiet, true);
}

int SqliteStoreBackend::lockExclusive() {
  // Held by this connection alone, the log's index lives in memory instead of a -shm file
  // (32 KB of disk): on an almost full disk that is the difference between saving and not.
  // Another copy of the game then finds the save in use.
  int rc = sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE;", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK && !saidExclusive_++)
    std::cerr << "twentyrooms: the disk is almost full; save file " << pathText(file_)
              << " is kept open without its shared index\n";
  return rc;
}

bool SqliteStoreBackend::openFresh(bool quiet, bool exclusive) {
  int rc =
      sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 200);
    if (exclusive) rc = lockExclusive();
  }
  if (rc == SQLITE_OK) {
    rc = sqlite3_exec(db_,
                      "CREATE TABLE IF NOT EXISTS kv(store TEXT NOT NULL, key TEXT NOT NULL, "
                      "value TEXT NOT NULL, PRIMARY KEY(store, key)) WITHOUT ROWID;"
                      "PRAGMA user_version=1;",
                      nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kJournalSettings, nullptr, nullptr, nullptr);
    // A first read builds the log's index now, so a disk too full for it is found here.
    if (rc == SQLITE_OK)
      rc = sqlite3_exec(db_, "SELECT count(*) FROM kv;", nullptr, nullptr, nullptr);
  }
  std::string wrong;
  if (rc == SQLITE_OK && prepare(wrong)) {
    failing_ = false;
    full_ = false;
    return true;
  }
  if (wrong.empty()) wrong = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  full_ = noSpace(db_, rc);
  // Without room for the index, the index in memory is tried before anything is said.
  if (full_ && !exclusive) {
    closeDb(false);
    return false;
  }
  if (!quiet)
    std::cerr << "twentyrooms: cannot create the save file " << pathText(file_) << ": " << wrong
              << (full_ ? "; will try again while the game runs\n"
                        : "; progress will not be kept this time\n");
  closeDb(false);
  return false;
}

bool SqliteStoreBackend::prepare(std::string& wrong) {
  static_assert(kSchemaVersion == 1, "update the layout statements");
  st_ = std::make_unique<Statements>();
  struct {
    sqlite3_stmt** slot;
    const char* sql;
  } all[] = {
      {&st_->select, "SELECT key, value FROM kv WHERE store = ?1"},
      {&st_->upsert,
       "INSERT INTO kv(store, key, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(store, key) DO UPDATE SET value = excluded.value"},
      {&st_->erase, "DELETE FROM kv WHERE store = ?1 AND key = ?2"},
      {&st_->clear, "DELETE FROM kv WHERE store = ?1"},
      {&st_->begin, "BEGIN IMMEDIATE"},
      {&st_->end, "COMMIT"},
      {&st_->rollback, "ROLLBACK"},
  };
  for (auto& s : all) {
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr) !=
        SQLITE_OK) {
      wrong = sqlite3_errmsg(db_);
      st_.reset();
      return false;
    }
  }
  sqlite3_commit_hook(
      db_,
      [](void* self) {
        ++static_cast<SqliteStoreBackend*>(self)->transactions_;
        return 0;
      },
      this);
  return true;
}

namespace {
const char* const kFileParts[] = {"", "-wal", "-shm"};

// "twentyrooms.db.damaged-<time>", with "-2", "-3" ... when that is taken already.
fs::path asideName(const fs::path& file) {
  std::string base = file.string() + ".damaged-" + timeStamp();
  for (int n = 1;; ++n) {
    fs::path target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    bool free = true;
    for (auto part : kFileParts) free = free && !pathTaken(withSuffix(target, part));
    if (free) return target;
  }
}
}  // namespace

bool SqliteStoreBackend::moveAside() {
  const auto& parts = kFileParts;
  fs::path target = asideName(file_);
  for (auto part : parts) {
    fs::path from = withSuffix(file_, part);
    if (!pathTaken(from)) continue;
    std::error_code ec;
    fs::rename(from, withSuffix(target, part), ec);
    if (ec) {
      // Starting fresh beside a leftover -wal would replay old pages into the new file.
      std::cerr << "twentyrooms: save file " << pathText(file_)
                << " is unusable and could not be moved aside (" << ec.message()
                << "); progress will not be kept this time\n";
      return false;
    }
  }
  movedAside_ = target;
  return true;
}

std::map<std::string, Value> SqliteStoreBackend::load(const std::string& store) {
  std::map<std::string, Value> data;
  if (!db_) return data;
  std::vector<std::string> unreadable;
  sqlite3_stmt* s = st_->select;
  sqlite3_bind_text(s, 1, store.data(), static_cast<int>(store.size()), SQLITE_STATIC);
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    auto valueText = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    size_t valueSize = static_cast<size_t>(sqlite3_column_bytes(s, 1));
    std::string why = "no value";
    std::optional<Value> v;
    if (valueText) {
      JsonLimits limits;
      limits.maxBytes = kMaxStoreValueBytes;
      limits.maxDepth = kMaxStoreDepth;
      v = readJson(std::string_view(valueText, valueSize), limits, why);
      if (v && !isStorable(*v)) {
        why = "a kind of value the game does not keep";
        v.reset();
      }
    }
    if (!v) {
      // One unreadable value costs that key only, not the whole save.
      std::cerr << "twentyrooms: save file " << pathText(file_) << ": store "
                << quoted(shownCut(store)) << ", key " << quoted(shownCut(key))
                << " holds no readable value (" << why << "); skipped it\n";
      unreadable.push_back(std::move(key));
      continue;
    }
    data[key] = std::move(*v);
  }
  if (rc != SQLITE_DONE)
    std::cerr << "twentyrooms: save file " << pathText(file_) << ": could not read store "
              << quoted(store) << ": " << sqlite3_errmsg(db_) << "\n";
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  if (!unreadable.empty()) dropUnreadable(store, unreadable);
  return data;
}

void SqliteStoreBackend::dropUnreadable(const std::string& store,
                                        const std::vector<std::string>& keys) {
  // The save as it was is kept aside once, so that nothing is lost; then the values that
  // cannot be read leave the save, and the next start reads it without a word.
  if (copiedAside_.empty()) {
    fs::path target = asideName(file_);
    sqlite3_stmt* vacuum = nullptr;
    int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &vacuum, nullptr);
    if (rc == SQLITE_OK) {
      std::string path = target.string();
      sqlite3_bind_text(vacuum, 1, path.data(), int(path.size()), SQLITE_TRANSIENT);
      rc = sqlite3_step(vacuum);
    }
    sqlite3_finalize(vacuum);
    if (rc != SQLITE_DONE) {
      std::cerr << "twentyrooms: save file " << pathText(file_) << ": could not keep a copy aside ("
                << sqlite3_errmsg(db_) << "); the unreadable values stay in it\n";
      return;
    }
    copiedAside_ = target;
    std::cerr << "twentyrooms: save file " << pathText(file_) << ": kept it as it was in "
              << pathText(target) << "\n";
  }
  Store::Changes drop;
  for (auto& k : keys) drop.writes[k] = std::nullopt;
  if (!runTransaction({{store, drop}}) && !sqlite3_get_autocommit(db_))
    Statements::run(st_->rollback, {});
}

bool SqliteStoreBackend::runTransaction(
    const std::vector<std::pair<std::string, Store::Changes>>& changes) {
  if (!Statements::run(st_->begin, {})) return false;
  for (auto& [store, ch] : changes) {
    if (ch.cleared && !Statements::run(st_->clear, {store})) return false;
    for (auto& [key, value] : ch.writes) {
      bool ok;
      if (value) {
        // Texts that are not valid UTF-8 are saved with replacement characters, not refused.
        std::string text = value->dump(-1, ' ', false, Value::error_handler_t::replace);
        ok = Statements::run(st_->upsert, {store, key, text});
      } else {
        ok = Statements::run(st_->erase, {store, key});
      }
      if (!ok) return false;
    }
  }
  return Statements::run(st_->end, {});
}

bool SqliteStoreBackend::commit(
    const std::vector<std::pair<std::string, Store::Changes>>& changes) {
  if (!db_) {
    // A save that could not be created on a full disk may be by now; other causes were said
    // once, and a save found on a full disk is never written over.
    if (!createLater_ || !createFresh(true)) return false;
    createLater_ = false;
    opened_ = Opened::Created;
    std::cerr << "twentyrooms: created the save file " << pathText(file_) << " after all\n";
  }
  if (changes.empty()) return true;
  if (runTransaction(changes)) {
    if (failing_) std::cerr << "twentyrooms: saving to " << pathText(file_) << " works again\n";
    failing_ = false;
    full_ = false;
    return true;
  }
  std::string why = sqlite3_errmsg(db_);
  full_ = noSpace(db_, sqlite3_extended_errcode(db_));
  if (!sqlite3_get_autocommit(db_)) Statements::run(st_->rollback, {});
  if (!failing_)
    std::cerr << "twentyrooms: could not save to " << pathText(file_) << ": " << why
              << "; will try again\n";
  failing_ = true;
  return false;
}

std::unique_ptr<StoreBackend> openSaveStore(const fs::path& saveDir) {
  return std::make_unique<SqliteStoreBackend>(saveDir);
}

}  // namespace tr
