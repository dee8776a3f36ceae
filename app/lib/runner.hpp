// The scripted runner: plays a game headless on a virtual clock through the real pointer path
// (Platform::queuePointer + Platform::tick), line by line, and checks what the lines expect.
//
// Use it from GoogleTest on a fixture game of your own:
//
//   GameSetup setup;
//   setup.assetDir = TR_TEST_DATA_DIR "/mygame";
//   setup.bindClasses = [](Library& lib) { lib.bind("Door", [] { return std::make_shared<Door>();
//   }); }; setup.storeBackend = keptMemoryStore();   // so that `restart` finds what was saved
//   Runner runner(makeGameFactory(setup));
//   RunResult r = runner.run("tap door\nexpect frame door 2\n", "door.txt");
//   EXPECT_TRUE(r.ok) << r.message;
//
// The script lines are listed in the README ("Scripted runner"). The game sets the probe()
// hooks (in bindClasses or in its classes); they must look the running app up when called
// (pf(), weak pointers), since `restart` tears the app down and builds it again. A Runner
// puts back the hooks it found when it was made once it is destroyed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless_sound.hpp"
#include "platform/platform.hpp"
#include "platform/probe.hpp"

namespace tr {

// ---- One running app --------------------------------------------------------------------

// A game on the headless backend. Members are torn down root first, the clock last.
struct HeadlessGame {
  std::unique_ptr<VirtualClock> clock;
  std::unique_ptr<Platform> platform;
  ClipPtr root;

  HeadlessSound* sound() const;   // null if the platform was given another sound system
  RecordingLinks* links() const;  // null if the platform was given another link opener
};

// Builds a fresh game; on failure returns null and says why in error.
using GameFactory = std::function<std::unique_ptr<HeadlessGame>(std::string& error)>;

struct GameSetup {
  // The clip library is loaded from here.
  std::string assetDir;
  // Binds behaviour classes (and the probe hooks).
  std::function<void(Library&)> bindClasses;
  // Puts the root on stage; default startGame.
  std::function<ClipPtr(Platform&)> start;
  // Default: memory, fresh for every build.
  std::function<std::unique_ptr<StoreBackend>()> storeBackend;
  // Last changes to the parts before the Platform is made (advert services, say).
  std::function<void(PlatformParts&)> configureParts;
  // Seed of the platform's random source.
  uint64_t seed = 1;
};

// A factory that builds the game of setup: a Platform on a VirtualClock with headless sound,
// recording links, the store backend, the library loaded and bound, the root on stage.
GameFactory makeGameFactory(GameSetup setup);

// A store backend factory whose data outlives each app it is given to, so a restart in the
// same process finds what the previous app committed (tests, runs without a save folder).
std::function<std::unique_ptr<StoreBackend>()> keptMemoryStore();

// ---- Scripts ----------------------------------------------------------------------------

enum class Verb {
  Tap,
  Drag,
  Press,
  Release,
  Reach,
  Wait,
  ExpectScreen,
  ExpectView,
  ExpectFrame,
  ExpectVisible,
  ExpectNoVisible,
  ExpectOpaque,
  ExpectFlag,
  ExpectItem,
  ExpectNoItem,
  ExpectStore,
  ExpectSound,
  ExpectNoSound,
  ExpectLink,
  ExpectHint,
  ExpectLock,
  Background,
  Foreground,
  Idle,
  Restart,
  Screenshot,
  Monkey,
};

struct ScriptLine {
  int number = 0;    // 1-based line in the file
  std::string text;  // the line as written, trimmed
  Verb verb = Verb::Wait;
  bool settle = true;             // false for tap! drag! press! release! (and the ~ forms)
  bool sameFrame = false;         // tap~ drag~ press~ release~: within the frame in progress
  std::vector<std::string> args;  // PATHs, names, labels, file
  double ms = 0;                  // wait
  int count = 0;                  // frame number, item id
  std::optional<int> itemCount;   // expect item ID COUNT, expect sound NAME TIMES
  bool flagValue = false;         // expect flag
  Value json;                     // expect store
};

// What the deep monkey did in one level: run from the key steps of a playthrough (the lines
// after which a new flag is set), each time from the state the playthrough had reached.
struct DeepLevel {
  int keySteps = 0;
  long steps = 0;
  std::set<std::string> playthroughFlags;  // set true by the playthrough in this level
  std::set<std::string> monkeyFlags;       // true at some moment of the monkey's runs
  std::set<std::string> monkeyNewFlags;    // of those, set by the monkey itself
  int changedSave = 0;  // runs after which the saved state differed from where they began
  int finished = 0;     // runs in which the monkey walked out through the exit door
};
struct DeepFigures {
  std::map<int, DeepLevel> levels;  // by level number
  std::string summary() const;      // one line per level
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::string error;  // "FILE:LINE: line: problem" for the first bad line, else ""
};

// Bounds of a script: no real line comes near them.
constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;
constexpr size_t kMaxScriptLine = 4096;
constexpr size_t kMaxShownLine = 120;  // a line is quoted in messages up to this long

// Parses a whole script; nothing runs until every line is known to be well formed.
ParsedScript parseScript(const std::string& text, const std::string& fileLabel);

// The values of a script's header lines "# KEY: VALUE" (the leading comment lines, blank lines
// allowed), trimmed, with their 1-based line numbers, in order.
std::vector<std::pair<int, std::string>> scriptHeader(const std::string& text,
                                                      const std::string& key);

// False, with why, when path is no script file to read (missing, a folder, too big).
bool scriptFileOk(const std::string& path, std::string& why);

// True for instance names that route between views: "main", "zoom" or "iner" followed by
// digits, and the back buttons "backbtn" and "closeBtn1".
bool isNavigationName(const std::string& name);

// ---- Finding objects --------------------------------------------------------------------

// Stage path of an object: instance names (or the class name, or the kind, when unnamed)
// from the stage's child down, joined by "/".
std::string objectPath(const DisplayObject& obj);

// The visible display tree at one moment, flattened depth first; nodes[0] is the stage.
// `reach` keeps one per view it has seen, to know where a PATH shows without going there.
struct Snapshot {
  struct Node {
    std::string name, className;
    std::string label;  // name, else class name, else the kind of object
    int parent = -1;
    int end = 0;  // one past the last node of its subtree
    std::weak_ptr<DisplayObject> obj;
  };
  std::vector<Node> nodes;

  static Snapshot of(Stage& stage);
  // Resolves a PATH ("a/b/c"): the first step among everything visible on stage, each later
  // step among the descendants of the previous matches, at any depth. A step matches an
  // instance name or a clip class name. Returns node indices in display order; when there
  // are none, unmatchedStep (if given) gets the first step that matched nothing.
  std::vector<int> find(const std::string& path, std::string* unmatchedStep = nullptr) const;
  std::string pathOf(int index) const;  // as objectPath
};

struct PathLookup {
  std::vector<ObjectPtr> found;  // every visible object the PATH leads to, in display order
  std::string unmatchedStep;     // when none: the first step that matched nothing
};
PathLookup findPath(Stage& stage, const std::string& path);
std::vector<std::string> pathSteps(const std::string& path);
// Every instance and class name in obj's tree, shown or not.
void collectNames(const DisplayObject& obj, std::set<std::string>& names);
// Every clip class and every named placement of the library.
std::set<std::string> libraryNames(const Library& lib);

// A stage point where the hit test finds obj itself, else one where it finds a descendant
// of obj; nullopt when no point of obj takes pointer input (covered, locked, off stage).
std::optional<Point> tapPoint(Stage& stage, const ObjectPtr& obj);

// ---- The runner -------------------------------------------------------------------------

struct RunnerOptions {
  std::string screenshotsDir;  // relative screenshot files go here; else the script's folder
};

struct RunResult {
  bool ok = true;
  std::string message;  // the failure, or the one-line summary
  int lines = 0;        // lines (or monkey steps) that held
  int total = 0;        // lines in the script (or monkey steps asked for)
};

class Runner {
 public:
  explicit Runner(GameFactory factory, RunnerOptions options = {});
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Runs script text. fileLabel names it in messages; baseDir is where relative screenshot
  // files go when no screenshots folder was given.
  RunResult run(const std::string& text, const std::string& fileLabel = "script",
                const std::string& baseDir = "");
  RunResult runFile(const std::string& path);
  // steps seeded random taps and drags, checking the invariants after each.
  RunResult monkey(int steps, uint64_t seed);
  // Plays the script at path; after line `line` (0: after every key step, the lines after
  // which a new flag is set) runs the deep monkey for steps steps, then puts the saved state
  // back as the playthrough had it, relaunches, continues the level and plays on to the end.
  // Only levels firstLevel..lastLevel get monkey runs (their key steps).
  RunResult runDeep(const std::string& path, int steps, int line, uint64_t seed,
                    DeepFigures* figures = nullptr, int firstLevel = 1, int lastLevel = 20);

  // The app running now, built (and settled) on first use; null if the factory failed
  // (see startError()).
  HeadlessGame* game();
  const std::string& startError() const { return startError_; }

  // What the lines do, for tests that drive the runner by hand.
  void frame();             // one frame of the clock, one tick
  void advance(double ms);  // frame by frame
  void settle();            // as after an input line
  bool quiet();             // nothing that settle waits for
  std::string restart();    // "" or why the app could not be built again

  // Called before each line and monkey step with a description of it (crash reports).
  void setProgressHook(std::function<void(const std::string&)> hook) {
    progress_ = std::move(hook);
  }

 private:
  struct ViewNode {
    // Hotspot name -> the view it led to (nullopt: not tried yet), in display order.
    std::vector<std::pair<std::string, std::optional<std::string>>> exits;
    Snapshot seen;  // the view as it looked the last time
  };

  std::string build();
  void tearDown();
  std::string execute(const ScriptLine& line);
  std::string resolveOne(const std::string& path, ObjectPtr& out);
  std::string tapObject(const ObjectPtr& obj, const std::string& path, Point& at);
  std::string doTap(const std::string& path, bool settleAfter);
  std::string doDrag(const std::string& from, const std::string& to, bool settleAfter);
  std::string doPress(const std::string& path, bool down, bool settleAfter);
  std::string input(const ScriptLine& line);
  std::string doReach(const std::string& path);
  std::string doScreenshot(const std::string& file);
  std::string expectLine(const ScriptLine& line);
  std::string currentView(std::string& view);
  void pointer(PointerAction action, Point p);
  void markInput();
  std::string tapNamed(const Snapshot& view, const std::string& name);
  std::string monkeyStep(Random& rnd, const std::string& prefix, std::string& what,
                         bool inScene = false);
  std::string checkInvariants();
  // The `monkey N` line: deep monkey from here, then back to here (see runDeep).
  std::string deepMonkey(int steps, uint64_t seed, const std::string& where, DeepLevel* figures);
  std::string reachView(const std::string& label);
  std::string reachWhere(const std::string& what,
                         const std::function<size_t(const std::string&, const Snapshot&)>& count,
                         const std::string& path);
  // beforeLine(done, next) runs between two lines; what it returns fails the line done.
  RunResult runParsed(
      const ParsedScript& script, const std::string& fileLabel,
      const std::function<std::string(const ScriptLine&, const ScriptLine&)>& beforeLine);

  GameFactory factory_;
  RunnerOptions options_;
  std::unique_ptr<HeadlessGame> game_;
  std::string startError_;
  std::string baseDir_;
  size_t soundMark_ = 0;
  bool sameFrame_ = false;  // the pointer actions of a ~ line move no clock
  // Views of each scene class seen by `reach`, with the hotspots that lead between them.
  std::map<std::string, std::map<std::string, ViewNode>> views_;
  std::function<void(const std::string&)> progress_;
  Probe probesBefore_;
  uint64_t deepSeed_ = 1;
  DeepFigures* deep_ = nullptr;  // figures of the deep run in progress
  // Names a path may use: the library's, and every name the game has put on stage so far.
  std::set<std::string> knownNames_;
  // `expect novisible` steps not known when checked, with their line: each must turn out to
  // name something by the end of the run, or the line could never have failed.
  std::vector<std::pair<std::string, std::string>> unknownSteps_;
  void noteNames();
};

}  // namespace tr
