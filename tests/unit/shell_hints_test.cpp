// The help page's tiered hints: the steps files, how the hint follows the flags, the page in
// the real game, and the walkthrough pages made from the same steps.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/lib/game.hpp"
#include "app/lib/runner.hpp"
#include "shell/hints.hpp"
#include "shell/main.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

const char* kGood =
    "# a room\n"
    "title: The Test Room\n"
    "intro: A room.\n"
    "step\n"
    "done: a b\n"
    "look: The *desk*.\n"
    "do: Open the drawer and read `3 6 5`.\n"
    "step\n"
    "done: !c|d\n"
    "look: The door.\n"
    "do: Go out.\n"
    "slides: one | two\n";

TEST(HintSteps, ParsesStepsAndDropsTheMarks) {
  std::vector<std::string> problems;
  LevelSteps s = parseLevelSteps(kGood, "t.txt", problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(s.title, "The Test Room");
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[0].done, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(s.steps[0].look, "The desk.");
  EXPECT_EQ(s.steps[0].what, "Open the drawer and read 3 6 5.");
  // A step is known by the line of its "step" keyword, counted from 1 with comment lines included.
  EXPECT_EQ(s.steps[0].line, 4);
  // Only the flag names come back; the "!" and the "|" are dropped.
  EXPECT_EQ(conditionFlags("!c|d"), (std::vector<std::string>{"c", "d"}));
}

TEST(HintSteps, FaultyFilesAreNamedByLine) {
  struct Case {
    std::string text, problem;
  };
  const std::string head = "title: T\n";
  // Something absent is reported at the line of its "step" (2 here), a bad key or value at its own
  // line: title 1, step 2, done 3, so "loook" is on 4. In the last case "x" and "*x*" clash, so
  // looks are compared after the marks are dropped.
  const Case cases[] = {
      {"step\ndone: a\nlook: x\ndo: y\n", "t.txt:1: the file has no 'title:'"},
      {head, "t.txt:1: the file has no steps"},
      {head + "step\nlook: x\ndo: y\n", "t.txt:2: the step has no 'done:' flags"},
      {head + "step\ndone: a\ndo: y\n", "t.txt:2: the step has no 'look:' text"},
      {head + "step\ndone: a\nlook: x\n", "t.txt:2: the step has no 'do:' text"},
      {head + "step\ndone: a\nloook: x\ndo: y\n", "t.txt:4: unknown key 'loook'"},
      {head + "done: a\n", "t.txt:2: 'done:' outside a step"},
      {head + "step\ndone: a\nlook: x\ndo: y\ntip: z\n", "t.txt:6: 'tip:' belongs before"},
      {head + "step\ndone: a\nlook: the *desk\ndo: y\n", "t.txt:4: a * or ` mark is not closed"},
      {head + "stepp\n", "t.txt:2: expected 'step' or 'key: text' but found 'stepp'"},
      {head + "step\ndone:\nlook: x\ndo: y\n", "t.txt:3: 'done:' is empty"},
      {head + "step\ndone: a\nlook: x\ndo: y\nstep\ndone: b\nlook: *x*\ndo: z\n",
       "t.txt:6: the step says where to look as the step of line 2 does"},
  };
  for (auto& c : cases) {
    std::vector<std::string> problems;
    parseLevelSteps(c.text, "t.txt", problems);
    std::string all;
    // The expected text may stand anywhere among the problems, so a case that gives several, as a
    // misspelt "look:" can, still passes.
    for (auto& p : problems) all += p + "\n";
    EXPECT_NE(all.find(c.problem), std::string::npos) << c.text << "\ngave:\n" << all;
  }
}

TEST(HintSteps, TheHintIsTheFirstStepNotDone) {
  std::vector<std::string> problems;
  LevelSteps s = parseLevelSteps(kGood, "t.txt", problems);
  struct Case {
    std::map<std::string, bool> flags;
    size_t step;
  };
  // The number is an index into the two steps of kGood; 2 is one past the end and means no hint is
  // left. With a and b set, "!c" already holds because c is unset, so both steps count as done.
  const Case cases[] = {
      {{}, 0},
      {{{"a", true}}, 0},                            // every flag of a step counts
      {{{"a", true}, {"b", true}}, 2},               // "!c": c still false
      {{{"a", true}, {"b", true}, {"c", true}}, 1},  // c set, d not: the door is next
      {{{"a", true}, {"b", true}, {"c", true}, {"d", true}}, 2},
      {{{"c", true}, {"d", true}}, 0},  // a later step done does not skip one
  };
  for (auto& c : cases) {
    // A flag that the case does not list reads as false, so the empty map stands for a level just
    // begun.
    auto flag = [&](const std::string& f) {
      auto it = c.flags.find(f);
      return it != c.flags.end() && it->second;
    };
    EXPECT_EQ(nextStep(s, flag), c.step) << "case with " << c.flags.size() << " flags";
  }
}

// A copy of the asset folder's library (JSON) and hint steps, whose files a test may break.
fs::path assetCopy(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("tr_hints_" + name);
  // The folder name is fixed for each caller, so what an aborted run left must go first: copy_file
  // throws when the target exists. Two tests must not use the same name.
  fs::remove_all(dir);
  fs::path src = TR_SOURCE_ASSET_DIR;
  for (auto& e : fs::recursive_directory_iterator(src)) {
    auto ext = e.path().extension();
    // JSON files are taken from any folder, other files only when they lie directly in a folder
    // called "hints".
    if (!e.is_regular_file() || (ext != ".json" && e.path().parent_path().filename() != "hints"))
      continue;
    fs::path to = dir / fs::relative(e.path(), src);
    fs::create_directories(to.parent_path());
    fs::copy_file(e.path(), to);
  }
  return dir;
}

// Changes the first occurrence only. A missing text fails the test, but the assertion returns from
// this helper alone and the caller runs on with the file unchanged.
void replaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  std::ofstream(file) << text;
}

TEST(HintSteps, TheCheckNamesUnknownFlagsAndMissingFiles) {
  fs::path dir = assetCopy("check");
  // The untouched copy has to pass first, so that the two problems below can only come from the
  // two changes.
  EXPECT_TRUE(checkLevelSteps(dir).empty());
  // A flag of another scene is no flag of this level's scene.
  replaceInFile(dir / "hints/level07.txt", "done: button_taken1",
                "done: button_taken1|handle_taken1");
  fs::remove(dir / "hints/level12.txt");
  auto problems = checkLevelSteps(dir);
  // Exactly one problem for each change, in level order; the assertion also guards the two indexed
  // reads below.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("hints/level07.txt:"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("'handle_taken1' is no flag of Data1"), std::string::npos);
  EXPECT_NE(problems[1].find("hints/level12.txt: not found"), std::string::npos) << problems[1];
  fs::remove_all(dir);
}

// The walkthrough pages tell the same steps as the hints, in the same order.
TEST(HintSteps, WalkthroughPagesTellTheSameSteps) {
  fs::path assets = TR_SOURCE_ASSET_DIR;
  for (int level = 1; level <= Main::kLevels; ++level) {
    std::vector<std::string> problems;
    auto steps = loadLevelSteps(assets, level, problems);
    ASSERT_TRUE(steps) << problems.front();
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.html", level);
    std::ifstream in(assets / "walkthrough" / name);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string page = std::regex_replace(ss.str(), std::regex("<[^>]*>"), "");
    page = std::regex_replace(page, std::regex("&gt;"), ">");
    page = std::regex_replace(page, std::regex("&lt;"), "<");
    // "&amp;" is decoded last: done earlier, "&amp;lt;" would turn into "&lt;" and then wrongly
    // into "<".
    page = std::regex_replace(page, std::regex("&amp;"), "&");
    size_t at = 0;
    for (auto& s : steps->steps) {
      size_t found = page.find(s.what, at);
      ASSERT_NE(found, std::string::npos)
          << name << " does not tell the step of line " << s.line << " as its hint does (run "
          << "python3 tools/shell_art/walkthrough.py): " << s.what;
      // The next search starts behind this match, which is what enforces the order; two steps with
      // equal text need two places on the page.
      at = found + s.what.size();
    }
  }
}

// ---- The help page in the real game ------------------------------------------------------

GameFactory gameOn(fs::path assets) {
  // The folder is captured by value because the factory outlives this call.
  return [assets](std::string& error) -> std::unique_ptr<HeadlessGame> {
    GameSetup setup;
    setup.assetDir = assets.string();
    setup.bindClasses = bindGameClasses;
    setup.start = startGame;
    return makeGameFactory(setup)(error);
  };
}

struct HelpRun {
  Runner runner;
  explicit HelpRun(fs::path assets = TR_SOURCE_ASSET_DIR) : runner(gameOn(assets)) {}
  void lines(const std::string& text) {
    RunResult r = runner.run(text, "help");
    // A failed script ends only this helper; the test's later expectations still run.
    ASSERT_TRUE(r.ok) << r.message;
  }
  std::shared_ptr<Main> shell() { return Main::current(); }
  std::string text(const std::string& name) {
    auto t = shell() ? shell()->childAs<TextField>(name) : nullptr;
    // A missing shell or field gives a readable placeholder, so the comparison fails with its name
    // instead of crashing on a null pointer.
    return t ? t->text : "(no " + name + ")";
  }
  ObjectPtr child(const std::string& name) { return shell() ? shell()->child(name) : nullptr; }
};

LevelSteps level1() {
  std::vector<std::string> problems;
  auto s = loadLevelSteps(TR_SOURCE_ASSET_DIR, 1, problems);
  // EXPECT, since ASSERT cannot be used in a function that returns a value. On failure the steps
  // come back empty, and the caller's size check stops the test.
  EXPECT_TRUE(s);
  return s.value_or(LevelSteps{});
}

TEST(HelpPageHints, FirstWhereThenWhatThenOnlyTheWalkthrough) {
  HelpRun run;
  LevelSteps steps = level1();
  // Two steps are needed, as the end of the test reads the second one's look.
  ASSERT_GE(steps.steps.size(), 2u);
  // Frame 1 of the hint button is the untouched state; the first tap moves it to frame 2 and the
  // second hides it.
  run.lines("tap playbtn\ntap N1\ntap walkbtn\nexpect screen helppage\nexpect frame hintbtn 1");
  EXPECT_EQ(run.text("hintHead"), "Need a nudge?");

  run.lines("tap hintbtn\nexpect sound but1\nexpect frame hintbtn 2");
  EXPECT_EQ(run.text("hintHead"), "Where to look");
  EXPECT_EQ(run.text("hintText"), steps.steps[0].look);

  run.lines("tap hintbtn\nexpect novisible hintbtn\nexpect visible video_button");
  EXPECT_EQ(run.text("hintHead"), "What to do");
  EXPECT_EQ(run.text("hintText"), steps.steps[0].what);
  auto walk = run.child("video_button");
  ASSERT_TRUE(walk);
  // Left edge plus half the width is the button's centre, wanted at x 480.
  EXPECT_DOUBLE_EQ(walk->x + walk->bounds().w / 2, 480) << "the last tier stands in the middle";

  // Still stuck on the same step: the hint stays as far as it went.
  run.lines("tap bck_btn\nexpect screen game1\ntap walkbtn\nexpect novisible hintbtn");
  EXPECT_EQ(run.text("hintText"), steps.steps[0].what);

  // The step done, the next one starts again from where to look.
  run.lines(
      "tap bck_btn\nreach drawer\ntap drawer/mc\ntap drawer/pt1\ntap lens/pt1\ntap walkbtn\n"
      "expect frame hintbtn 1\ntap hintbtn");
  // One tap shows the look of the second step, so the tier reached on the first step was not
  // carried over.
  EXPECT_EQ(run.text("hintText"), steps.steps[1].look);
  // The hint follows the store, which the scene wrote through.
  run.lines("expect hint " + steps.steps[1].look);
}

TEST(HelpPageHints, AFaultyStepsFileLeavesTheWalkthrough) {
  fs::path dir = assetCopy("broken");
  // A single misspelt key, the first "look:" in the file, is enough to take away the level's
  // hints.
  replaceInFile(dir / "hints/level01.txt", "look: ", "lok: ");
  HelpRun run(dir);
  testing::internal::CaptureStderr();
  run.lines(
      "tap playbtn\ntap N1\ntap walkbtn\nexpect novisible hintbtn\nexpect visible video_button");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("hints/level01.txt:"), std::string::npos) << err;
  EXPECT_NE(err.find("unknown key 'lok'"), std::string::npos) << err;
  EXPECT_EQ(run.text("hintHead"), "No hint here");
  // Goes to the runner directly because this script is meant to fail, and lines() would turn that
  // into a test failure.
  RunResult r = run.runner.run("expect hint The desk.\n", "help");
  EXPECT_NE(r.message.find("the current level has no steps to offer"), std::string::npos)
      << r.message;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tr
