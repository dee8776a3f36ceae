// The scripted runner: builds the app, runs script lines through the real pointer path on a
// virtual clock, and says which line did not hold and what it found instead.
#include "app/lib/runner.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/game.hpp"
#include "platform/headless/sim_ads.hpp"
#include "platform/probe.hpp"
#include "platform/render.hpp"

namespace tr {

namespace {

// Counts virtual time from the start of the settle. Reaching it is no failure: settle() simply
// returns, and the lines that follow judge whatever state they find, so a clip that loops for good
// cannot hang a run.
constexpr double kSettleLimitMs = 10000;  // an input line settles for at most this long
// A timer due in 400 ms is waited for. One due in 3000 ms is not, so a script that depends on it
// needs a wait line of its own.
constexpr double kTimerHorizonMs = 1000;  // timers due sooner than this keep the settle going
constexpr double kDefaultIdleMs = 40000;

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

// Hooks are tested before they are called, so one the game did not set fails the line with the
// hook's name instead of being called empty.
std::string notAvailable(const std::string& what, const std::string& hook) {
  return what + " is not available yet (probe()." + hook + " is not set)";
}

// Keeps failure messages short: eight items are printed in full, while eleven give the first eight
// and then ", ... (11 in all)".
std::string listOf(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i == 8) return out + ", ... (" + std::to_string(items.size()) + " in all)";
    out += (i ? ", " : "") + items[i];
  }
  return out;
}

// Forwards to a memory backend that outlives the app it is given to.
class KeptMemoryBackend : public StoreBackend {
 public:
  // Each app owns its own forwarder, but all of them share data_, so destroying an app drops one
  // reference and leaves the saved stores alive.
  explicit KeptMemoryBackend(std::shared_ptr<MemoryStoreBackend> data) : data_(std::move(data)) {}
  std::map<std::string, Value> load(const std::string& store) override {
    return data_->load(store);
  }
  bool commit(const std::vector<std::pair<std::string, Store::Changes>>& changes) override {
    return data_->commit(changes);
  }

 private:
  std::shared_ptr<MemoryStoreBackend> data_;
};

}  // namespace

// ---- Games ------------------------------------------------------------------------------

HeadlessSound* HeadlessGame::sound() const {
  // Null has two causes, no platform or a platform with another sound class, so callers must test
  // the result: markInput() then marks 0 and the sound expectations fail with a message.
  return platform ? dynamic_cast<HeadlessSound*>(&platform->sound()) : nullptr;
}

RecordingLinks* HeadlessGame::links() const {
  return platform ? dynamic_cast<RecordingLinks*>(&platform->links()) : nullptr;
}

// The setup is captured by value, so the factory can be called again for each restart, long after
// the caller's GameSetup is gone.
GameFactory makeGameFactory(GameSetup setup) {
  return [setup](std::string& error) -> std::unique_ptr<HeadlessGame> {
    auto game = std::make_unique<HeadlessGame>();
    // Made first because the parts and the headless sound refer to this clock without owning it.
    // HeadlessGame declares it before the platform, so it is also destroyed after it.
    game->clock = std::make_unique<VirtualClock>();
    PlatformParts parts;
    parts.clock = game->clock.get();
    // Called once per build. Without a factory each build gets an empty memory store, so nothing
    // saved before a restart is found after it.
    parts.storeBackend =
        setup.storeBackend ? setup.storeBackend() : std::make_unique<MemoryStoreBackend>();
    parts.sound = std::make_unique<HeadlessSound>(*game->clock);
    parts.links = std::make_unique<RecordingLinks>();
    parts.seed = setup.seed;
    // Runs after the defaults are in place and before they are moved into the Platform, so it can
    // replace any of them. Swapping the sound or links makes sound() or links() return null.
    if (setup.configureParts) setup.configureParts(parts);
    game->platform = std::make_unique<Platform>(std::move(parts));
    auto problems = game->platform->library.loadDirectory(setup.assetDir);
    // A single library problem stops the build, so scripts do not run against a partly loaded set
    // of clips.
    if (!problems.empty()) {
      error = "the clip library in " + setup.assetDir + " has " + std::to_string(problems.size()) +
              " problem" + (problems.size() == 1 ? "" : "s") + ": " + listOf(problems);
      return nullptr;
    }
    // Binding comes before the start so that the clips put on stage there can already get their
    // behaviour classes.
    if (setup.bindClasses) setup.bindClasses(game->platform->library);
    game->root = setup.start ? setup.start(*game->platform) : startGame(*game->platform);
    if (!game->root) {
      error = "no root clip was put on stage";
      return nullptr;
    }
    return game;
  };
}

std::function<std::unique_ptr<StoreBackend>()> keptMemoryStore() {
  // Made once, outside the lambda: every backend from the returned factory shares it, while a
  // second call of keptMemoryStore() starts a separate set of data.
  auto data = std::make_shared<MemoryStoreBackend>();
  return [data] { return std::make_unique<KeptMemoryBackend>(data); };
}

// For key "level", the text "# level: 3", a blank line, "# seed: 7", "tap door", "# level: 4"
// gives just (1, "3"): the tap line ends the header, so the later comment is not looked at.
std::vector<std::pair<int, std::string>> scriptHeader(const std::string& text,
                                                      const std::string& key) {
  std::vector<std::pair<int, std::string>> out;
  const std::string tag = key + ":";
  size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Moved on before any of the skips below, so a continue cannot loop on the same line. After a
    // last line without a newline it passes the end of the text and stops the loop.
    start = end + 1;
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;  // blank lines may separate the header
    if (line[first] != '#') break;             // the header ends at the first real line
    std::string body = line.substr(first + 1);
    size_t at = body.find_first_not_of(" \t");
    // The key must be the first word of the comment, in the same case, with the colon right behind
    // it: "# levels: 3" does not match "level".
    if (at == std::string::npos || body.compare(at, tag.size(), tag) != 0) continue;
    std::string value = body.substr(at + tag.size());
    // A value of blanks alone is still reported, as an empty string: this erase clears it, and in
    // the next one npos + 1 wraps to 0, which erases nothing more.
    value.erase(0, value.find_first_not_of(" \t"));
    value.erase(value.find_last_not_of(" \t\r") + 1);
    out.emplace_back(number, value);
  }
  return out;
}

bool scriptFileOk(const std::string& path, std::string& why) {
  namespace fs = std::filesystem;
  // The error_code overloads report trouble here instead of throwing, so a bad path becomes a
  // message in why.
  std::error_code ec;
  auto st = fs::status(path, ec);
  if (ec || !fs::exists(st)) {
    why = "the script cannot be read (there is no such file)";
    return false;
  }
  if (fs::is_directory(st)) {
    why = "is a folder, not a script file";
    return false;
  }
  if (!fs::is_regular_file(st)) {
    why = "is not a plain file";
    return false;
  }
  auto size = fs::file_size(path, ec);
  // A script of exactly kMaxScriptBytes passes. If the size cannot be read the check is skipped,
  // and opening the file in runFile() decides.
  if (!ec && size > kMaxScriptBytes) {
    why = "the script has " + std::to_string(size) + " bytes, more than the " +
          std::to_string(kMaxScriptBytes) + " a script may have";
    return false;
  }
  return true;
}

// ---- Runner -----------------------------------------------------------------------------

Runner::Runner(GameFactory factory, RunnerOptions options)
    : factory_(std::move(factory)), options_(std::move(options)), probesBefore_(probe()) {}

// The app goes first, while the hooks it was running with are still set. Then the copy taken in
// the constructor, before any factory had run, is put back.
Runner::~Runner() {
  tearDown();
  probe() = probesBefore_;
}

// Returns "" on success, else the reason. A factory that is unset, or that returns null without a
// text, still yields a non-empty reason, which game() relies on to remember the failure.
std::string Runner::build() {
  std::string error;
  game_ = factory_ ? factory_(error) : nullptr;
  if (!game_) return error.empty() ? "the game factory made no game" : error;
  // Both belong to the previous app: the mark is an index into its sound log, and the views hold
  // weak pointers to its objects.
  soundMark_ = 0;
  views_.clear();
  // Lets the opening animations run out, so the first script line meets a resting game.
  settle();
  return "";
}

void Runner::tearDown() {
  if (!game_) return;
  // Must come before the reset: changes still pending in the stores reach the backend here, which
  // is what a restart with a kept store reads back.
  game_->platform->flushStores();
  game_.reset();
}

HeadlessGame* Runner::game() {
  // A failed start is remembered in startError_, so later calls return null without running the
  // factory again. restart() is the way to try once more.
  if (!game_ && startError_.empty()) startError_ = build();
  return game_.get();
}

std::string Runner::restart() {
  tearDown();
  startError_ = build();
  return startError_;
}

// The clock moves before the tick, so the tick already sees the time of the new frame.
void Runner::frame() {
  game_->clock->advance(kFrameMs);
  game_->platform->tick();
}

// Runs whole frames, then one shorter step to land exactly on the end. If a frame were 40 ms, 100
// ms would be two frames and a 20 ms step. The 1e-9 keeps rounding from losing the last frame of
// an exact multiple.
void Runner::advance(double ms) {
  VirtualClock& clock = *game_->clock;
  double end = clock.nowMs() + ms;
  while (clock.nowMs() + kFrameMs <= end + 1e-9) frame();
  if (clock.nowMs() < end) {
    clock.set(end);
    game_->platform->tick();
  }
}

// The game counts as busy while a clip plays, a tween runs, the input lock is on or a timer is
// near. With no lock hook set, the lock is taken as off.
bool Runner::quiet() {
  Platform& p = *game_->platform;
  if (p.stage->anyClipPlaying() || p.scheduler.hasTweens()) return false;
  if (probe().inputLocked && probe().inputLocked()) return false;
  auto due = p.scheduler.nextDue();
  return !due || *due > game_->clock->nowMs() + kTimerHorizonMs;
}

// Tests before the first frame, so a game already at rest uses no virtual time.
void Runner::settle() {
  double limit = game_->clock->nowMs() + kSettleLimitMs;
  while (!quiet() && game_->clock->nowMs() + 1e-9 < limit) frame();
}

// Each action costs one frame, so a tap takes two and a drag six (down, four moves, up). With
// sameFrame_ set the clock stands still.
void Runner::pointer(PointerAction action, Point p) {
  game_->platform->queuePointer(action, p);
  // Input that arrives between two frames, as it does in the window: the tick takes it, and
  // no timeline frame passes.
  if (sameFrame_)
    game_->platform->tick();
  else
    frame();
}

// Remembers the length of the sound log; sound expectations look from there on. Wait lines do not
// move the mark, so sounds heard during a wait still count for the input before it.
void Runner::markInput() {
  auto* s = game_->sound();
  soundMark_ = s ? s->log().size() : 0;
}

RunResult Runner::runFile(const std::string& path) {
  std::string why;
  if (!scriptFileOk(path, why)) return {false, path + ": " + why, 0, 0};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {false, path + ": the script cannot be read", 0, 0};
  std::stringstream ss;
  ss << in.rdbuf();
  // The script's own folder, used for relative screenshot files when the options name no folder.
  std::string base = std::filesystem::path(path).parent_path().string();
  return run(ss.str(), path, base);
}

RunResult Runner::run(const std::string& text, const std::string& fileLabel,
                      const std::string& baseDir) {
  // The whole text is parsed before the game is touched, so a typo in the last line is reported
  // without playing the lines above it.
  ParsedScript script = parseScript(text, fileLabel);
  if (!script.error.empty()) return {false, script.error, 0, 0};
  baseDir_ = baseDir;
  return runParsed(script, fileLabel, nullptr);
}

RunResult Runner::runParsed(
    const ParsedScript& script, const std::string& fileLabel,
    const std::function<std::string(const ScriptLine&, const ScriptLine&)>& beforeLine) {
  int total = int(script.lines.size());
  // An app left from an earlier run is used as it stands, so a second script on the same Runner
  // goes on where the first one ended.
  if (!game())
    return {false, fileLabel + ": the game could not be started: " + startError_, 0, total};
  knownNames_ = libraryNames(game_->platform->library);
  for (const std::string& name : SimAds::objectNames()) knownNames_.insert(name);
  unknownSteps_.clear();
  noteNames();
  int held = 0;
  const ScriptLine* previous = nullptr;
  for (const ScriptLine& line : script.lines) {
    std::string where = fileLabel + ":" + std::to_string(line.number) + ": " + line.text;
    std::string why;
    // The hook needs a finished line and a next one, so it runs neither before the first line nor
    // after the last. What it reports is blamed on the finished line.
    if (beforeLine && previous && game_) {
      why = beforeLine(*previous, line);
      if (!why.empty())
        return {
            false,
            fileLabel + ":" + std::to_string(previous->number) + ": " + previous->text + ": " + why,
            held, total};
    }
    previous = &line;
    if (progress_) progress_(where);
    // execute() uses game_ without a test, so a run that has lost its app must stop here.
    if (!game_)
      why = "the game is not running: " + startError_;
    else
      why = execute(line);
    if (line.verb == Verb::Monkey && why.empty())
      why = deepMonkey(line.count, deepSeed_ + uint64_t(line.number), where, nullptr);
    if (!why.empty()) return {false, where + ": " + why, held, total};
    // An unknown name is noted but not failed yet, because the game may still show it later in the
    // run.
    if (line.verb == Verb::ExpectNoVisible)
      for (const std::string& step : pathSteps(line.args[0]))
        if (!knownNames_.count(step)) unknownSteps_.push_back({where, step});
    // Gathered after every line, so a name counts as known even if its object is gone by the end.
    noteNames();
    ++held;
  }
  for (const auto& [where, step] : unknownSteps_)
    if (!knownNames_.count(step))
      return {false,
              where + ": " + inQuotes(step) +
                  " names no clip class or instance of the library, nor anything the game "
                  "showed during the run, so this line could never fail",
              held, total};
  return {true, "script ok: " + std::to_string(held) + " line" + (held == 1 ? "" : "s"), held,
          total};
}

void Runner::noteNames() {
  if (game_ && game_->platform) collectNames(*game_->platform->stage, knownNames_);
}

// Returns "" when the line held, else what was found instead. The caller must make sure that game_
// is set.
std::string Runner::execute(const ScriptLine& line) {
  const auto& a = line.args;
  Platform& p = *game_->platform;
  switch (line.verb) {
    case Verb::Tap:
    case Verb::Drag:
    case Verb::Press:
    case Verb::Release:
      return input(line);
    case Verb::Reach:
      // Reach does not go through input(), so it sets the sound mark itself.
      markInput();
      return doReach(a[0]);
    case Verb::Wait:
      advance(line.ms);
      return "";
    case Verb::Background:
      p.lifecycle.deactivate();
      // Whatever the game wrote in its own pause handler goes to disk too.
      p.flushStores();
      return "";
    case Verb::Foreground:
      p.lifecycle.activate();
      return "";
    case Verb::Idle: {
      double threshold =
          p.lifecycle.idleThreshold() > 0 ? p.lifecycle.idleThreshold() * 1000 : kDefaultIdleMs;
      // With the last input at 5000, a threshold of 40000 and the clock at 12000, this advances
      // 33000 ms plus one frame to get past the threshold. If that moment has gone by, it still
      // runs one frame.
      double due = p.lifecycle.lastInput() + threshold;
      advance(std::max(0.0, due - game_->clock->nowMs()) + kFrameMs);
      return "";
    }
    case Verb::Restart: {
      std::string why = restart();
      return why.empty() ? "" : "expected the game to start again but " + why;
    }
    case Verb::Screenshot:
      return doScreenshot(a[0]);
    case Verb::Monkey:
      return "";  // run by runParsed, which knows where it is
    default:
      return expectLine(line);
  }
}

// Sets out only when exactly one visible object matches. Several matches fail too, with their
// paths listed, since a script must not act on whichever comes first.
std::string Runner::resolveOne(const std::string& path, ObjectPtr& out) {
  PathLookup look = findPath(*game_->platform->stage, path);
  if (look.found.size() == 1) {
    out = look.found[0];
    return "";
  }
  std::string want = "expected one visible object at " + inQuotes(path) + " but ";
  if (look.found.empty()) {
    // For "room/door" with a room but no door, the message names "door" as the missing step. For a
    // one-step path that would repeat the path, so it is left out.
    std::string why = "found none";
    if (look.unmatchedStep != path)
      why += " (nothing visible matches " + inQuotes(look.unmatchedStep) + " there)";
    return want + why;
  }
  std::vector<std::string> paths;
  for (auto& o : look.found) paths.push_back(objectPath(*o));
  return want + "found " + std::to_string(look.found.size()) + ": " + listOf(paths);
}

// Sets at only on success. The rest works out why no point could be found: no area, centre off the
// stage, or something else in front.
std::string Runner::tapObject(const ObjectPtr& obj, const std::string& path, Point& at) {
  Stage& stage = *game_->platform->stage;
  if (auto p = tapPoint(stage, obj)) {
    at = *p;
    return "";
  }
  std::string want = "expected a point of " + inQuotes(path) + " that takes the pointer but ";
  Rect b = obj->globalBounds();
  if (b.empty()) return want + "it has no area on stage";
  Point centre{b.x + b.w / 2, b.y + b.h / 2};
  if (centre.x < 0 || centre.y < 0 || centre.x >= Stage::kWidth || centre.y >= Stage::kHeight)
    return want + "it lies outside the stage";
  ObjectPtr hit = stage.hitTest(centre);
  // objectPath() starts at the stage's child, so the stage itself has to be named in words.
  std::string found = hit.get() == &stage ? "the stage" : inQuotes(objectPath(*hit));
  std::string why = want + "the hit test finds " + found + " over it";
  if (probe().inputLocked && probe().inputLocked()) why += " (the input lock is on)";
  return why;
}

std::string Runner::input(const ScriptLine& line) {
  const auto& a = line.args;
  // Marked before the first pointer event, so sounds started by the press itself are counted.
  markInput();
  sameFrame_ = line.sameFrame;
  std::string why;
  if (line.verb == Verb::Tap)
    why = doTap(a[0], line.settle);
  else if (line.verb == Verb::Drag)
    why = doDrag(a[0], a[1], line.settle);
  else
    why = doPress(a[0], line.verb == Verb::Press, line.settle);
  // Reset whether or not the line held, so later input lines take their normal frames again.
  sameFrame_ = false;
  return why;
}

// The object is found and aimed at before anything is sent, so a failing tap leaves the game
// untouched. Both events use the same point, even if the press moves the object.
std::string Runner::doTap(const std::string& path, bool settleAfter) {
  ObjectPtr obj;
  Point at;
  if (std::string why = resolveOne(path, obj); !why.empty()) return why;
  if (std::string why = tapObject(obj, path, at); !why.empty()) return why;
  pointer(PointerAction::Down, at);
  pointer(PointerAction::Up, at);
  if (settleAfter) settle();
  return "";
}

// A release needs a path too: the object must be visible and take the pointer now, and the up
// event goes to the point found on it.
std::string Runner::doPress(const std::string& path, bool down, bool settleAfter) {
  ObjectPtr obj;
  Point at;
  if (std::string why = resolveOne(path, obj); !why.empty()) return why;
  if (std::string why = tapObject(obj, path, at); !why.empty()) return why;
  pointer(down ? PointerAction::Down : PointerAction::Up, at);
  if (settleAfter) settle();
  return "";
}

std::string Runner::doDrag(const std::string& from, const std::string& to, bool settleAfter) {
  ObjectPtr a, b;
  Point pa, pb;
  if (std::string why = resolveOne(from, a); !why.empty()) return why;
  if (std::string why = tapObject(a, from, pa); !why.empty()) return why;
  pointer(PointerAction::Down, pa);
  // The press may change what is shown (a selection in front), so look for the target now.
  if (std::string why = resolveOne(to, b); !why.empty()) return why;
  if (std::string why = tapObject(b, to, pb); !why.empty()) return why;
  constexpr int kMoves = 4;
  for (int i = 1; i <= kMoves; ++i) {
    double t = double(i) / kMoves;
    // From x = 100 to x = 300 the moves go to 150, 200, 250 and 300, so the pointer is already on
    // the target when it is released.
    pointer(PointerAction::Move, {pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t});
  }
  pointer(PointerAction::Up, pb);
  if (settleAfter) settle();
  return "";
}

std::string Runner::doScreenshot(const std::string& file) {
  namespace fs = std::filesystem;
  fs::path f(file);
  if (f.is_relative()) {
    // The folder from the options wins over the script's folder. With neither, the path stays
    // relative to the working directory, and absolute paths skip all this.
    std::string base = !options_.screenshotsDir.empty() ? options_.screenshotsDir : baseDir_;
    if (!base.empty()) f = fs::path(base) / f;
  }
  std::error_code ec;
  if (f.has_parent_path()) fs::create_directories(f.parent_path(), ec);
  if (ec)
    return "expected a screenshot in " + f.string() +
           " but its folder cannot be made: " + ec.message();
  std::string why = renderStageToPng(*game_->platform, f.string());
  return why.empty() ? "" : "expected a screenshot in " + f.string() + " but " + why;
}

std::string Runner::currentView(std::string& view) {
  if (!probe().scene) return notAvailable("the view", "scene");
  auto scene = probe().scene();
  if (!scene) return "no scene is running";
  view = scene->currentLabel();
  return "";
}

// Only looks and never moves the clock, so several expect lines in a row judge the same moment.
std::string Runner::expectLine(const ScriptLine& line) {
  const auto& a = line.args;
  Probe& pr = probe();
  Platform& p = *game_->platform;
  switch (line.verb) {
    case Verb::ExpectScreen: {
      if (!pr.screen) return notAvailable("expect screen", "screen");
      std::string s = pr.screen();
      if (s == a[0]) return "";
      return "expected screen " + inQuotes(a[0]) + " but it is " + inQuotes(s);
    }
    case Verb::ExpectView: {
      // Tested here as well as in currentView() so that the message names the script line, "expect
      // view".
      if (!pr.scene) return notAvailable("expect view", "scene");
      std::string view;
      if (std::string why = currentView(view); !why.empty())
        return "expected view " + inQuotes(a[0]) + " but " + why;
      if (view == a[0]) return "";
      return "expected view " + inQuotes(a[0]) + " but it is " + inQuotes(view);
    }
    case Verb::ExpectFrame: {
      ObjectPtr obj;
      if (std::string why = resolveOne(a[0], obj); !why.empty()) return why;
      Clip* clip = obj->asClip();
      if (!clip)
        return "expected a clip at " + inQuotes(a[0]) + " but " + inQuotes(objectPath(*obj)) +
               " is not a clip";
      if (clip->currentFrame() == line.count) return "";
      return "expected " + inQuotes(a[0]) + " on frame " + std::to_string(line.count) +
             " but it is on frame " + std::to_string(clip->currentFrame()) + " of " +
             std::to_string(clip->totalFrames());
    }
    case Verb::ExpectVisible: {
      ObjectPtr obj;
      return resolveOne(a[0], obj);
    }
    case Verb::ExpectOpaque: {
      // Shown at full strength: a part placed, not the faint outline of where it goes.
      ObjectPtr obj;
      if (std::string why = resolveOne(a[0], obj); !why.empty()) return why;
      // Opacity is checked up through all parents: a part at 1 inside a group at 0.5 fails, and
      // the message names the group.
      for (DisplayObject* o = obj.get(); o; o = o->parent()) {
        if (o->alpha >= 1) continue;
        char alpha[32];
        std::snprintf(alpha, sizeof alpha, "%g", o->alpha);
        return "expected " + inQuotes(a[0]) + " at full opacity but " + inQuotes(objectPath(*o)) +
               " has opacity " + alpha;
      }
      return "";
    }
    case Verb::ExpectNoVisible: {
      PathLookup look = findPath(*p.stage, a[0]);
      if (look.found.empty()) return "";
      std::vector<std::string> paths;
      for (auto& o : look.found) paths.push_back(objectPath(*o));
      return "expected nothing visible at " + inQuotes(a[0]) + " but found " + listOf(paths);
    }
    case Verb::ExpectLock: {
      if (!pr.inputLocked) return notAvailable("expect lock", "inputLocked");
      bool on = pr.inputLocked();
      if (on == line.flagValue) return "";
      return std::string("expected the input lock ") + (line.flagValue ? "on" : "off") +
             " but it is " + (on ? "on" : "off");
    }
    case Verb::ExpectFlag: {
      if (!pr.flag) return notAvailable("expect flag", "flag");
      std::string want = line.flagValue ? "true" : "false";
      // The hook has three answers: true, false, or nothing when there is no such flag. The last
      // fails even a line that expects false.
      auto v = pr.flag(a[0]);
      if (!v)
        return "expected flag " + a[0] + " " + want + " but there is no flag " + a[0] +
               " (or no scene is running)";
      if (*v == line.flagValue) return "";
      return "expected flag " + a[0] + " " + want + " but it is " + (*v ? "true" : "false");
    }
    case Verb::ExpectItem:
    case Verb::ExpectNoItem: {
      std::string item = "item " + std::to_string(line.count);
      if (!pr.itemCount)
        return notAvailable(line.verb == Verb::ExpectItem ? "expect item" : "expect noitem",
                            "itemCount");
      // line.count is the item's id and line.itemCount the optional number wanted. No answer means
      // no scene, which fails expect noitem as well.
      auto n = pr.itemCount(line.count);
      std::string want;
      if (line.verb == Verb::ExpectNoItem)
        want = "no " + item + " in the inventory bar";
      else if (line.itemCount)
        want = std::to_string(*line.itemCount) + " of " + item + " in the inventory bar";
      else
        want = item + " in the inventory bar";
      if (!n) return "expected " + want + " but no scene is running";
      // "expect item 7 2" needs exactly two, so three fail; "expect item 7" takes any number above
      // zero.
      bool held = line.verb == Verb::ExpectNoItem ? *n == 0
                  : line.itemCount                ? *n == *line.itemCount
                                                  : *n > 0;
      if (held) return "";
      return "expected " + want + " but there " + (*n == 1 ? "is " : "are ") + std::to_string(*n);
    }
    case Verb::ExpectStore: {
      auto v = p.stores.open(a[0])->get(a[1]);
      std::string want =
          "expected " + inQuotes(a[1]) + " = " + line.json.dump() + " in store " + inQuotes(a[0]);
      if (!v) return want + " but it is not set";
      if (*v == line.json) return "";
      return want + " but it is " + v->dump();
    }
    case Verb::ExpectSound:
    case Verb::ExpectNoSound: {
      HeadlessSound* s = game_->sound();
      if (!s) return "expect sound needs the headless sound system, which this game does not use";
      std::vector<std::string> heard;
      // Keeps the start inside the log should it be shorter than the mark.
      size_t from = std::min(soundMark_, s->log().size());
      int times = 0;
      for (size_t i = from; i < s->log().size(); ++i) {
        heard.push_back(inQuotes(s->log()[i].name));
        times += s->log()[i].name == a[0];
      }
      bool played = times > 0;
      // A given number must match exactly: three plays fail a line that asks for two. Without one,
      // a single play is enough.
      if (line.verb == Verb::ExpectSound && line.itemCount) {
        if (times == *line.itemCount) return "";
        return "expected sound " + inQuotes(a[0]) + " " + std::to_string(*line.itemCount) +
               " times since the last input line but it played " + std::to_string(times) +
               (times == 1 ? " time" : " times");
      }
      if (line.verb == Verb::ExpectSound) {
        if (played) return "";
        return "expected sound " + inQuotes(a[0]) + " since the last input line but " +
               (heard.empty() ? std::string("no sound played") : "only heard " + listOf(heard));
      }
      if (!played) return "";
      return "expected no sound " + inQuotes(a[0]) + " since the last input line but it played";
    }
    case Verb::ExpectLink: {
      RecordingLinks* l = game_->links();
      if (!l) return "expect link needs the recording link opener, which this game does not use";
      if (l->opened.empty()) return "expected link " + inQuotes(a[0]) + " but no link was opened";
      // Just the latest link counts. Input lines do not clear the record, so a link opened many
      // lines ago still matches until another is opened or the app restarts.
      if (l->opened.back() == a[0]) return "";
      return "expected link " + inQuotes(a[0]) + " but the last link opened was " +
             inQuotes(l->opened.back());
    }
    case Verb::ExpectHint: {
      if (!pr.hint) return notAvailable("expect hint", "hint");
      // No value means the level offers no steps, and an empty string means every step is done,
      // which is what a line with an empty argument expects.
      auto hint = pr.hint();
      std::string want =
          a[0].empty() ? std::string("no hint left (every step done)") : "hint " + inQuotes(a[0]);
      if (!hint) return "expected " + want + " but the current level has no steps to offer";
      if (*hint == a[0]) return "";
      return "expected " + want + " but the hint is " +
             (hint->empty() ? std::string("that every step is done") : inQuotes(*hint));
    }
    // Reached when a verb has a case neither here nor in execute(), so a new Verb without one
    // fails its line instead of passing unnoticed.
    default:
      return "this line cannot be run";
  }
}

}  // namespace tr
