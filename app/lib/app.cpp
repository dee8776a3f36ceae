// The game command: parses the command line and routes to the window, the scripted runner or
// the asset checker.
#include "app/lib/app.hpp"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/lib/ad_backends.hpp"
#include "app/lib/assets_dir.hpp"
#include "app/lib/game.hpp"
#include "app/lib/headless_run.hpp"
#include "app/lib/overlap_check.hpp"
#include "app/lib/sdl_game.hpp"
#include "app/lib/start_marks.hpp"
#include "platform/json_read.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/svg_check.hpp"
#include "scenes/bind.hpp"
#include "shell/hints.hpp"

#ifndef TR_VERSION
#define TR_VERSION "0.0.0"
#endif

namespace tr {

namespace {

// Goes to stdout for --help, and to stderr below the message when the command line is wrong.
const char* kUsage =
    "Usage: twentyrooms [--windowed | --fullscreen] [--save-dir DIR]\n"
    "       twentyrooms --headless (--script FILE | --monkey N [--from FILE[:LINE]])\n"
    "                   [--save-dir DIR]\n"
    "                   [--screenshots DIR] [--seed N]\n"
    "       twentyrooms --check-assets\n"
    "\n"
    "Twenty Rooms, a room-escape puzzle game. Tap or click to look around, pick up\n"
    "items, and drag an item from the bar onto the place where it belongs.\n"
    "\n"
    "Options:\n"
    "  --windowed          play in a window (the default)\n"
    "  --fullscreen        play full screen (F11 or Alt+Enter switches while playing)\n"
    "  --save-dir DIR      keep progress in DIR instead of the per-user folder\n"
    "  --ads VALUE         adverts in the window: off (default), sim or sim:OUTCOME\n"
    "  --headless          run without a window, on a virtual clock\n"
    "  --script FILE       with --headless: play the script FILE and check its lines\n"
    "  --monkey N          with --headless: send N seeded random taps and drags\n"
    "  --from FILE[:LINE]  with --monkey: play FILE and send the N steps after LINE, or\n"
    "                      after every line that sets a new flag; then play FILE on\n"
    "                      to its end from where it was\n"
    "  --levels A-B        with --from: only in levels A to B\n"
    "  --screenshots DIR   with --headless: where relative screenshot files go\n"
    "  --seed N            with --headless: seed of the random source (default 1)\n"
    "  --check-assets      load and verify the asset library, then exit\n"
    "  --first-frame-exit  show one frame, print \"first frame\" and quit (start-up timing)\n"
    "  --version           print the version and exit\n"
    "  --help              print this text and exit\n"
    "\n"
    "Environment: TR_ASSET_DIR overrides where the assets are read from.\n";

// What parse found, before defaults. The optionals keep "not given" apart from a given value,
// which the combination checks in parse rely on; appMain fills in the defaults afterwards.
struct CommandLine {
  bool help = false, version = false;
  bool fullscreen = false, windowed = false;
  bool headless = false, checkAssets = false, firstFrameExit = false;
  std::optional<std::string> saveDir, script, screenshots, ads, from;
  std::optional<std::pair<int, int>> levels;
  std::optional<uint64_t> seed;
  std::optional<int> monkey;
};

// A whole non-negative decimal number, or nullopt.
std::optional<uint64_t> parseCount(const std::string& s) {
  // Nineteen digits is the longest length that cannot overflow: 9999999999999999999 is still below
  // 2^64, about 1.8e19, while some twenty-digit numbers are not. A sign or a space is refused by
  // the digit test below.
  if (s.empty() || s.size() > 19) return std::nullopt;
  uint64_t v = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + uint64_t(ch - '0');
  }
  return v;
}

// Returns "" on success, else what is wrong.
std::string parse(const std::vector<std::string>& args, CommandLine& cl) {
  // Two stages: the loop reads each option and stops at the first error, then the checks after it
  // compare options with each other. Keeping those out of the loop makes the order of options on
  // the command line irrelevant.
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    // "--seed=7" becomes arg "--seed" with inlineValue "7". Only the first '=' splits, so
    // "--save-dir=a=b" keeps "a=b" whole. "-h" is not split.
    if (arg.rfind("--", 0) == 0) {
      if (auto eq = arg.find('='); eq != std::string::npos) {
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    // Takes the text after '=' if there was one, else the next argument. It captures i by
    // reference and advances it, so the loop does not read the value again as an option. The next
    // argument is taken even if it starts with dashes, and an empty value, as in "--seed=", is an
    // error.
    auto value = [&](std::string& out) -> std::string {
      if (inlineValue) {
        out = *inlineValue;
      } else if (i + 1 < args.size()) {
        out = args[++i];
      } else {
        return arg + " needs a value";
      }
      if (out.empty()) return arg + " needs a value";
      return "";
    };
    // An inline value is refused, so "--headless=no" is an error and does not switch headless on.
    auto flag = [&](bool& out) -> std::string {
      if (inlineValue) return arg + " takes no value";
      out = true;
      return "";
    };
    std::string err, v;
    if (arg == "--help" || arg == "-h") {
      err = flag(cl.help);
    } else if (arg == "--version") {
      err = flag(cl.version);
    } else if (arg == "--fullscreen") {
      err = flag(cl.fullscreen);
    } else if (arg == "--windowed") {
      err = flag(cl.windowed);
    } else if (arg == "--headless") {
      err = flag(cl.headless);
    } else if (arg == "--check-assets") {
      err = flag(cl.checkAssets);
    } else if (arg == "--first-frame-exit") {
      err = flag(cl.firstFrameExit);
    } else if (arg == "--save-dir") {
      if ((err = value(v)).empty()) cl.saveDir = v;
    } else if (arg == "--ads") {
      if ((err = value(v)).empty()) {
        // The parsed choice is thrown away: this only reports a bad value early. The text itself
        // is kept and passed on to the window.
        AdChoice choice;
        std::string why;
        if (!parseAdsFlag(v, choice, why)) return why;
        cl.ads = v;
      }
    } else if (arg == "--script") {
      if ((err = value(v)).empty()) cl.script = v;
    } else if (arg == "--from") {
      if ((err = value(v)).empty()) cl.from = v;
    } else if (arg == "--levels") {
      if ((err = value(v)).empty()) {
        // "3-7" gives 3 and 7. Without a dash, substr takes the whole text and b copies a, so "5"
        // means level 5 alone. "3-7-9" fails because "7-9" is not a number.
        auto dash = v.find('-');
        auto a = parseCount(v.substr(0, dash));
        auto b = dash == std::string::npos ? a : parseCount(v.substr(dash + 1));
        // With b at most 20 and a no greater than b, both fit the int casts below.
        if (!a || !b || *a < 1 || *b > 20 || *a > *b)
          return "--levels needs A-B with 1 <= A <= B <= 20, not '" + shownCut(v) + "'";
        cl.levels = std::pair{int(*a), int(*b)};
      }
    } else if (arg == "--screenshots") {
      if ((err = value(v)).empty()) cl.screenshots = v;
    } else if (arg == "--seed") {
      if ((err = value(v)).empty()) {
        auto n = parseCount(v);
        if (!n) return "--seed needs a whole number, not '" + shownCut(v) + "'";
        cl.seed = *n;
      }
    } else if (arg == "--monkey") {
      if ((err = value(v)).empty()) {
        auto n = parseCount(v);
        // The range is checked on the 64-bit value, before the cast to int could cut it.
        if (!n || *n == 0 || *n > 100000000)
          return "--monkey needs a number of steps from 1 to 100000000, not '" + shownCut(v) + "'";
        cl.monkey = int(*n);
      }
    } else {
      // Quotes args[i] and not arg, so the message shows the option as typed, with any "=value".
      return "unknown option '" + shownCut(args[i]) + "'";
    }
    if (!err.empty()) return err;
  }
  // Help and version skip the combination checks, but errors from the loop have already returned:
  // "--help --seed x" is still refused.
  if (cl.help || cl.version) return "";
  if (cl.fullscreen && cl.windowed) return "--fullscreen and --windowed cannot be used together";
  if (cl.checkAssets && (cl.headless || cl.fullscreen || cl.windowed || cl.ads))
    return "--check-assets runs on its own";
  if (cl.headless) {
    if (cl.fullscreen || cl.windowed) return "--headless has no window to show";
    if (cl.firstFrameExit) return "--first-frame-exit needs the window";
    if (cl.ads) return "--ads needs the window (a script chooses its adverts itself)";
    if (cl.script && cl.monkey) return "--script and --monkey cannot be used together";
    if (!cl.script && !cl.monkey) return "--headless needs --script FILE or --monkey N";
    if (cl.from && !cl.monkey) return "--from needs --monkey N";
    if (cl.levels && !cl.from) return "--levels needs --from FILE";
  } else {
    // The bool conversions ask whether the option was given, not what it holds, so "--seed 0"
    // without --headless is reported too. The first one set, in this order, is named.
    for (auto [set, name] :
         {std::pair{bool(cl.script), "--script"}, std::pair{bool(cl.monkey), "--monkey"},
          std::pair{bool(cl.from), "--from"}, std::pair{bool(cl.levels), "--levels"},
          std::pair{bool(cl.screenshots), "--screenshots"}, std::pair{bool(cl.seed), "--seed"}}) {
      if (set) return std::string(name) + " needs --headless";
    }
  }
  return "";
}

int checkAssets(const std::filesystem::path& dir) {
  // Declared before the platform, which is handed its address, so that it is destroyed after the
  // platform.
  VirtualClock clock;
  PlatformParts parts;
  parts.clock = &clock;
  Platform platform(std::move(parts));
  // Problems from every check go into one list, so a single run reports them all. Loading comes
  // first because the later steps work on the library it fills, and the classes are bound before
  // check() looks at it.
  std::vector<std::string> problems = platform.library.loadDirectory(dir);
  bindGameClasses(platform.library);
  for (auto& p : platform.library.check()) problems.push_back(p);
  for (auto& p : sceneTableProblems(platform.library)) problems.push_back(p);
  for (auto& p : unreadablePictures(platform.library)) problems.push_back(p);
  for (auto& o : findControlOverlaps(platform.library)) problems.push_back(o.message);
  for (auto& p : checkLevelSteps(dir)) problems.push_back(p);
  for (auto& p : problems) std::cout << p << "\n";
  if (!problems.empty()) {
    std::cout << "twentyrooms: " << problems.size() << " asset problem"
              << (problems.size() == 1 ? "" : "s") << " in " << dir.string() << "\n";
    return 1;
  }
  std::cout << "twentyrooms: assets ok (" << platform.library.clips().size() << " clips in "
            << dir.string() << ")\n";
  return 0;
}

}  // namespace

int appMain(int argc, char** argv) {
  // Comes before parsing and the asset search, so the mark precedes that work.
  startMark("main");
  // Skips the program name, if there is one; with argc 0 the range is empty.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  CommandLine cl;
  // A bad command line exits with 2, which keeps it apart from the 1 that checkAssets returns for
  // asset problems.
  if (std::string err = parse(args, cl); !err.empty()) {
    std::cerr << "twentyrooms: " << err << "\n\n" << kUsage;
    return 2;
  }
  if (cl.help) {
    std::cout << kUsage;
    return 0;
  }
  if (cl.version) {
    std::cout << "twentyrooms " << TR_VERSION << "\n";
    return 0;
  }
  // Looked up once, so the checker, the runner and the window read the same folder.
  std::filesystem::path assetDir = findAssetDir();
  if (cl.checkAssets) return checkAssets(assetDir);
  if (cl.headless) {
    RunOptions run;
    // An empty script and a monkey count of 0 mean "not given" to runHeadless; parse has made sure
    // that exactly one of the two is set.
    run.script = cl.script.value_or("");
    run.monkey = cl.monkey.value_or(0);
    run.from = cl.from.value_or("");
    // Without --levels the defaults in RunOptions stay, levels 1 to 20.
    if (cl.levels) std::tie(run.firstLevel, run.lastLevel) = *cl.levels;
    run.saveDir = cl.saveDir.value_or("");
    run.screenshotsDir = cl.screenshots.value_or("");
    run.assetDir = assetDir.string();
    run.seed = cl.seed.value_or(1);
    return runHeadless(run);
  }
  WindowOptions win;
  win.fullscreen = cl.fullscreen;
  win.saveDir = cl.saveDir.value_or("");
  win.assetDir = assetDir;
  win.exitAfterFirstFrame = cl.firstFrameExit;
  // Empty when --ads was not given; otherwise text that parseAdsFlag has already accepted.
  win.ads = cl.ads.value_or("");
  return runWindowed(win);
}

}  // namespace tr
