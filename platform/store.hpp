// Named key-value stores. Values are numbers, booleans, texts and arrays of them.
//
// A write changes the store at once; the StoreSystem commits what changed to its backend
// at the end of each tick, and at once when the app goes to the background or quits.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tr {

using Value = nlohmann::json;

// Bounds on what a store keeps and reads back: the game's values are flags, numbers, texts
// and short lists, so anything far past these came from a damaged or hostile save.
constexpr int kMaxStoreDepth = 16;
constexpr size_t kMaxStoreValueBytes = 1024 * 1024;

// True for the kinds of value a store keeps (arrays nested at most kMaxStoreDepth deep).
bool isStorable(const Value& v);

class Store {
 public:
  explicit Store(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  std::optional<Value> get(const std::string& key) const;
  bool has(const std::string& key) const { return data_.count(key) > 0; }
  // Values of another kind (objects, null) are refused with a message, never stored.
  void set(const std::string& key, const Value& value);
  void remove(const std::string& key);
  void clear();
  std::vector<std::string> keys() const;
  const std::map<std::string, Value>& all() const { return data_; }

  // Bookkeeping for the store system.
  bool dirty() const { return cleared_ || !changed_.empty(); }
  struct Changes {
    bool cleared = false;
    std::map<std::string, std::optional<Value>> writes;  // nullopt = removed
  };
  Changes takeChanges();
  void loadFrom(std::map<std::string, Value> data) { data_ = std::move(data); }

 private:
  std::string name_;
  std::map<std::string, Value> data_;
  std::set<std::string> changed_;
  bool cleared_ = false;
};

// Where stores live between launches.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual std::map<std::string, Value> load(const std::string& store) = 0;
  // Writes the changes of every store in one transaction. Returns false on failure.
  virtual bool commit(const std::vector<std::pair<std::string, Store::Changes>>& changes) = 0;
  // After a failed commit: true when it failed for want of disk space.
  virtual bool failedForSpace() const { return false; }
  // What the player is told while commits fail (by default kDiskFullNotice when they fail
  // for want of space, else kCannotSaveNotice).
  virtual std::string failureNotice() const;
};

// What the player is told while progress cannot be written.
inline constexpr const char* kDiskFullNotice = "Progress can't be saved: the disk is full";
inline constexpr const char* kCannotSaveNotice = "Progress can't be saved right now";

// Keeps nothing across launches (tests).
class MemoryStoreBackend : public StoreBackend {
 public:
  std::map<std::string, Value> load(const std::string& store) override;
  bool commit(const std::vector<std::pair<std::string, Store::Changes>>& changes) override;
  int commits = 0;

 private:
  std::map<std::string, std::map<std::string, Value>> data_;
};

class StoreSystem {
 public:
  explicit StoreSystem(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {}
  // The same object for the same name while the system lives.
  std::shared_ptr<Store> open(const std::string& name);
  // Commits every change since the last commit (no-op when nothing changed).
  void commit();
  StoreBackend& backend() { return *backend_; }

  // "" while commits land; else the notice for the player (kDiskFullNotice, ...). What a
  // failed commit could not write stays in memory and goes first at every later commit.
  const std::string& saveNotice() const { return notice_; }
  // Called when saveNotice() changes.
  std::function<void(const std::string&)> onSaveNotice;

 private:
  std::unique_ptr<StoreBackend> backend_;
  std::map<std::string, std::shared_ptr<Store>> stores_;
  // Changes a failed commit could not write; they go first at the next try.
  std::vector<std::pair<std::string, Store::Changes>> unsaved_;
  bool failing_ = false;  // the last commit failed (the message is given once)
  std::string notice_;
};

}  // namespace tr
