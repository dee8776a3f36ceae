/*
 * Keeps named key-value stores in memory and passes their edits to a backend in batches. A Store
 * applies an edit to its map at once and notes the key; StoreSystem::commit() drains those notes
 * through takeChanges() into one batch. A batch the backend refuses is held, and later edits are
 * folded into it, so a retry carries the newest value of each key.
 */
#include "platform/store.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/json_read.hpp"

namespace tr {

namespace {
bool storableAt(const Value& v, int depth) {
  // NaN and infinities have no JSON text; they would come back as null.
  if (v.is_number_float()) return std::isfinite(v.get<double>());
  if (v.is_number() || v.is_boolean() || v.is_string()) return true;
  // The outermost array is at depth 0, so sixteen nested arrays pass and a seventeenth is refused,
  // even an empty one.
  if (v.is_array()) {
    // The depth bound keeps a hostile save from running this (and the writer) off the stack.
    if (depth >= kMaxStoreDepth) return false;
    for (auto& e : v)
      if (!storableAt(e, depth + 1)) return false;
    return true;
  }
  return false;
}
}  // namespace

bool isStorable(const Value& v) {
  return storableAt(v, 0);
}

std::string StoreBackend::failureNotice() const {
  return failedForSpace() ? kDiskFullNotice : kCannotSaveNotice;
}

std::optional<Value> Store::get(const std::string& key) const {
  auto it = data_.find(key);
  if (it == data_.end()) return std::nullopt;
  return it->second;
}

void Store::set(const std::string& key, const Value& value) {
  if (!isStorable(value)) {
    std::cerr << "twentyrooms: store '" << name_ << "': key '" << shownCut(key)
              << "': only numbers, booleans, texts and arrays (nested at most " << kMaxStoreDepth
              << " deep) are kept\n";
    return;
  }
  data_[key] = value;
  changed_.insert(key);
}

void Store::remove(const std::string& key) {
  // Removing a key that is not there records nothing, so the store stays clean.
  if (data_.erase(key)) changed_.insert(key);
}

void Store::clear() {
  data_.clear();
  // Keys noted before the clear are covered by cleared_; only edits made after it need noting.
  changed_.clear();
  cleared_ = true;
}

std::vector<std::string> Store::keys() const {
  std::vector<std::string> k;
  for (auto& [key, v] : data_) k.push_back(key);
  return k;
}

Store::Changes Store::takeChanges() {
  Changes c;
  c.cleared = cleared_;
  for (auto& k : changed_) {
    // The value is looked up now, not when it was set: setting 1 and then 2 yields one write of 2,
    // and a set followed by a remove yields nullopt.
    auto it = data_.find(k);
    if (it == data_.end())
      c.writes[k] = std::nullopt;
    else
      c.writes[k] = it->second;
  }
  changed_.clear();
  cleared_ = false;
  return c;
}

std::map<std::string, Value> MemoryStoreBackend::load(const std::string& store) {
  return data_[store];
}

bool MemoryStoreBackend::commit(
    const std::vector<std::pair<std::string, Store::Changes>>& changes) {
  ++commits;
  for (auto& [store, ch] : changes) {
    auto& d = data_[store];
    // The wipe has to come first, since the writes hold what was set after the clear.
    if (ch.cleared) d.clear();
    for (auto& [k, v] : ch.writes) {
      if (v)
        d[k] = *v;
      else
        d.erase(k);
    }
  }
  return true;
}

std::shared_ptr<Store> StoreSystem::open(const std::string& name) {
  auto it = stores_.find(name);
  if (it != stores_.end()) return it->second;
  auto s = std::make_shared<Store>(name);
  // loadFrom() bypasses changed_, so a store just opened is not dirty.
  s->loadFrom(backend_->load(name));
  stores_[name] = s;
  return s;
}

void StoreSystem::commit() {
  std::vector<std::pair<std::string, Store::Changes>> all = std::move(unsaved_);
  unsaved_.clear();
  for (auto& [name, s] : stores_) {
    if (!s->dirty()) continue;
    Store::Changes later = s->takeChanges();
    // Fold into what a failed commit left, so retries stay one entry per store.
    // A plain reference: the web build's compiler cannot capture a structured binding.
    const std::string& storeName = name;
    auto it = std::find_if(all.begin(), all.end(), [&](auto& e) { return e.first == storeName; });
    if (it == all.end()) {
      all.emplace_back(name, std::move(later));
    } else if (later.cleared) {
      // A later clear makes the older pending writes void, so the whole entry is replaced.
      it->second = std::move(later);
    } else {
      // The older entry's cleared flag must survive: cleared with a=1, then a=2 and b=3, becomes
      // cleared with a=2 and b=3.
      for (auto& [k, v] : later.writes) it->second.writes[k] = std::move(v);
    }
  }
  if (all.empty()) return;
  std::string notice;
  if (!backend_->commit(all)) {
    if (!failing_) std::cerr << "twentyrooms: could not save the game state; will try again\n";
    failing_ = true;
    unsaved_ = std::move(all);
    notice = backend_->failureNotice();
  } else {
    failing_ = false;
  }
  if (notice != notice_) {
    notice_ = notice;
    if (onSaveNotice) onSaveNotice(notice_);
  }
}

}  // namespace tr
