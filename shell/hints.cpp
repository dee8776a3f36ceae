/*
 * Reads the levels' steps files and works out which step a player is on. loadLevelSteps checks the
 * file and hands its text to parseLevelSteps, which collects problems instead of stopping at the
 * first, so one run reports them all. nextStep then tests each step's conditions through a flag
 * lookup the caller supplies, so nothing here depends on where flags are stored. checkLevelSteps
 * runs the same loader over every level and compares the flag names with the scene state classes.
 */
#include "shell/hints.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include "scenes/scene1/scene1.hpp"
#include "scenes/scene2/scene2.hpp"
#include "scenes/scene3/scene3.hpp"
#include "scenes/scene4/scene4.hpp"

namespace tr {

namespace {

constexpr size_t kMaxStepsFile = 256 * 1024;  // the longest real file is a few kilobytes

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Whether the *bold* and `code` marks of a text pair up.
bool marksPair(const std::string& text) {
  // A * between backticks is literal and does not toggle bold, so "`2*3`" pairs up while "*door"
  // and "`7" do not.
  bool bold = false, code = false;
  for (char c : text) {
    if (c == '`') code = !code;
    if (c == '*' && !code) bold = !bold;
  }
  return !bold && !code;
}

const StateClass* sceneState(int level) {
  // Five levels share a scene: level 5 gives 4 / 5 + 1 = 1, level 6 gives 5 / 5 + 1 = 2, and level
  // 21 gives 5, which has no state class.
  switch ((level - 1) / 5 + 1) {
    case 1:
      return &Data;
    case 2:
      return &Data1;
    case 3:
      return &Data2;
    case 4:
      return &s4::Data3;
    default:
      return nullptr;
  }
}

}  // namespace

std::string plainText(const std::string& marked) {
  std::string out;
  out.reserve(marked.size());
  for (char c : marked)
    if (c != '*' && c != '`') out += c;
  return out;
}

LevelSteps parseLevelSteps(const std::string& text, const std::string& fileLabel,
                           std::vector<std::string>& problems) {
  static const std::set<std::string> kPageKeys = {"title", "intro", "answers", "answer", "tip"};
  static const std::set<std::string> kStepKeys = {"done", "look", "do", "slides", "table"};
  LevelSteps out;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  HintStep* step = nullptr;
  auto problem = [&](int line, const std::string& what) {
    problems.push_back(fileLabel + ":" + std::to_string(line) + ": " + what);
  };
  auto finish = [&] {
    if (!step) return;
    if (step->done.empty()) problem(step->line, "the step has no 'done:' flags");
    if (step->look.empty()) problem(step->line, "the step has no 'look:' text");
    if (step->what.empty()) problem(step->line, "the step has no 'do:' text");
  };
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so reported numbers match the file.
    ++number;
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    if (line == "step") {
      // The step just ended must be checked before push_back, which may move the vector's elements
      // and leave the step pointer dangling until it is set again below.
      finish();
      out.steps.push_back({});
      step = &out.steps.back();
      step->line = number;
      continue;
    }
    // Only the first colon splits, so "look: sign: left" keeps "sign: left" as its text. The key
    // is not trimmed: "look :" is reported as an unknown key.
    size_t colon = line.find(':');
    if (colon == std::string::npos) {
      problem(number, "expected 'step' or 'key: text' but found '" + line + "'");
      continue;
    }
    std::string key = line.substr(0, colon), value = trim(line.substr(colon + 1));
    if (!marksPair(value)) problem(number, "a * or ` mark is not closed");
    if (key == "title") out.title = value;
    if (kPageKeys.count(key)) {
      if (step) problem(number, "'" + key + ":' belongs before the first step");
      continue;
    }
    if (!kStepKeys.count(key)) {
      problem(number, "unknown key '" + key + "'");
      continue;
    }
    if (!step) {
      problem(number, "'" + key + ":' outside a step (begin one with a line 'step')");
      continue;
    }
    if (value.empty()) problem(number, "'" + key + ":' is empty");
    // Conditions are split at whitespace and add up over several done lines, so "done: a !b|c"
    // adds "a" and "!b|c". A repeated look or do replaces the earlier text. Slides and table pass
    // the checks but are not stored.
    if (key == "done") {
      std::istringstream flags(value);
      for (std::string f; flags >> f;) step->done.push_back(f);
    } else if (key == "look") {
      step->look = plainText(value);
    } else if (key == "do") {
      step->what = plainText(value);
    }
  }
  // No further "step" line follows the last step, so it is checked here.
  finish();
  // Two steps that say the same would look to the player as if the first one had not counted.
  for (size_t i = 0; i < out.steps.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (!out.steps[i].look.empty() && out.steps[i].look == out.steps[j].look)
        problem(out.steps[i].line, "the step says where to look as the step of line " +
                                       std::to_string(out.steps[j].line) + " does");
  if (out.title.empty()) problem(1, "the file has no 'title:'");
  if (out.steps.empty()) problem(1, "the file has no steps");
  return out;
}

std::string levelStepsFile(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "hints/level%02d.txt", level);
  return name;
}

std::optional<LevelSteps> loadLevelSteps(const std::filesystem::path& assetRoot, int level,
                                         std::vector<std::string>& problems) {
  std::string rel = levelStepsFile(level);
  std::error_code ec;
  auto path = assetRoot / rel;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    problems.push_back(rel + ": not found in " + assetRoot.string());
    return std::nullopt;
  }
  if (size > kMaxStepsFile) {
    problems.push_back(rel + ": too big for a steps file (" + std::to_string(size) + " bytes)");
    return std::nullopt;
  }
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  // Catches a file that could not be opened. An empty file passes, and the parser then reports its
  // missing title and steps.
  if (!f) {
    problems.push_back(rel + ": cannot be read");
    return std::nullopt;
  }
  // The caller's list may already hold problems from other levels, so only growth during this
  // parse rejects the file.
  size_t before = problems.size();
  LevelSteps steps = parseLevelSteps(ss.str(), rel, problems);
  if (problems.size() != before) return std::nullopt;
  return steps;
}

std::vector<std::string> conditionFlags(const std::string& condition) {
  std::vector<std::string> out;
  // Splitting at "|" must stay the same as in conditionHolds, or the checker would look up other
  // names than the game does.
  std::istringstream in(condition);
  for (std::string part; std::getline(in, part, '|');)
    out.push_back(!part.empty() && part[0] == '!' ? part.substr(1) : part);
  return out;
}

bool conditionHolds(const std::string& condition,
                    const std::function<bool(const std::string&)>& flag) {
  std::istringstream in(condition);
  for (std::string part; std::getline(in, part, '|');) {
    bool negated = !part.empty() && part[0] == '!';
    // A part holds when the flag differs from its negation. For "!a|b" with a set and b clear,
    // both parts fail; clearing a makes the first part hold. An empty condition has no parts and
    // does not hold.
    if (flag(negated ? part.substr(1) : part) != negated) return true;
  }
  return false;
}

// Stops at the first unmet condition, so steps completed out of order do not move the hint ahead:
// with step 0 open and step 1 done the result is 0. A step without conditions would count as done,
// which is why the parser reports one.
size_t nextStep(const LevelSteps& steps, const std::function<bool(const std::string&)>& flag) {
  for (size_t i = 0; i < steps.steps.size(); ++i)
    for (auto& condition : steps.steps[i].done)
      if (!conditionHolds(condition, flag)) return i;
  return steps.steps.size();
}

std::vector<std::string> checkLevelSteps(const std::filesystem::path& assetRoot) {
  std::vector<std::string> problems;
  for (int level = 1; level <= 20; ++level) {
    auto steps = loadLevelSteps(assetRoot, level, problems);
    const StateClass* state = sceneState(level);
    // A file that failed to load has already left its problems in the list.
    if (!steps || !state) continue;
    for (auto& s : steps->steps)
      for (auto& condition : s.done)
        for (auto& f : conditionFlags(condition))
          if (!state->has(f))
            problems.push_back(levelStepsFile(level) + ":" + std::to_string(s.line) + ": '" + f +
                               "' is no flag of " + state->name());
  }
  return problems;
}

}  // namespace tr
