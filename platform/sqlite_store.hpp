// The save file: every named store in one SQLite database, "twentyrooms.db" in the save
// directory, one row per (store, key) with the value as JSON text.
//
// The database runs in WAL mode and each commit is one transaction, so a crash or a kill
// loses at most the commit in flight and never leaves the file half written. The log is
// checkpointed every few pages and cut back to a small size, so that progress keeps being
// written while any disk space is left. A save file
// that cannot be used (not a database, damaged, failing its integrity check, a foreign
// layout) is never fatal: one line on stderr says what is wrong, the file (with its -wal
// and -shm) is kept aside as "twentyrooms.db.damaged-YYYYmmdd-HHMMSS" and the game starts
// with a fresh save. A single row whose value cannot be read is skipped with a message and
// the rest of the save is kept; the save as it was is first copied aside under the same name,
// so that nothing is lost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace tr {

class SqliteStoreBackend : public StoreBackend {
 public:
  static constexpr const char* kFileName = "twentyrooms.db";

  // How the save file was found when the backend opened it.
  enum class Opened {
    Existing,    // an existing save, integrity checked
    Created,     // there was none; a fresh one was made
    MovedAside,  // the old one was unusable and kept aside; a fresh one was made
    Unavailable  // no save file could be opened or made: nothing is kept this run
  };

  // Creates the save directory if it is missing. Never throws; problems go to stderr.
  explicit SqliteStoreBackend(const std::filesystem::path& saveDir);
  ~SqliteStoreBackend() override;
  SqliteStoreBackend(const SqliteStoreBackend&) = delete;
  SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;

  std::map<std::string, Value> load(const std::string& store) override;
  bool commit(const std::vector<std::pair<std::string, Store::Changes>>& changes) override;
  bool failedForSpace() const override { return full_; }

  Opened opened() const { return opened_; }
  const std::filesystem::path& file() const { return file_; }
  // Where the unusable save was kept (MovedAside only).
  const std::filesystem::path& movedAsideTo() const { return movedAside_; }
  // Where a copy was kept before values that cannot be read were dropped ("" if none).
  const std::filesystem::path& copiedAsideTo() const { return copiedAside_; }
  // SQLite transactions committed by this connection (one per successful commit()).
  uint64_t transactions() const { return transactions_; }

 private:
  struct Statements;
  // exclusive: the log's index in memory, for a disk too full for its file (see lockExclusive).
  bool openExisting(std::string& whatIsWrong, bool& inUse, bool& noSpace, bool exclusive = false);
  bool openFresh(bool quiet = false, bool exclusive = false);
  // A fresh save; on a full disk tried again with the log's index in memory.
  bool createFresh(bool quiet);
  int lockExclusive();
  bool prepare(std::string& whatIsWrong);
  bool moveAside();
  void dropUnreadable(const std::string& store, const std::vector<std::string>& keys);
  void closeDb(bool keepWal);
  bool runTransaction(const std::vector<std::pair<std::string, Store::Changes>>& changes);

  std::filesystem::path dir_;
  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  std::filesystem::path copiedAside_;  // a copy kept before unreadable values were dropped
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> st_;
  Opened opened_ = Opened::Unavailable;
  uint64_t transactions_ = 0;
  bool failing_ = false;      // a commit failed and has not succeeded since (report once)
  bool full_ = false;         // the last failure was for want of disk space
  bool createLater_ = false;  // no save existed and the disk had no room to create one
  int saidExclusive_ = 0;
};

// The backend the app keeps its stores in: the save file in saveDir.
std::unique_ptr<StoreBackend> openSaveStore(const std::filesystem::path& saveDir);

}  // namespace tr
