// The scripted runner on a fixture game of its own (tests/data/runner/game): every line kind,
// the messages of failing lines, reach, restart and the monkey.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/lib/headless_run.hpp"
#include "app/lib/runner.hpp"
#include "platform/json_read.hpp"
#include "platform/probe.hpp"

namespace tr {
namespace {

// ---- The fixture game --------------------------------------------------------------------

struct FixtureState {
  // Copy in memory of the scene's flags. FixScene fills it from the "escape" store and setFlag
  // writes both sides, so the two agree unless something changes this map directly, as the glitch
  // button does.
  std::map<std::string, bool> flags;
  // Item id to number held. Door erases an entry when its count falls to 0, so Slot can take the
  // mere presence of a key to mean that the item is held.
  std::map<int, int> items;
  // Id of the item picked in the bar, 0 for none. Slot sets it on a press; Door needs it to be 1
  // and puts it back to 0 once the key is used.
  int selected = 0;
  bool locked = false;
  // Counts the view changes made through FixScene::go, back and close buttons included. The start
  // button and the key do not pass through there, so taps on them leave it alone.
  int hotspotTaps = 0;
};
// One state shared by the clips, the probes and the test bodies. bindFixture clears it whenever a
// game binds its classes, so whatever survives a restart must have come from the store.
FixtureState g;
// Faults the monkey must find; switched on by single tests.
bool g_jamBug = false, g_glitchBug = false;

void playSound(const std::string& name) {
  pf().sound().play(name, 0, 0, 0.4);
}
// Looks the store up through pf() on each call instead of keeping a handle, because a restart
// replaces the platform and a kept handle would belong to the old one.
std::shared_ptr<Store> escape() {
  return pf().stores.open("escape");
}
// Changes memory and store together. The storeMismatch probe compares the two, so a flag set in
// just one of them is reported by the monkey as soon as the values differ.
void setFlag(const std::string& name, bool v) {
  g.flags[name] = v;
  escape()->set(name, v);
}
// Null unless the scene is on the stage. The probes take that null to mean "no scene is running",
// which is why view, flag and item lines fail on the start screen.
ClipPtr sceneClip() {
  auto s = pf().stage->findAs<Clip>("gameMc");
  return s && s->onStage() ? s : nullptr;
}
// Blocks pointer input to the scene's children but not to the scene itself, so during a lock the
// hit test finds FixtureRoot/gameMc. Buttons outside the scene, such as bell and jam, keep
// working. With no scene on stage just the recorded state changes.
void lockInput(bool on) {
  g.locked = on;
  if (auto s = sceneClip()) s->mouseChildren = !on;
}

// The root clip shows the start screen and the game as labelled frames. Lifecycle events and
// buttons answer with sounds, links or timers, which gives a script something to check with its
// expect lines.
class FixRoot : public Clip {
  void init() override {
    stop();
    auto& lc = pf().lifecycle;
    lc.setIdleThreshold(40);
    lc.onIdle = [] { playSound("idle"); };
    lc.onDeactivate = [] { playSound("pause"); };
    lc.onActivate = [] { playSound("resume"); };
    on("startBtn", [this] { gotoAndStop("game"); });
    on("linkBtn", [] { pf().links().open("https://example.org/more-rooms"); });
    on("bell", [] {
      pf().scheduler.setTimeout(800, [] { playSound("ring"); });
      pf().scheduler.setTimeout(3000, [] { playSound("late"); });
    });
    // With the fault on, this takes the lock and sets no timer to release it, unlike Pickup. A
    // settle then runs to its 10 s limit with the lock still on, which is what the monkey reports.
    on("jam", [] {
      if (g_jamBug) lockInput(true);
    });
    // With the fault on, this flips the flag in memory and leaves the store alone. From an unset
    // flag the first press gives true in memory against a stored value that counts as false; a
    // second press makes them agree again.
    on("glitch", [] {
      if (g_glitchBug) g.flags["key_taken1"] = !g.flags["key_taken1"];
    });
  }
  // Looks the named child up once, while init runs, so it must already exist then. The parameter
  // hides the method of the same name, hence the explicit this->.
  void on(const std::string& child, std::function<void()> fn) {
    this->child(child)->addEventListener(PointerType::Click, [fn](PointerEvent&) { fn(); });
  }
};

// Each view is a frame label. Clicks on the children bubble up to one listener, which uses the
// name of the clicked object as the destination, so in this scene a hotspot's instance name
// decides where it leads.
class FixScene : public Clip {
  // The view that backbtn returns to. The frame scripts below set it on entry to a zoom view. Both
  // give main1, so going back from zoom2 skips zoom1.
  std::string backstr = "main1";
  void init() override {
    stop();
    // Reads the flags back from the store, which is how progress outlives a restart. A key that is
    // missing or not a boolean counts as false. Items are not read back, so a taken key leaves an
    // empty bar after a restart.
    for (const char* f : {"key_taken1", "door_hit1"}) {
      auto v = escape()->get(f);
      g.flags[f] = v && v->is_boolean() && v->get<bool>();
    }
    addEventListener(PointerType::Click, [this](PointerEvent& ev) { route(ev.target->name); });
    addFrameScript("zoom1", [this] { backstr = "main1"; });
    addFrameScript("zoom2", [this] { backstr = "main1"; });
  }
  // Exact names are tested first, then prefixes; rfind(prefix, 0) == 0 means "starts with". A
  // click on zoom2 plays "short" and shows the label zoom2. Other names, such as key, match no
  // branch and change nothing here.
  void route(const std::string& name) {
    if (name == "backbtn") {
      go("but", backstr);
    } else if (name == "closeBtn1") {
      go("close", "main1");
    } else if (name.rfind("zoom", 0) == 0) {
      go("short", name);
    } else if (name.rfind("main", 0) == 0) {
      go("but", name);
    }
  }
  void go(const std::string& sound, const std::string& label) {
    // Counted before the jump, whichever button led here, so one routed click is exactly one step
    // in the reach test.
    ++g.hotspotTaps;
    playSound(sound);
    gotoAndStop(label);
  }
};

class Pickup : public Clip {
  void init() override {
    stop();
    // A key taken earlier stays hidden after a restart, because the flag has by then come back
    // from the store.
    visible = !g.flags["key_taken1"];
    addEventListener(PointerType::Click, [this](PointerEvent&) {
      // Keeps a second click from adding the item twice.
      if (g.flags["key_taken1"]) return;
      setFlag("key_taken1", true);
      // The slot record goes to the store alone and the count below to memory alone. No clip here
      // reads inv1 back; scripts check it with an expect store line.
      escape()->set("inv1", Value::array({1, 1, 1, 1}));
      g.items[1] += 1;
      playSound("pick");
      visible = false;
      // The item's flight: no input until it has landed.
      lockInput(true);
      // The callback captures nothing and finds the scene again through lockInput, so it does not
      // depend on this clip still existing 500 ms later. Input lines settle until it has run,
      // unless they are marked with "!".
      pf().scheduler.setTimeout(500, [] { lockInput(false); });
    });
  }
};

// Frame 2 is the state after the key has been used, frame 1 the state before. The flag door_hit1
// decides which one is shown when the clip is built again.
class Door : public Clip {
  void init() override {
    stop();
    // Frame scripts run after the scene has read its flags back from the store.
    addFrameScript(1, [this] {
      // Brings a used door back after a restart. Done directly in init, the check could come
      // before the flags were loaded and leave the door on frame 1.
      if (g.flags["door_hit1"]) gotoAndStop(2);
    });
    // Listens for the release, not for a click, so that a drag begun on the slot can end here.
    // Pressing the slot first and then tapping the door works too, since the selection lasts
    // between the two.
    addEventListener(PointerType::Up, [this](PointerEvent&) {
      if (g.selected != 1 || g.flags["door_hit1"]) return;
      playSound("fit");
      setFlag("door_hit1", true);
      // A last item goes from 1 to 0 and its entry is erased; with 2 held the entry stays at 1. An
      // entry left at 0 would still look held to Slot.
      if (--g.items[1] <= 0) g.items.erase(1);
      g.selected = 0;
      gotoAndStop(2);
    });
  }
};

class Slot : public Clip {
  void init() override {
    stop();
    addEventListener(PointerType::Down, [this](PointerEvent&) {
      // The instance named pos1 stands for item 1 and any other for item 2. Pressing a slot whose
      // item is not held clears the selection, so the door then ignores a release.
      int id = name == "pos1" ? 1 : 2;
      g.selected = g.items.count(id) ? id : 0;
    });
  }
};

// Plays once from frame 2 to frame 10 for each click and rests there. While it plays, a settle has
// an animation to wait for.
class Spinner : public Clip {
  void init() override {
    stop();
    addFrameScript(10, [this] { stop(); });
    addEventListener(PointerType::Click, [this](PointerEvent&) { gotoAndPlay(2); });
  }
};

// Gives the library a factory that builds a new clip of class T on each call, so no two instances
// share state.
template <class T>
Library::Factory make() {
  return [] { return std::make_shared<T>(); };
}

// Installs the hooks through which the runner's expect lines, reach and the monkey see the game.
// An empty optional means the question has no answer now, which the runner words differently from
// a wrong value.
void setProbes() {
  Probe& p = probe();
  p.screen = [] {
    auto root = pf().stage->findAs<Clip>("FixtureRoot");
    return root ? root->currentLabel() : std::string();
  };
  p.scene = [] { return sceneClip(); };
  // Uses find instead of operator[], so asking for an unknown flag does not create it. An unknown
  // flag and a missing scene give the same empty answer, and the message for it names both causes.
  p.flag = [](const std::string& name) -> std::optional<bool> {
    auto it = g.flags.find(name);
    if (!sceneClip() || it == g.flags.end()) return std::nullopt;
    return it->second;
  };
  // With a scene running, an item that is not held is a real 0. Without one the answer is empty.
  // The count test comes first so that the lookup adds no entry, which Slot would read as a held
  // item.
  p.itemCount = [](int id) -> std::optional<int> {
    if (!sceneClip()) return std::nullopt;
    return g.items.count(id) ? g.items[id] : 0;
  };
  p.inputLocked = [] { return g.locked; };
  // An empty string means that memory and store agree. The map is walked in key order and the
  // first difference returned, for example "key_taken1 is true but stored false", so the same
  // state gives the same text each time. A value missing from the store counts as false.
  p.storeMismatch = [] {
    for (auto& [name, v] : g.flags) {
      auto stored = escape()->get(name);
      bool s = stored && stored->is_boolean() && stored->get<bool>();
      if (s != v)
        return name + " is " + (v ? "true" : "false") + " but stored " + (s ? "true" : "false");
    }
    return std::string();
  };
}

// Runs for each game that is built, including the one after a restart. The bound names must match
// the class names in the fixture's clip library. Without probes the hooks are left as they are,
// which HooksNotSetYetAreNamed relies on.
void bindFixture(Library& lib, bool withProbes) {
  g = FixtureState{};
  lib.bind("FixtureRoot", make<FixRoot>());
  lib.bind("FixScene", make<FixScene>());
  lib.bind("Pickup", make<Pickup>());
  lib.bind("Door", make<Door>());
  lib.bind("Slot", make<Slot>());
  lib.bind("Spinner", make<Spinner>());
  if (withProbes) setProbes();
}

GameSetup fixtureSetup(bool withProbes = true) {
  GameSetup s;
  s.assetDir = TR_TEST_DATA_DIR "/runner/game";
  s.bindClasses = [withProbes](Library& lib) { bindFixture(lib, withProbes); };
  // Made once for each setup, so the games that one runner starts share their saved data across a
  // restart, while each call of fixtureSetup begins with a save of its own.
  s.storeBackend = keptMemoryStore();
  return s;
}

class RunnerTest : public ::testing::Test {
 protected:
  // An ASSERT in the monkey test returns before the fault is switched off there, so the switches
  // are cleared here as well. Otherwise the fault would stay on for the tests that follow.
  void TearDown() override {
    g_jamBug = false;
    g_glitchBug = false;
  }
};

std::string dataDir() {
  return TR_TEST_DATA_DIR "/runner";
}

// ---- Scripts that hold --------------------------------------------------------------------

TEST_F(RunnerTest, PlaythroughHoldsEveryLineKind) {
  Runner runner(makeGameFactory(fixtureSetup()));
  RunResult r = runner.runFile(dataDir() + "/scripts/playthrough.txt");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "script ok: " + std::to_string(r.lines) + " lines");
  // Lines that held against lines in the script: equal means that none was skipped. The lower
  // bound below stops a script cut short from passing.
  EXPECT_EQ(r.lines, r.total);
  EXPECT_GT(r.lines, 50);
}

TEST_F(RunnerTest, ParseErrorsStopBeforeAnythingRuns) {
  struct Case {
    std::string script, message;
  };
  // Messages are compared whole. A long line is cut after 120 characters: "tap " is 4, so 116 x's
  // remain, and the full length is 4 + 10485760 = 10485764 bytes. "expect store escape k " is 22,
  // which leaves 98 brackets and a total of 50022.
  const Case cases[] = {
      {"tap startBtn\n# note\n\ntapp zoom1\n",
       "t.txt:4: tapp zoom1: expected a line (tap, drag, press, release, reach, wait, expect, "
       "background, foreground, idle, restart, screenshot, monkey) but found \"tapp\""},
      {"monkey lots\n",
       "t.txt:1: monkey lots: expected a number of monkey steps (1 to 10000000) but found "
       "\"lots\""},
      {"tap startBtn\nwait soon\n",
       "t.txt:2: wait soon: expected a number of milliseconds (0 to 86400000) but found \"soon\""},
      // A line of vertical tabs and form feeds is blank (it once read past the words).
      {"tap startBtn\n\v\f\nwait soon\n",
       "t.txt:3: wait soon: expected a number of milliseconds (0 to 86400000) but found \"soon\""},
      {"drag pos1\n", "t.txt:1: drag pos1: expected \"drag PATH PATH2\" but found 1 argument"},
      {"restart now\n", "t.txt:1: restart now: expected \"restart\" but found 1 argument"},
      {"expect flag open1 maybe\n",
       "t.txt:1: expect flag open1 maybe: expected true or false but found \"maybe\""},
      {"expect lock shut\n", "t.txt:1: expect lock shut: expected on or off but found \"shut\""},
      {"expect sound pick 0\n",
       "t.txt:1: expect sound pick 0: expected how many times (1 or more) but found \"0\""},
      {"expect store escape k {oops\n",
       "t.txt:1: expect store escape k {oops: expected a JSON value but found \"{oops\""},
      {"expect store escape k\n",
       "t.txt:1: expect store escape k: expected \"expect store STORE KEY JSON\" but found 2 "
       "arguments"},
      {"expect colour red\n",
       "t.txt:1: expect colour red: expected expect screen, view, frame, visible, novisible, "
       "opaque, flag, item, noitem, store, sound, nosound, link, hint or lock but found "
       "\"expect colour\""},
      {"wait! 10\n",
       "t.txt:1: wait! 10: expected \"!\" only after tap, drag, press or release but found "
       "\"wait!\""},
      {"wait~ 10\n",
       "t.txt:1: wait~ 10: expected \"~\" only after tap, drag, press or release but found "
       "\"wait~\""},
      {"tap gameMc//zoom1\n",
       "t.txt:1: tap gameMc//zoom1: expected a PATH of names separated by \"/\" but found "
       "\"gameMc//zoom1\""},
      {"expect frame door one\n",
       "t.txt:1: expect frame door one: expected a frame number (1 or more) but found \"one\""},
      {"expect item 0\n",
       "t.txt:1: expect item 0: expected an item id (1 or more) but found \"0\""},
      {"screenshot shot.jpg\n",
       "t.txt:1: screenshot shot.jpg: expected a file name ending in .png but found "
       "\"shot.jpg\""},
      // Hostile lines: cut in the message, never echoed whole, never a crash.
      {"tap " + std::string(10 << 20, 'x') + "\n",
       "t.txt:1: tap " + std::string(116, 'x') +
           "... (10485764 bytes): expected a line of at "
           "most 4096 characters but it has 10485764"},
      {"expect store escape k " + std::string(50000, '[') + "\n",
       "t.txt:1: expect store escape k " + std::string(98, '[') +
           "... (50022 bytes): expected a line of at most 4096 characters but it has 50022"},
      {"expect store escape k " + std::string(40, '[') + "\n",
       "t.txt:1: expect store escape k " + std::string(40, '[') +
           ": expected a JSON value but found \"" + std::string(40, '[') + "\""},
      {"expect store escape k 1e400\n",
       "t.txt:1: expect store escape k 1e400: expected a JSON value but found \"1e400\""},
  };
  for (const Case& c : cases) {
    // A new runner for each case, so the check after the failed run sees a game that nothing else
    // has touched. The same runner can be used again after a parse error.
    Runner runner(makeGameFactory(fixtureSetup()));
    RunResult r = runner.run(c.script, "t.txt");
    EXPECT_FALSE(r.ok) << shownCut(c.script);
    EXPECT_EQ(r.message, c.message);
    // The tap on line 1 never ran.
    EXPECT_TRUE(runner.run("expect screen start\n").ok) << c.script;
  }
}

// ---- Failing lines ------------------------------------------------------------------------

TEST_F(RunnerTest, FailingLinesNameTheLineAndWhatWasFound) {
  struct Case {
    std::string script, message;
  };
  const std::string toGame = "tap startBtn\n";
  const std::string toZoom1 = toGame + "tap gameMc/zoom1\n";
  const std::string toKey = toZoom1 + "tap zoom2\ntap key\n";
  // Blank lines and # lines count towards the line number, as the first case shows. Where the lock
  // has to be on, the key is tapped with "tap!", which does not settle; a plain tap would wait out
  // the 500 ms and find the lock off.
  const Case cases[] = {
      {"# starts on the start screen\n\nexpect screen game\n",
       "f.txt:3: expect screen game: expected screen \"game\" but it is \"start\""},
      {"expect view main1\n",
       "f.txt:1: expect view main1: expected view \"main1\" but no scene "
       "is running"},
      {toGame + "expect view zoom1\n",
       "f.txt:2: expect view zoom1: expected view \"zoom1\" but it is \"main1\""},
      {"tap ghost\n",
       "f.txt:1: tap ghost: expected one visible object at \"ghost\" but found none"},
      {toGame + "tap gameMc/ghost\n",
       "f.txt:2: tap gameMc/ghost: expected one visible object at \"gameMc/ghost\" but found none "
       "(nothing visible matches \"ghost\" there)"},
      {"tap face\n",
       "f.txt:1: tap face: expected one visible object at \"face\" but found 6: "
       "FixtureRoot/startBtn/face, FixtureRoot/linkBtn/face, FixtureRoot/bell/face, "
       "FixtureRoot/jam/face, FixtureRoot/glitch/face, FixtureRoot/spinner/face"},
      {toZoom1 + "tap hidden\n",
       "f.txt:3: tap hidden: expected a point of \"hidden\" that takes the pointer but the hit "
       "test finds \"FixtureRoot/gameMc/sheet\" over it"},
      {toZoom1 + "tap zoom2\ntap! key\ntap backbtn\n",
       "f.txt:5: tap backbtn: expected a point of \"backbtn\" that takes the pointer but the hit "
       "test finds \"FixtureRoot/gameMc\" over it (the input lock is on)"},
      {"expect frame spinner 2\n",
       "f.txt:1: expect frame spinner 2: expected \"spinner\" on frame 2 but it is on frame 1 of "
       "10"},
      {"expect frame startBtn/face 1\n",
       "f.txt:1: expect frame startBtn/face 1: expected a clip at \"startBtn/face\" but "
       "\"FixtureRoot/startBtn/face\" is not a clip"},
      {"expect visible gameMc\n",
       "f.txt:1: expect visible gameMc: expected one visible object at \"gameMc\" but found none"},
      // A fully transparent object, or one inside a transparent parent, is not visible.
      {"expect visible veil\n",
       "f.txt:1: expect visible veil: expected one visible object at \"veil\" but found none"},
      {"expect visible veil/inner\n",
       "f.txt:1: expect visible veil/inner: expected one visible object at \"veil/inner\" but "
       "found none (nothing visible matches \"veil\" there)"},
      // Seen, but faintly: not at full opacity.
      {"expect opaque haze/inner\n",
       "f.txt:1: expect opaque haze/inner: expected \"haze/inner\" at full opacity but "
       "\"FixtureRoot/haze\" has opacity 0.4"},
      // A name that exists nowhere could never be seen: the line is a fault of the script.
      {"expect novisible veil\nexpect novisible ghost\nexpect novisible startBtn/gost\n",
       "f.txt:2: expect novisible ghost: \"ghost\" names no clip class or instance of the "
       "library, nor anything the game showed during the run, so this line could never fail"},
      {"expect novisible startBtn\n",
       "f.txt:1: expect novisible startBtn: expected nothing visible at \"startBtn\" but found "
       "FixtureRoot/startBtn"},
      {toGame + "expect flag key_taken1 true\n",
       "f.txt:2: expect flag key_taken1 true: expected flag key_taken1 true but it is false"},
      {toGame + "expect flag lid_open true\n",
       "f.txt:2: expect flag lid_open true: expected flag lid_open true but there is no flag "
       "lid_open (or no scene is running)"},
      {toGame + "expect item 1\n",
       "f.txt:2: expect item 1: expected item 1 in the inventory bar but there are 0"},
      {toKey + "expect item 1 2\n",
       "f.txt:5: expect item 1 2: expected 2 of item 1 in the inventory bar but there is 1"},
      {toKey + "expect noitem 1\n",
       "f.txt:5: expect noitem 1: expected no item 1 in the inventory bar but there is 1"},
      {"expect store escape key_taken1 true\n",
       "f.txt:1: expect store escape key_taken1 true: expected \"key_taken1\" = true in store "
       "\"escape\" but it is not set"},
      {toKey + "expect store escape inv1 [1,1,2,1]\n",
       "f.txt:5: expect store escape inv1 [1,1,2,1]: expected \"inv1\" = [1,1,2,1] in store "
       "\"escape\" but it is [1,1,1,1]"},
      {"expect sound pick\n",
       "f.txt:1: expect sound pick: expected sound \"pick\" since the last input line but no "
       "sound played"},
      {toZoom1 + "expect sound pick\n",
       "f.txt:3: expect sound pick: expected sound \"pick\" since the last input line but only "
       "heard \"short\""},
      {toZoom1 + "expect sound short 2\n",
       "f.txt:3: expect sound short 2: expected sound \"short\" 2 times since the last input line "
       "but it played 1 time"},
      {"expect lock on\n", "f.txt:1: expect lock on: expected the input lock on but it is off"},
      {toZoom1 + "tap zoom2\ntap! key\nexpect lock off\n",
       "f.txt:5: expect lock off: expected the input lock off but it is on"},
      {toZoom1 + "expect nosound short\n",
       "f.txt:3: expect nosound short: expected no sound \"short\" since the last input line but "
       "it played"},
      {"expect link https://example.org\n",
       "f.txt:1: expect link https://example.org: expected link \"https://example.org\" but no "
       "link was opened"},
      {"tap linkBtn\nexpect link https://example.org\n",
       "f.txt:2: expect link https://example.org: expected link \"https://example.org\" but the "
       "last link opened was \"https://example.org/more-rooms\""},
      {toGame + "reach note\n",
       "f.txt:2: reach note: expected to reach \"note\" through hotspots but it is visible in "
       "none of the 4 views reached from \"main1\" (main1, main2, zoom1, zoom2)"},
      {toGame + "reach face\n",
       "f.txt:2: reach face: expected one visible object at \"face\" but found 8: "
       "FixtureRoot/gameMc/door/face, FixtureRoot/bar/pos1/face, FixtureRoot/bar/pos2/face, "
       "FixtureRoot/linkBtn/face, FixtureRoot/bell/face, FixtureRoot/jam/face, "
       "FixtureRoot/glitch/face, FixtureRoot/spinner/face"},
      {"reach zoom1\n",
       "f.txt:1: reach zoom1: expected to reach \"zoom1\" through hotspots but no scene is "
       "running"},
  };
  for (const Case& c : cases) {
    Runner runner(makeGameFactory(fixtureSetup()));
    RunResult r = runner.run(c.script, "f.txt");
    EXPECT_FALSE(r.ok) << c.script;
    EXPECT_EQ(r.message, c.message);
  }
}

TEST_F(RunnerTest, HooksNotSetYetAreNamed) {
  struct Case {
    std::string line, message;
  };
  const Case cases[] = {
      {"expect screen start", "expect screen is not available yet (probe().screen is not set)"},
      {"expect view main1", "expect view is not available yet (probe().scene is not set)"},
      {"expect flag open1 true", "expect flag is not available yet (probe().flag is not set)"},
      {"expect item 3", "expect item is not available yet (probe().itemCount is not set)"},
      {"expect noitem 3", "expect noitem is not available yet (probe().itemCount is not set)"},
      {"reach zoom1", "reach is not available yet (probe().scene is not set)"},
      {"expect lock on", "expect lock is not available yet (probe().inputLocked is not set)"},
  };
  // Whatever another test's game installed is put back afterwards.
  Probe saved = probe();
  // The hooks are global and outlive the game that set them. They are emptied here, and the
  // fixture is bound without probes so that it does not fill them again.
  probe() = Probe{};
  for (const Case& c : cases) {
    Runner runner(makeGameFactory(fixtureSetup(/*withProbes=*/false)));
    RunResult r = runner.run(c.line + "\n", "h.txt");
    EXPECT_EQ(r.message, "h.txt:1: " + c.line + ": " + c.message);
  }
  // The loop uses EXPECT and not ASSERT, so a failing case does not return before the hooks are
  // put back.
  probe() = saved;
}

// ---- Settling, reach, restart ----------------------------------------------------------------

TEST_F(RunnerTest, InputLinesSettleUntilTheLockIsOff) {
  Runner runner(makeGameFactory(fixtureSetup()));
  ASSERT_TRUE(runner.run("tap startBtn\nreach key\n").ok);
  // Taken after the key has been reached, so the time measured is that of the one tap. This is the
  // game's own clock, not the time the test takes to run.
  double before = runner.game()->clock->nowMs();
  ASSERT_TRUE(runner.run("tap key\n").ok);
  EXPECT_FALSE(g.locked);
  // Press, release, then the 500 ms flight; not the 10 s limit.
  double took = runner.game()->clock->nowMs() - before;
  EXPECT_GE(took, 500);
  EXPECT_LT(took, 700);
}

TEST_F(RunnerTest, SettleStopsAfterTenSecondsOfAnimation) {
  Runner runner(makeGameFactory(fixtureSetup()));
  // No script has run yet, so this checks that the runner has a game before the lines below reach
  // into it.
  ASSERT_NE(runner.game(), nullptr);
  // A clip that loops for ever keeps the settle going to its limit, and no further.
  auto spinner = runner.game()->platform->stage->findAs<Clip>("spinner");
  // Replaces the script that stops the clip on frame 10. The stop() in init ran once and is not
  // tied to frame 1, so the clip now goes round without end.
  spinner->addFrameScript(10, [] {});
  spinner->gotoAndPlay(2);
  double before = runner.game()->clock->nowMs();
  runner.settle();
  // The game clock must move on by 10000 ms, give or take one frame and 1 ms.
  EXPECT_NEAR(runner.game()->clock->nowMs() - before, 10000, kFrameMs + 1);
}

TEST_F(RunnerTest, ReachWalksTheShortestKnownWay) {
  Runner runner(makeGameFactory(fixtureSetup()));
  // reach begins in main1 and has to find the key in zoom2. The tap on the start button is handled
  // by FixRoot and is not part of the count checked below.
  ASSERT_TRUE(runner.run("tap startBtn\nreach key\n").ok);
  // main1 -> zoom1 -> zoom2: hotspots are tried before back buttons.
  EXPECT_EQ(g.hotspotTaps, 2);
  ASSERT_TRUE(runner.run("reach poster\nexpect view main2\n").ok);
  int before = g.hotspotTaps;
  // Now every view is known: main2 -> main1 -> zoom1 -> zoom2, no detours.
  RunResult r = runner.run("reach key\nexpect view zoom2\n");
  ASSERT_TRUE(r.ok) << r.message;
  // The difference from the earlier count is used because hotspotTaps keeps rising for as long as
  // the same game runs.
  EXPECT_EQ(g.hotspotTaps - before, 3);
  // Already visible: no tap at all.
  ASSERT_TRUE(runner.run("reach key\n").ok);
  EXPECT_EQ(g.hotspotTaps - before, 3);
}

TEST_F(RunnerTest, RestartKeepsWhatWasCommittedAndDropsTheRest) {
  Runner runner(makeGameFactory(fixtureSetup()));
  ASSERT_TRUE(runner.run("tap startBtn\nreach key\ntap key\n").ok);
  // Mark the first app's stage; comparing addresses would not do, since a new platform may
  // well be built where the old one was.
  runner.game()->platform->stage->name = "first app's stage";
  // The stored flag keeps the key hidden in zoom2, while the bar is empty because item counts live
  // just in memory and were cleared when the new game bound its classes.
  RunResult r = runner.run(
      "restart\nexpect screen start\nexpect store escape key_taken1 true\n"
      "tap startBtn\nexpect noitem 1\nreach zoom2\nexpect novisible key\n");
  ASSERT_TRUE(r.ok) << r.message;
  // The mark is gone, so this is a new stage. The next check makes sure that pf() has moved on to
  // the new platform too.
  EXPECT_EQ(runner.game()->platform->stage->name, "stage");
  EXPECT_EQ(&pf(), runner.game()->platform.get());
}

TEST_F(RunnerTest, ScreenshotGoesBesideTheScriptOrIntoTheFolderGiven) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "tr_runner_shots";
  // The folder has a fixed name, so whatever an interrupted run left there is removed first; an
  // old picture would otherwise satisfy the file checks.
  fs::remove_all(dir);
  RunnerOptions opts;
  opts.screenshotsDir = dir.string();
  Runner runner(makeGameFactory(fixtureSetup()), opts);
  RunResult r = runner.run("screenshot sub/start.png\n", "s.txt");
  fs::path file = dir / "sub" / "start.png";
  // Either outcome is accepted. A screenshot that works must leave its file, with the folder "sub"
  // created on the way; one that fails must name the full target path in its message.
  if (r.ok) {
    EXPECT_TRUE(fs::is_regular_file(file));
    // Without a screenshots folder a relative file goes beside the script.
    fs::path script = dir / "scripts" / "shot.txt";
    fs::create_directories(script.parent_path());
    // The unnamed stream is closed at the end of the statement, so the script is completely on
    // disk before runFile opens it.
    std::ofstream(script) << "tap startBtn\nscreenshot game.png\n";
    Runner beside(makeGameFactory(fixtureSetup()));
    RunResult r2 = beside.runFile(script.string());
    EXPECT_TRUE(r2.ok) << r2.message;
    EXPECT_TRUE(fs::is_regular_file(dir / "scripts" / "game.png"));
  } else {
    // Until the renderer exists the line says what is missing.
    EXPECT_EQ(r.message.rfind("s.txt:1: screenshot sub/start.png: expected a screenshot in " +
                                  file.string() + " but ",
                              0),
              0u)
        << r.message;
  }
  fs::remove_all(dir);
}

// ---- The monkey ---------------------------------------------------------------------------

TEST_F(RunnerTest, MonkeyPassesOnASoundGame) {
  Runner runner(makeGameFactory(fixtureSetup()));
  RunResult r = runner.monkey(300, 7);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "monkey ok: 300 steps, seed 7");
  // It went past the start screen and played the scene.
  EXPECT_GT(g.hotspotTaps, 0);
}

TEST_F(RunnerTest, MonkeyFindsStuckLocksAndStoreMismatchesTheSameWayEachTime) {
  struct Case {
    // Points at the global switch, so one loop can turn each fault on and off.
    bool* bug;
    std::string finding;
  };
  for (const Case& c : {Case{&g_jamBug, "the input lock is still on after the settle (10 s)"},
                        Case{&g_glitchBug, "the store differs from the flags in memory: "}}) {
    *c.bug = true;
    std::string first;
    // The second run repeats the seed in a new game and must give the same message, step number
    // included. That is what lets a finding be replayed from its seed.
    for (int run = 0; run < 2; ++run) {
      Runner runner(makeGameFactory(fixtureSetup()));
      RunResult r = runner.monkey(500, 3);
      ASSERT_FALSE(r.ok);
      EXPECT_EQ(r.message.rfind("monkey seed 3: step ", 0), 0u) << r.message;
      EXPECT_NE(r.message.find(c.finding), std::string::npos) << r.message;
      if (run == 0)
        first = r.message;
      else
        EXPECT_EQ(r.message, first);
    }
    *c.bug = false;
  }
}

// ---- The command's entry point --------------------------------------------------------------

TEST_F(RunnerTest, RunHeadlessExitCodesAndSummary) {
  namespace fs = std::filesystem;
  fs::path tmp = fs::temp_directory_path() / "tr_runner_headless";
  fs::remove_all(tmp);
  fs::create_directories(tmp);
  // One options object is changed from step to step, so each call of runHeadless also sees what
  // was set before. The exit codes checked are 0 for success, 1 for a script that fails or cannot
  // be used, and 2 when there is neither a script nor a monkey run.
  RunOptions o;
  o.assetDir = dataDir() + "/plain";
  o.saveDir = (tmp / "save").string();

  o.script = dataDir() + "/scripts/plain.txt";
  testing::internal::CaptureStdout();
  EXPECT_EQ(runHeadless(o), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "script ok: 3 lines\n");

  fs::path bad = tmp / "bad.txt";
  // The first line holds and the second does not, which gives line number 2 in the message and "1
  // of 2 lines held" in the summary.
  std::ofstream(bad) << "expect visible box\nexpect visible lid\n";
  o.script = bad.string();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(o), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(bad.string() + ":2: expect visible lid: expected one visible object at "
                                    "\"lid\" but found none\n"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("script failed: 1 of 2 lines held"), std::string::npos) << err;

  // A script's header chooses its advert service; a bad choice fails before the game starts.
  fs::path ads = tmp / "ads.txt";
  std::ofstream(ads) << "# ads: sometimes\nexpect visible box\n";
  o.script = ads.string();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(o), 1);
  err = testing::internal::GetCapturedStderr();
  // Position 0 is required, so the message must begin with the script's path and the header's
  // line.
  EXPECT_EQ(err.rfind(ads.string() + ": line 1: # ads: sometimes: use off, sim or sim:", 0), 0u)
      << err;

  o.script = (tmp / "missing.txt").string();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(o), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("missing.txt: the script cannot be read"),
            std::string::npos);

  // A folder is no script (it once read as "script ok: 0 lines").
  o.script = tmp.string();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(o), 1);
  err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, tmp.string() + ": is a folder, not a script file\n");

  // With no script named, the monkey settings below decide what runs.
  o.script.clear();
  o.monkey = 50;
  o.seed = 9;
  testing::internal::CaptureStdout();
  EXPECT_EQ(runHeadless(o), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("monkey ok: 50 steps, seed 9", 0), 0u);

  o.monkey = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(o), 2);
  // The text is not checked, but the capture has to be ended before another can begin.
  testing::internal::GetCapturedStderr();
  fs::remove_all(tmp);
}

// "# open: N" puts levels 1..N in the progress store before the game starts, in a save folder
// or in memory; a restart finds what the game saved since, not the header again.
TEST_F(RunnerTest, OpenHeaderWritesTheProgressStoreFirst) {
  namespace fs = std::filesystem;
  fs::path tmp = fs::temp_directory_path() / "tr_runner_open";
  fs::remove_all(tmp);
  fs::create_directories(tmp);
  RunOptions o;
  o.assetDir = dataDir() + "/plain";
  fs::path good = tmp / "open.txt";
  std::ofstream(good) << "# ads: off\n# open: 7\n\nexpect store level levVar 7\nrestart\n"
                         "expect store level levVar 7\n";
  o.script = good.string();
  // An empty name keeps the save in memory, the other one uses a folder. The same script must hold
  // in both, before and after its restart.
  for (const std::string& save : std::vector<std::string>{"", (tmp / "save").string()}) {
    o.saveDir = save;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int rc = runHeadless(o);
    std::string err = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0) << "save folder '" << save << "'\n" << err;
  }
  // Without the header nothing is written.
  fs::path none = tmp / "none.txt";
  std::ofstream(none) << "expect store level levVar 7\n";
  o.script = none.string();
  // The folder used in the loop above already holds level 7, and with it this script would pass
  // without a header.
  o.saveDir.clear();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(o), 1);
  testing::internal::GetCapturedStderr();

  // 0 and 21 lie just outside the range 1..20. The others are not a number, a number with text
  // after it, and nothing at all.
  for (const char* value : {"0", "21", "x", "5 levels", ""}) {
    fs::path bad = tmp / "bad.txt";
    std::ofstream(bad) << "# a playthrough\n# open: " << value << "\nexpect visible box\n";
    o.script = bad.string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHeadless(o), 1) << value;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind(bad.string() + ": line 2: # open: " + value + ": use a level 1..20", 0), 0u)
        << err;
  }
  fs::remove_all(tmp);
}

TEST_F(RunnerTest, BrokenLibraryFailsBeforeTheFirstLine) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "tr_runner_broken";
  fs::remove_all(dir);
  fs::create_directories(dir);
  // One clip with a frame count of 0 is the single problem that the message has to count and name.
  std::ofstream(dir / "bad.json") << "{ \"clips\": { \"X\": { \"frames\": 0 } } }";
  GameSetup s;
  s.assetDir = dir.string();
  // Building the runner does not report the broken library. The failure comes from run, under the
  // script's name but with no line number, since no line was reached.
  Runner runner(makeGameFactory(s));
  RunResult r = runner.run("wait 10\n", "b.txt");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message.rfind("b.txt: the game could not be started: the clip library in " +
                                dir.string() + " has 1 problem: bad.json: clip 'X'",
                            0),
            0u)
      << r.message;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tr
