// The tiered hints of the help page: each level's way out as a list of steps, read from
// assets/hints/levelNN.txt. The same files make the offline walkthrough pages
// (tools/shell_art/walkthrough.py), so a hint and the walkthrough never tell different stories.
//
// A steps file is lines of "key: text"; '#' starts a comment line, blank lines are free.
//   title: / intro: / answers: / answer: / tip:   the walkthrough page's own parts
//   step                   begins a step; its lines follow:
//     done: COND ...       conditions that all hold once the step is done; a condition is a
//                          scene flag, "!FLAG" (the flag is false) or several of those
//                          joined by "|" (any one of them holds)
//     look: TEXT           where to look (the first hint)
//     do: TEXT             what to do there (the second hint, and the walkthrough's step)
//     slides: / table:     further detail only the walkthrough page shows (a numbered list,
//                          a row of a small table: see tools/shell_art/walkthrough.py)
// In texts, *bold* and `code` mark what the page shows in bold or as an answer; the hint
// shows the words without the marks.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tr {

struct HintStep {
  int line = 0;                   // where the step begins in its file
  std::vector<std::string> done;  // every condition holds: the step is behind the player
  std::string look;               // plain text
  std::string what;               // plain text
};

struct LevelSteps {
  std::string title;
  std::vector<HintStep> steps;
};

// Parses one steps file. Problems ("FILE:LINE: what is wrong") go to problems; what was read
// is returned even then, and only a file without problems should be used.
LevelSteps parseLevelSteps(const std::string& text, const std::string& fileLabel,
                           std::vector<std::string>& problems);

// "hints/level07.txt" for level 7.
std::string levelStepsFile(int level);

// Reads and parses the steps of a level from the asset folder; nullopt, with the problems,
// when the file is missing or faulty.
std::optional<LevelSteps> loadLevelSteps(const std::filesystem::path& assetRoot, int level,
                                         std::vector<std::string>& problems);

// The flag names a condition reads ("!a|b" reads a and b).
std::vector<std::string> conditionFlags(const std::string& condition);
// Whether a condition holds, flag telling whether a flag is set.
bool conditionHolds(const std::string& condition,
                    const std::function<bool(const std::string&)>& flag);

// Index of the first step not yet done (flag says whether a flag is set); steps.size() when
// every step is done.
size_t nextStep(const LevelSteps& steps, const std::function<bool(const std::string&)>& flag);

// Text without the *bold* and `code` marks.
std::string plainText(const std::string& marked);

// Checks the steps files of all twenty levels: each is present and well formed, has steps,
// and names only flags of its own scene's state class.
std::vector<std::string> checkLevelSteps(const std::filesystem::path& assetRoot);

}  // namespace tr
