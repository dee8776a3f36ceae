// The deep monkey: random taps and drags from the states a playthrough reaches, not only
// from a fresh start. After each run the invariants are checked, the saved state goes back
// to what the playthrough had (the monkey may have used up an item or solved a lock out of
// turn, which a fixed script cannot follow), the app is relaunched, Continue resumes the
// level and the walk returns to the view the script was in; then the script plays on, so
// every run also proves that the level can still be finished from there.
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/lib/runner.hpp"
#include "platform/probe.hpp"

namespace tr {

namespace {

bool isFlagKey(const std::string& key, const Value& v) {
  return v.is_boolean() && key != "saved" && key.rfind("inv", 0) != 0;
}

std::set<std::string> trueFlags(Store& escape) {
  std::set<std::string> out;
  for (auto& [k, v] : escape.all())
    if (isFlagKey(k, v) && v.get<bool>()) out.insert(k);
  return out;
}

// Anything the game writes to stderr while the monkey plays counts as an error.
class ErrorLog {
 public:
  ErrorLog() : old_(std::cerr.rdbuf(buf_.rdbuf())) {}
  ~ErrorLog() { std::cerr.rdbuf(old_); }
  std::string text() const { return buf_.str(); }

 private:
  std::stringstream buf_;
  std::streambuf* old_;
};

}  // namespace

std::string DeepFigures::summary() const {
  std::string out;
  for (auto& [level, d] : levels) {
    if (d.keySteps == 0) continue;
    std::set<std::string> ofPlay;
    for (auto& f : d.monkeyFlags)
      if (d.playthroughFlags.count(f)) ofPlay.insert(f);
    out += "level " + std::to_string(level) + ": " + std::to_string(d.keySteps) + " key steps, " +
           std::to_string(d.steps) + " monkey steps, flags reached " +
           std::to_string(ofPlay.size()) + " of the playthrough's " +
           std::to_string(d.playthroughFlags.size()) + " (" +
           std::to_string(d.monkeyNewFlags.size()) + " set by the monkey itself, " +
           std::to_string(d.monkeyFlags.size() - ofPlay.size()) +
           " the playthrough never sets), saved state changed by " + std::to_string(d.changedSave) +
           " of " + std::to_string(d.keySteps) + " runs, level finished by the monkey in " +
           std::to_string(d.finished) + "\n";
  }
  return out;
}

std::string Runner::deepMonkey(int steps, uint64_t seed, const std::string& where, DeepLevel* fig) {
  Platform* p = &*game_->platform;
  std::string view;
  {
    // Held only here: nothing of this app may outlive it across the relaunch below.
    ClipPtr scene = probe().scene ? probe().scene() : nullptr;
    if (!scene) return "expected a running level for the monkey to start in, but none runs";
    view = scene->currentLabel();
  }
  // Where the playthrough is: both stores as they stand (written through at once).
  std::map<std::string, std::map<std::string, Value>> before;
  for (const char* name : {"level", "escape"}) before[name] = p->stores.open(name)->all();
  auto levelNow = [&](Platform& pl) {
    auto v = pl.stores.open("level")->get("levSec");
    return v && v->is_number_integer() ? v->get<int>() : 0;
  };
  int level = levelNow(*p);
  std::set<std::string> start = trueFlags(*p->stores.open("escape"));

  Random rnd(seed);
  bool left = false;
  std::string head = where + ": monkey seed " + std::to_string(seed);
  {
    ErrorLog log;
    for (int i = 1; i <= steps; ++i) {
      std::string prefix = head + ": step " + std::to_string(i) + " of " + std::to_string(steps);
      std::string what, why;
      try {
        why = monkeyStep(rnd, prefix + ": ", what, true);
        if (why.empty()) why = checkInvariants();
      } catch (const std::exception& e) {
        why = std::string("the game threw: ") + e.what();
      }
      if (why.empty() && !log.text().empty()) why = "the game logged: " + log.text();
      if (!why.empty()) return "monkey step " + std::to_string(i) + " (" + what + "): " + why;
      bool out = levelNow(*game_->platform) == level + 1 ||
                 (probe().screen && probe().screen() == "endpage");
      if (fig && !left && out) {
        left = true;
        ++fig->finished;
      }
      if (fig && levelNow(*game_->platform) == level) {
        for (auto& f : trueFlags(*game_->platform->stores.open("escape"))) {
          fig->monkeyFlags.insert(f);
          if (!start.count(f)) fig->monkeyNewFlags.insert(f);
        }
      }
    }
    if (fig) fig->steps += steps;
  }

  // Back to where the playthrough was: its saved state, a relaunch, Continue, its view.
  p = &*game_->platform;
  bool changed = false;
  for (auto& [name, data] : before) {
    auto store = p->stores.open(name);
    // The view the monkey left does not count: the walk back puts it right.
    auto now = store->all();
    auto was = data;
    now.erase("currentlabel");
    was.erase("currentlabel");
    if (now != was) changed = true;
    store->clear();
    for (auto& [k, v] : data) store->set(k, v);
  }
  if (fig && changed) ++fig->changedSave;
  auto known = views_;
  if (std::string why = restart(); !why.empty()) return "the relaunch after the monkey: " + why;
  views_ = std::move(known);
  if (std::string why = doTap("continuebtn", true); !why.empty())
    return "Continue after the monkey: " + why;
  if (std::string why = reachView(view); !why.empty()) return "back to the view: " + why;
  markInput();
  return "";
}

RunResult Runner::runDeep(const std::string& path, int steps, int onlyLine, uint64_t seed,
                          DeepFigures* figures, int firstLevel, int lastLevel) {
  std::string why;
  if (!scriptFileOk(path, why)) return {false, path + ": " + why, 0, 0};
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  ParsedScript script = parseScript(ss.str(), path);
  if (!script.error.empty()) return {false, script.error, 0, 0};
  if (onlyLine > 0) {
    bool found = false;
    for (auto& l : script.lines) found |= l.number == onlyLine;
    if (!found)
      return {false, path + ":" + std::to_string(onlyLine) + ": no script line there", 0, 0};
  }
  deepSeed_ = seed;
  DeepFigures own;
  DeepFigures& fig = figures ? *figures : own;
  // A key step: the script has set a new flag and checked what it expects of it, and its
  // next line acts again. The monkey runs there, before that line.
  auto acts = [](Verb v) {
    return v == Verb::Tap || v == Verb::Drag || v == Verb::Press || v == Verb::Release ||
           v == Verb::Reach;
  };
  std::set<std::string> seen;  // true flags at the last key step
  RunResult r = runParsed(script, path, [&](const ScriptLine& line, const ScriptLine& next) {
    Platform& p = *game_->platform;
    bool inLevel = probe().scene && probe().scene();
    auto flags = inLevel ? trueFlags(*p.stores.open("escape")) : std::set<std::string>{};
    auto v = p.stores.open("level")->get("levSec");
    int level = v && v->is_number_integer() ? v->get<int>() : 0;
    if (!inLevel || level < firstLevel || level > lastLevel) {
      seen.clear();
      return std::string();
    }
    DeepLevel& d = fig.levels[level];
    d.playthroughFlags.insert(flags.begin(), flags.end());
    bool grew = false;
    for (auto& f : flags) grew |= !seen.count(f);
    // An inner view closes on a resume (its item goes back to the bar), so the run waits for
    // the next key step outside one.
    // Continue shows the room's main view (scene 1: the view recorded last), and a walk
    // from there could show a view, and set its clue flag, out of turn; so the run waits
    // for the script to stand where Continue brings it back.
    ClipPtr scene = probe().scene();
    std::string view = scene->currentLabel();
    bool inner = view.rfind("iner", 0) == 0;
    std::string room = "main" + std::to_string((level - 1) % 5 + 1);
    bool back = view == room || scene->className == "gameMc_34";
    scene.reset();  // the relaunch after the monkey frees this app
    bool here = onlyLine > 0 ? line.number == onlyLine
                             : grew && acts(next.verb) && next.settle && !inner && back;
    if (!here || !quiet()) return std::string();
    seen = flags;
    ++d.keySteps;
    std::string where = path + ":" + std::to_string(line.number);
    if (progress_) progress_(where + ": monkey");
    return deepMonkey(steps, seed + uint64_t(line.number), where, &d);
  });
  if (!r.ok) return r;
  long total = 0;
  for (auto& [l, d] : fig.levels) total += d.steps;
  r.message = "deep monkey ok: " + std::to_string(total) + " steps from " + path + "\n" +
              fig.summary() + r.message;
  return r;
}

}  // namespace tr
