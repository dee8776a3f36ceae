#include "platform/sdl/rsvg_loader.hpp"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace tr {

namespace {

std::atomic<bool> asked{false};  // whether anything has asked for the library yet

struct Loaded {
  RsvgApi api{};
  bool ok = false;
  std::string why;
};

const Loaded& loaded() {
  static Loaded l;
  static std::once_flag once;
  std::call_once(once, [] {
    asked = true;
    void* lib = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      const char* e = dlerror();
      l.why = std::string("cannot load librsvg (") + (e ? e : "unknown error") + ")";
      return;
    }
    // Looked up through the library: GObject and GLib come in as its dependencies.
    bool all = true;
    auto bind = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      if (!fn && all) {
        all = false;
        l.why = std::string("librsvg has no ") + name;
      }
    };
    bind(l.api.newFromFile, "rsvg_handle_new_from_file");
    bind(l.api.intrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions");
    bind(l.api.intrinsicSizeInPixels, "rsvg_handle_get_intrinsic_size_in_pixels");
    bind(l.api.renderDocument, "rsvg_handle_render_document");
    bind(l.api.unref, "g_object_unref");
    bind(l.api.freeError, "g_error_free");
    // Optional: without it cached fonts just stay.
    l.api.forgetFonts =
        reinterpret_cast<void (*)(void*)>(dlsym(lib, "pango_cairo_font_map_set_default"));
    l.ok = all;  // the library stays loaded for the life of the process
  });
  return l;
}

}  // namespace

void FontCacheTrim::afterRaster() {
  // A fresh font map costs a font lookup on the next text drawn; a few dozen pictures
  // cache about a MiB of fonts.
  constexpr int kEvery = 32;
  if (++count_ >= kEvery) now();
}

void FontCacheTrim::now() {
  if (count_ == 0) return;  // nothing drawn since
  count_ = 0;
  // Our own drawing sets words without the library's fonts: unless a picture of another
  // kind brought the library in, there is nothing to let go of (and no reason to load it).
  if (!asked) return;
  const RsvgApi* svg = rsvgApi();
  if (svg && svg->forgetFonts) svg->forgetFonts(nullptr);  // a new one comes on demand
}

const RsvgApi* rsvgApi(std::string* why) {
  const Loaded& l = loaded();
  if (!l.ok && why) *why = l.why;
  return l.ok ? &l.api : nullptr;
}

}  // namespace tr
