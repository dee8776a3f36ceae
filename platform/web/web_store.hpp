// The stores in the browser: every named store in one localStorage entry, a JSON document
// {"version":1,"stores":{NAME:{KEY:VALUE}}}. One setItem per commit replaces the entry whole,
// so a reload or a closed tab finds either the last commit or the one before, never half.
//
// An entry that cannot be used (not JSON, another layout) is never fatal: one line says what
// is wrong, the text is kept aside under "<entry>.damaged-<time>" and the game starts fresh.
// A single value of a kind the stores do not keep is skipped with a message.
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

  // Where an unusable entry was kept ("" when there was none).
  const std::string& movedAsideTo() const { return movedAside_; }
  bool available() const { return available_; }

 private:
  bool write();

  std::string entry_;
  std::string movedAside_;
  Value doc_;
  bool available_ = true;
  bool failing_ = false;
};

}  // namespace tr
