#include "platform/web/web_store.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <iostream>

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
    return 0;
  }
});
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
  Value parsed = Value::parse(text, nullptr, false);
  if (parsed.is_discarded())
    wrong = "not JSON";
  else if (!parsed.is_object() || !parsed.contains("stores") || !parsed["stores"].is_object())
    wrong = "no \"stores\" object";
  else if (!parsed.contains("version") || parsed["version"] != 1)
    wrong = "an unknown version";
  if (wrong.empty()) {
    for (auto& [name, store] : parsed["stores"].items())
      if (!store.is_object()) wrong = "store \"" + name + "\" is not an object";
  }
  if (wrong.empty()) {
    doc_ = std::move(parsed);
    return;
  }
  movedAside_ = entry_ + ".damaged-" + stamp();
  bool kept = tr_js_storage_set(movedAside_.c_str(), text.c_str());
  std::string message = "the saved game in this browser is unusable (" + wrong + "); " +
                        (kept ? "it is kept as " + movedAside_ : "it could not be kept") +
                        " and the game starts fresh";
  std::cerr << "twentyrooms: " << message << "\n";
  tr_js_notice(message.c_str());
  if (!kept) movedAside_.clear();
  // The fresh save replaces it at the first commit; write it now so a reload does not report
  // the same damage again.
  write();
}

std::map<std::string, Value> WebStoreBackend::load(const std::string& store) {
  std::map<std::string, Value> out;
  auto& stores = doc_["stores"];
  if (!stores.contains(store)) return out;
  for (auto& [key, v] : stores[store].items()) {
    if (isStorable(v)) {
      out[key] = v;
    } else {
      std::cerr << "twentyrooms: saved game: store \"" << store << "\": key \"" << key
                << "\" holds " << v.dump() << ", which is not a stored kind; it is skipped\n";
    }
  }
  return out;
}

bool WebStoreBackend::write() {
  if (!available_) return true;  // said once at start; the game plays on without saves
  if (tr_js_storage_set(entry_.c_str(), doc_.dump().c_str())) {
    if (failing_) std::cerr << "twentyrooms: saving works again\n";
    failing_ = false;
    return true;
  }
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
