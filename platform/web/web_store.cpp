#include "platform/web/web_store.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <vector>

#include "platform/json_read.hpp"

// localStorage can be missing or refuse (private mode, storage turned off, quota): each call
// says so by its result instead of throwing into the game.
// clang-format off
EM_JS(char*, tr_js_storage_get, (const char* key), {
  let v = null;
  try {
    v = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return 1;
  }
  if (v === null) return 0;
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});
EM_JS(int, tr_js_storage_set, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    TR.storageError = String(e);
    // The quota, by the names and codes browsers give it.
    TR.storageFull = e && (e.name === "QuotaExceededError" ||
                           e.name === "NS_ERROR_DOM_QUOTA_REACHED" || e.code === 22 ||
                           e.code === 1014);
    return 0;
  }
});
EM_JS(int, tr_js_storage_full, (), { return TR.storageFull ? 1 : 0; });
EM_JS(char*, tr_js_storage_error, (), {
  const v = TR.storageError || "refused";
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});
EM_JS(double, tr_js_now_epoch, (), { return Date.now(); });
EM_JS(void, tr_js_notice, (const char* text), { TR.notice(UTF8ToString(text)); });
// clang-format on

namespace tr {

namespace {

std::string stamp() {
  // Local time like the native save's "damaged-YYYYmmdd-HHMMSS".
  time_t t = time_t(tr_js_now_epoch() / 1000);
  char buf[32];
  struct tm tmv;
  localtime_r(&t, &tmv);
  strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tmv);
  return buf;
}

Value emptyDoc() {
  return Value{{"version", 1}, {"stores", Value::object()}};
}

// Store names and keys in messages: quoted, escaped and cut.
std::string quoted(const std::string& s) {
  return Value(shownCut(s)).dump(-1, ' ', false, Value::error_handler_t::replace);
}

// The whole entry: a value nested a little past what the stores keep is still read, so that
// only that value is dropped; anything deeper cannot come from the game.
constexpr size_t kMaxEntryBytes = 16 * 1024 * 1024;
constexpr int kMaxEntryDepth = 64;

// A value the stores read back as the native save does: a kept kind, at most 1 MB.
bool readable(const Value& v) {
  return isStorable(v) &&
         v.dump(-1, ' ', false, Value::error_handler_t::replace).size() <= kMaxStoreValueBytes;
}

}  // namespace

WebStoreBackend::WebStoreBackend(std::string entry, bool fresh) : entry_(std::move(entry)) {
  doc_ = emptyDoc();
  char* raw = tr_js_storage_get(entry_.c_str());
  if (raw == reinterpret_cast<char*>(1)) {
    available_ = false;
    std::cerr << "twentyrooms: this browser keeps no saves (storage is turned off); progress is "
                 "kept only while the page is open\n";
    return;
  }
  if (!raw || fresh) {
    std::free(raw);
    return;
  }
  std::string text = raw;
  std::free(raw);
  std::string wrong;
  JsonLimits limits;
  limits.maxBytes = kMaxEntryBytes;
  limits.maxDepth = kMaxEntryDepth;
  std::optional<Value> read = readJson(text, limits, wrong);
  Value parsed = read ? std::move(*read) : Value();
  if (!read)
    wrong = wrong.rfind("not valid JSON", 0) == 0 ? "not JSON" : wrong;  // else size or depth
  else if (!parsed.is_object() || !parsed.contains("stores") || !parsed["stores"].is_object())
    wrong = "no \"stores\" object";
  else if (!parsed.contains("version") || parsed["version"] != 1)
    wrong = "an unknown version";
  if (wrong.empty()) {
    for (auto& [name, store] : parsed["stores"].items())
      if (!store.is_object()) wrong = "store " + quoted(name) + " is not an object";
  }
  if (wrong.empty()) {
    doc_ = std::move(parsed);
    dropUnreadable(text);
    return;
  }
  bool kept = keepAside(text);
  std::string message = "the saved game in this browser is unusable (" + wrong + "); " +
                        (kept ? "it is kept as " + movedAside_ : "it could not be kept") +
                        " and the game starts fresh";
  std::cerr << "twentyrooms: " << message << "\n";
  tr_js_notice(message.c_str());
  // The fresh save replaces it at the first commit; write it now so a reload does not report
  // the same damage again.
  write();
}

bool WebStoreBackend::keepAside(const std::string& text) {
  std::string name = entry_ + ".damaged-" + stamp();
  if (!tr_js_storage_set(name.c_str(), text.c_str())) return false;
  movedAside_ = name;
  return true;
}

void WebStoreBackend::dropUnreadable(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> bad;  // store, key
  for (auto& [name, store] : doc_["stores"].items())
    for (auto& [key, v] : store.items())
      if (!readable(v)) bad.emplace_back(name, key);
  if (bad.empty()) return;
  // The entry as it was is kept first; without room for the copy the values stay (and are
  // skipped by load) rather than being lost.
  bool kept = keepAside(text);
  for (auto& [name, key] : bad) {
    std::cerr << "twentyrooms: saved game: store " << quoted(name) << ", key " << quoted(key)
              << " holds no value the game keeps (another kind, nested more than " << kMaxStoreDepth
              << " deep or over 1 MB); " << (kept ? "dropped it" : "skipped it") << "\n";
    if (kept) doc_["stores"][name].erase(key);
  }
  if (kept) {
    std::cerr << "twentyrooms: saved game: kept it as it was in " << movedAside_ << "\n";
    write();
  }
}

std::map<std::string, Value> WebStoreBackend::load(const std::string& store) {
  std::map<std::string, Value> out;
  auto& stores = doc_["stores"];
  if (!stores.contains(store)) return out;
  for (auto& [key, v] : stores[store].items())
    if (readable(v)) out[key] = v;  // the others were said at start
  return out;
}

std::string WebStoreBackend::failureNotice() const {
  if (!available_) return "Progress can't be saved: storage is off";
  return full_ ? "Progress can't be saved: storage is full" : kCannotSaveNotice;
}

bool WebStoreBackend::write() {
  // Said once at start; the game plays on, and the player sees that nothing is kept.
  if (!available_) return false;
  std::string text = doc_.dump(-1, ' ', false, Value::error_handler_t::replace);
  if (tr_js_storage_set(entry_.c_str(), text.c_str())) {
    if (failing_) std::cerr << "twentyrooms: saving works again\n";
    failing_ = false;
    full_ = false;
    return true;
  }
  full_ = tr_js_storage_full() != 0;
  // Said once per spell of failures; the store system keeps the changes and tries again.
  if (!failing_) {
    char* why = tr_js_storage_error();
    std::cerr << "twentyrooms: could not save in this browser (" << why
              << "); the game keeps trying\n";
    std::free(why);
  }
  failing_ = true;
  return false;
}

bool WebStoreBackend::commit(const std::vector<std::pair<std::string, Store::Changes>>& changes) {
  Value before = doc_;
  auto& stores = doc_["stores"];
  for (auto& [name, ch] : changes) {
    Value& s = stores[name];
    if (ch.cleared || !s.is_object()) s = Value::object();
    for (auto& [key, v] : ch.writes) {
      if (v)
        s[key] = *v;
      else
        s.erase(key);
    }
  }
  if (write()) return true;
  // The store system keeps what failed and sends it again; the document must not have it yet.
  doc_ = std::move(before);
  return false;
}

}  // namespace tr
