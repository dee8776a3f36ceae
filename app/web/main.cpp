// The game in a browser page: the platform on the web backend, one tick per animation frame.
// The page (app/web/tr.js) feeds pointer and lifecycle events in through the tr_* exports,
// and with ?script=FILE hands the runner a script instead of starting the game.
#include <emscripten.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <set>

#include "app/lib/ad_backends.hpp"
#include "app/lib/game.hpp"
#include "app/lib/open_levels.hpp"
#include "app/lib/runner.hpp"
#include "platform/headless/headless_sound.hpp"
#include "platform/sdl/synth.hpp"
#include "platform/web/web_canvas.hpp"
#include "platform/web/web_links.hpp"
#include "platform/web/web_sound.hpp"
#include "platform/web/web_store.hpp"

// clang-format off
EM_JS(int, tr_js_canvas_width, (), { return TR.canvasWidth(); });
EM_JS(int, tr_js_canvas_height, (), { return TR.canvasHeight(); });
EM_JS(void, tr_js_cursor, (int hand), { TR.cursor(!!hand); });
EM_JS(char*, tr_js_param, (const char* name), {
  const v = TR.param(UTF8ToString(name));
  if (v === null) return 0;
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});
EM_JS(void, tr_js_frame_time, (double ms), { TR.frameTime(ms); });
EM_JS(void, tr_js_script_done, (int ok, const char* message),
      { TR.scriptDone(!!ok, UTF8ToString(message)); });
// clang-format on

namespace tr {
namespace {

constexpr const char* kAssetRoot = "/assets";

std::string param(const char* name) {
  char* p = tr_js_param(name);
  if (!p) return "";
  std::string v = p;
  std::free(p);
  return v;
}

// The advert service the page address asks for (?ads=off|sim|sim:OUTCOME), as --ads does.
AdChoice adsFromPage() {
  AdChoice ads;
  std::string value = param("ads"), error;
  if (!value.empty() && !parseAdsFlag(value, ads, error))
    std::cerr << "twentyrooms: ?ads=: " << error << "\n";
  return ads;
}

struct WebGame {
  RealClock clock;
  WebCanvas canvas;
  std::unique_ptr<Platform> platform;
  bool hand = false;
};

WebGame* g_game = nullptr;

void printLibraryProblems(const std::vector<std::string>& problems) {
  size_t shown = std::min<size_t>(problems.size(), 5);
  for (size_t i = 0; i < shown; ++i) std::cerr << "twentyrooms: " << problems[i] << "\n";
  if (!problems.empty())
    std::cerr << "twentyrooms: " << problems.size()
              << " asset problem(s); what is broken is not drawn\n";
}

void frame() {
  WebGame& g = *g_game;
  Platform& pf = *g.platform;
  double start = emscripten_get_now();
  pf.tick();
  bool hand = pf.stage->handCursorShown();
  if (hand != g.hand) tr_js_cursor(hand);
  g.hand = hand;
  // The page repaints only when the frame differs from the one shown.
  g.canvas.draw(*pf.stage, tr_js_canvas_width(), tr_js_canvas_height());
  tr_js_frame_time(emscripten_get_now() - start);
}

void startWebGame() {
  g_game = new WebGame();
  WebGame& g = *g_game;
  PlatformParts parts;
  parts.clock = &g.clock;
  parts.storeBackend = std::make_unique<WebStoreBackend>();
  parts.sound = std::make_unique<WebSound>();
  parts.links = std::make_unique<WebLinks>(kAssetRoot);
  installAdBackends(parts, adsFromPage());
  parts.seed = uint64_t(emscripten_get_now() * 1000.0) ^ 0x9e3779b97f4a7c15ull;
  g.platform = std::make_unique<Platform>(std::move(parts));
  printLibraryProblems(g.platform->library.loadDirectory(kAssetRoot));
  bindGameClasses(g.platform->library);
  tr::startGame(*g.platform);
  emscripten_set_main_loop(frame, 0, false);
}

}  // namespace
}  // namespace tr

extern "C" {

// action 0 down, 1 move, 2 up; x, y in canvas pixels.
EMSCRIPTEN_KEEPALIVE void tr_pointer(int action, double x, double y) {
  if (!tr::g_game) return;
  auto a = action == 0   ? tr::PointerAction::Down
           : action == 1 ? tr::PointerAction::Move
                         : tr::PointerAction::Up;
  tr::g_game->platform->queuePointer(a, tr::g_game->canvas.letterbox().toStage(x, y));
}

// 0: the page is hidden or going away (commit at once); 1: shown again.
EMSCRIPTEN_KEEPALIVE void tr_lifecycle(int shown) {
  if (!tr::g_game) return;
  tr::Platform& pf = *tr::g_game->platform;
  if (shown) {
    // Coming back to the page is the player's doing: without this a tab hidden for longer
    // than the idle threshold would send the idle notice right after the music came back.
    pf.lifecycle.noteInput(pf.clock.nowMs());
    pf.lifecycle.activate();
  } else {
    pf.lifecycle.deactivate();
    pf.flushStores();
  }
}

// What the browser tests ask of the running game, as JSON: the screen, the view, both
// stores as the game holds them and, for a PATH (runner syntax), how many visible objects it
// names and the canvas pixel where a tap reaches it ("at": null when none does).
EMSCRIPTEN_KEEPALIVE const char* tr_probe(const char* path) {
  using namespace tr;
  static std::string out;
  Value j = Value::object();
  if (!g_game) return "{}";
  Platform& pf = *g_game->platform;
  j["screen"] = probe().screen ? probe().screen() : "";
  auto scene = probe().scene ? probe().scene() : nullptr;
  j["view"] = scene ? scene->currentLabel() : "";
  for (const char* name : {"level", "escape"}) {
    Value s = Value::object();
    for (auto& [k, v] : pf.stores.open(name)->all()) s[k] = v;
    j["stores"][name] = s;
  }
  j["at"] = nullptr;
  j["found"] = 0;
  if (path && *path) {
    PathLookup found = findPath(*pf.stage, path);
    j["found"] = found.found.size();
    if (found.found.size() == 1) {
      if (auto p = tapPoint(*pf.stage, found.found[0])) {
        const WebLetterbox& b = g_game->canvas.letterbox();
        j["at"] = {b.x + p->x * b.scale, b.y + p->y * b.scale};
      }
    }
  }
  out = j.dump();
  return out.c_str();
}

// Plays a runner script in the page on the web backend (its own save entry, cleared first,
// then holding the levels of its "# open: N") and reports "script ok: N lines" or the failing line.
EMSCRIPTEN_KEEPALIVE void tr_run_script(const char* text, const char* label, int seed) {
  using namespace tr;
  std::string script = text, file = label;
  AdChoice ads = adsFromPage();
  std::string why;
  int open = 0;
  if (!adChoiceForScript(script, ads, why) || (open = openLevelsForScript(script, why)) < 0) {
    std::string msg = file + ": " + why;
    std::cerr << msg << "\n";
    tr_js_script_done(0, msg.c_str());
    return;
  }
  GameSetup setup;
  setup.assetDir = kAssetRoot;
  setup.bindClasses = bindGameClasses;
  setup.start = tr::startGame;
  setup.seed = seed > 0 ? uint64_t(seed) : 1;
  auto builds = std::make_shared<int>(0);
  setup.storeBackend = withLevelsOpen(
      [builds]() -> std::unique_ptr<StoreBackend> {
        return std::make_unique<WebStoreBackend>("twentyrooms.script-save", (*builds)++ == 0);
      },
      open);
  setup.configureParts = [ads](PlatformParts& parts) {
    installAdBackends(parts, ads);
    if (auto* hs = dynamic_cast<HeadlessSound*>(parts.sound.get())) {
      const auto& names = synth::soundNames();
      hs->setKnown(std::set<std::string>(names.begin(), names.end()));
    }
    parts.links = std::make_unique<RecordingLinks>();
  };
  Runner runner(makeGameFactory(setup));
  RunResult r = runner.run(script, file);
  if (HeadlessGame* game = runner.game()) {
    WebCanvas canvas;
    canvas.draw(*game->platform->stage, tr_js_canvas_width(), tr_js_canvas_height());
  }
  if (r.ok)
    std::cout << r.message << "\n";
  else
    std::cerr << r.message << "\nscript failed: " << r.lines << " of " << r.total
              << " lines held\n";
  tr_js_script_done(r.ok, r.message.c_str());
}

}  // extern "C"

int main() {
  if (!tr::param("script").empty()) return 0;  // the page fetches it and calls tr_run_script
  tr::startWebGame();
  return 0;
}
