// The stores in the browser: every named store in one localStorage entry, a JSON document
// {"version":1,"stores":{NAME:{KEY:VALUE}}}. One setItem per commit replaces the entry whole,
// so a reload or a closed tab finds either the last commit or the one before, never half.
//
// An entry that cannot be used (not JSON, another layout, past 16 MB or nested past 64) is
// never fatal: one line says what is wrong, the text is kept aside under
// "<entry>.damaged-<time>" and the game starts fresh. A single value the stores cannot read
// (another kind, nested past 16, over 1 MB) is dropped with a message naming store and key,
// after the entry as it was is kept aside under the same name, so that nothing is lost.
//
// The entry is replaced whole at each commit, so saving needs no room beyond the save itself;
// a browser at its storage quota refuses the write, and the store system keeps the changes,
// tells the player and tries again.
#pragma once

#include <string>

#include "platform/store.hpp"

namespace tr {

class WebStoreBackend : public StoreBackend {
 public:
  static constexpr const char* kEntry = "twentyrooms.save";

  // entry: the localStorage key (the runner uses its own, so a test never meets a player's
  // save). fresh: start from nothing, dropping what the entry held.
  explicit WebStoreBackend(std::string entry = kEntry, bool fresh = false);

  std::map<std::string, Value> load(const std::string& store) override;
  bool commit(const std::vector<std::pair<std::string, Store::Changes>>& changes) override;
  bool failedForSpace() const override { return full_; }
  std::string failureNotice() const override;

  // Where the entry was kept aside, unusable or before unreadable values left it ("" if not).
  const std::string& movedAsideTo() const { return movedAside_; }
  bool available() const { return available_; }

 private:
  bool write();
  bool keepAside(const std::string& text);
  void dropUnreadable(const std::string& text);

  std::string entry_;
  std::string movedAside_;
  Value doc_;
  bool available_ = true;
  bool failing_ = false;
  bool full_ = false;  // the last refused write was for want of space (the quota)
};

}  // namespace tr
