// Reading runner scripts: every line is checked before anything runs, so a typo on line 90
// does not cost a playthrough of 89 lines.
#include <cmath>
#include <regex>
#include <sstream>

#include "app/lib/runner.hpp"
#include "platform/json_read.hpp"

namespace tr {

namespace {

// Every kind of blank the word splitter skips, so a line of them is a blank line.
constexpr const char* kBlanks = " \t\r\n\v\f";

// Blanks inside the text stay. Text made only of blanks gives "", and once a first non-blank is
// found a last one must exist too, so b needs no check.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(kBlanks);
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(kBlanks);
  return s.substr(a, b - a + 1);
}

// Quotes mean nothing here: an argument holding spaces comes out as several words, which is why
// JSON values and hint texts are cut from the line by afterWords instead.
std::vector<std::string> splitWords(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Text after the first n words (for JSON values, which may hold spaces).
std::string afterWords(const std::string& s, int n) {
  size_t pos = 0;
  // Each pass skips blanks, then one word. For "expect hint Tap it" and n = 2, pos goes to 6, then
  // 11, and the trimmed rest is "Tap it".
  for (int i = 0; i < n; ++i) {
    pos = s.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return "";
    pos = s.find_first_of(" \t", pos);
    // The text ends with this word, so nothing follows it.
    if (pos == std::string::npos) return "";
  }
  return trim(s.substr(pos));
}

struct Form {
  const char* words;  // verb, or "expect KIND"
  Verb verb;
  const char* usage;
  // Counted after the verb's own words. parseArgs reads its required arguments without a size
  // check, so minArgs must cover them.
  int minArgs, maxArgs;
  bool input;  // may take "!" or "~"
};

// The single table of what a script may say. parseScript compares one-word entries with the verb
// and "expect KIND" entries with the first two words; usage is quoted when the argument count is
// wrong.
const Form kForms[] = {
    {"tap", Verb::Tap, "tap PATH", 1, 1, true},
    {"drag", Verb::Drag, "drag PATH PATH2", 2, 2, true},
    {"press", Verb::Press, "press PATH", 1, 1, true},
    {"release", Verb::Release, "release PATH", 1, 1, true},
    {"reach", Verb::Reach, "reach PATH", 1, 1, false},
    {"wait", Verb::Wait, "wait MS", 1, 1, false},
    {"expect screen", Verb::ExpectScreen, "expect screen LABEL", 1, 1, false},
    {"expect view", Verb::ExpectView, "expect view LABEL", 1, 1, false},
    {"expect frame", Verb::ExpectFrame, "expect frame PATH N", 2, 2, false},
    {"expect visible", Verb::ExpectVisible, "expect visible PATH", 1, 1, false},
    {"expect novisible", Verb::ExpectNoVisible, "expect novisible PATH", 1, 1, false},
    {"expect opaque", Verb::ExpectOpaque, "expect opaque PATH", 1, 1, false},
    {"expect flag", Verb::ExpectFlag, "expect flag NAME true|false", 2, 2, false},
    {"expect item", Verb::ExpectItem, "expect item ID [COUNT]", 1, 2, false},
    {"expect noitem", Verb::ExpectNoItem, "expect noitem ID", 1, 1, false},
    {"expect store", Verb::ExpectStore, "expect store STORE KEY JSON", 3, 1000, false},
    {"expect sound", Verb::ExpectSound, "expect sound NAME [TIMES]", 1, 2, false},
    {"expect nosound", Verb::ExpectNoSound, "expect nosound NAME", 1, 1, false},
    {"expect link", Verb::ExpectLink, "expect link URL", 1, 1, false},
    {"expect hint", Verb::ExpectHint, "expect hint [TEXT]", 0, 1000, false},
    {"expect lock", Verb::ExpectLock, "expect lock on|off", 1, 1, false},
    {"background", Verb::Background, "background", 0, 0, false},
    {"foreground", Verb::Foreground, "foreground", 0, 0, false},
    {"idle", Verb::Idle, "idle", 0, 0, false},
    {"restart", Verb::Restart, "restart", 0, 0, false},
    {"screenshot", Verb::Screenshot, "screenshot FILE.png", 1, 1, false},
    {"monkey", Verb::Monkey, "monkey N", 1, 1, false},
};

// Script text in a message is shown cut: a hostile line must not flood the terminal.
std::string inQuotes(const std::string& s) {
  return "\"" + shownCut(s, 80) + "\"";
}

std::string argumentCount(size_t n) {
  return n == 1 ? "1 argument" : std::to_string(n) + " arguments";
}

// Refuses an empty name anywhere in the path: "a/b" passes, while "/a", "a/" and "a//b" do not.
bool validPath(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.back() == '/') return false;
  return p.find("//") == std::string::npos;
}

std::optional<int> wholeNumber(const std::string& s, int minValue) {
  // Nine digits reach at most 999999999, which fits a 32-bit int, so stoi cannot throw. Leading
  // zeros count towards the nine.
  if (s.empty() || s.size() > 9) return std::nullopt;
  // Digits only, so a sign, a decimal point or a trailing letter makes the whole word invalid.
  for (char ch : s)
    if (ch < '0' || ch > '9') return std::nullopt;
  int v = std::stoi(s);
  if (v < minValue) return std::nullopt;
  return v;
}

// Checks one line's arguments; returns "" or "expected ... but ...".
std::string parseArgs(const Form& f, const std::string& text, ScriptLine& line) {
  // A reference, not a copy: the store and hint cases below rewrite the arguments that the line
  // keeps.
  auto& a = line.args;
  auto needPath = [&](size_t i) -> std::string {
    if (validPath(a[i])) return "";
    return "expected a PATH of names separated by \"/\" but found " + inQuotes(a[i]);
  };
  switch (f.verb) {
    case Verb::Tap:
    case Verb::Press:
    case Verb::Release:
    case Verb::Reach:
    case Verb::ExpectVisible:
    case Verb::ExpectNoVisible:
    case Verb::ExpectOpaque:
      return needPath(0);
    case Verb::Drag: {
      std::string e = needPath(0);
      return e.empty() ? needPath(1) : e;
    }
    case Verb::Wait: {
      char* end = nullptr;
      double v = std::strtod(a[0].c_str(), &end);
      // The end tests refuse a word with no number and one with a tail, such as "100ms". isfinite
      // is needed for "nan", which would pass both range comparisons. Fractions are accepted; the
      // upper limit is 24 hours.
      if (end == a[0].c_str() || *end != 0 || !std::isfinite(v) || v < 0 || v > 86400000)
        return "expected a number of milliseconds (0 to 86400000) but found " + inQuotes(a[0]);
      line.ms = v;
      return "";
    }
    case Verb::ExpectFrame: {
      if (std::string e = needPath(0); !e.empty()) return e;
      auto n = wholeNumber(a[1], 1);
      if (!n) return "expected a frame number (1 or more) but found " + inQuotes(a[1]);
      // For this verb count holds the frame number; for the item verbs it holds the item id, and
      // the amount goes to itemCount.
      line.count = *n;
      return "";
    }
    case Verb::ExpectFlag:
      if (a[1] != "true" && a[1] != "false")
        return "expected true or false but found " + inQuotes(a[1]);
      line.flagValue = a[1] == "true";
      return "";
    case Verb::ExpectItem:
    case Verb::ExpectNoItem: {
      auto id = wholeNumber(a[0], 1);
      if (!id) return "expected an item id (1 or more) but found " + inQuotes(a[0]);
      line.count = *id;
      // Only "expect item" can get here with two arguments, as the form of "expect noitem" allows
      // one. Without COUNT, itemCount keeps its initial value.
      if (a.size() > 1) {
        auto n = wholeNumber(a[1], 1);
        if (!n) return "expected a count (1 or more) but found " + inQuotes(a[1]);
        line.itemCount = *n;
      }
      return "";
    }
    case Verb::ExpectStore: {
      // Skips "expect", "store", STORE and KEY. The value is read from the line itself because
      // splitting has lost the exact blanks inside its strings.
      std::string json = afterWords(text, 4);
      JsonLimits limits;
      limits.maxDepth = kMaxStoreDepth;
      std::string why;
      auto v = readJson(json, limits, why);
      if (!v) return "expected a JSON value but found " + inQuotes(json);
      line.json = std::move(*v);
      // Drops the pieces of the JSON text, now held parsed in line.json, and leaves STORE and KEY.
      a.resize(2);
      return "";
    }
    case Verb::ExpectSound:
      if (a.size() > 1) {
        auto n = wholeNumber(a[1], 1);
        if (!n) return "expected how many times (1 or more) but found " + inQuotes(a[1]);
        line.itemCount = *n;
      }
      return "";
    case Verb::ExpectLock:
      if (a[0] != "on" && a[0] != "off") return "expected on or off but found " + inQuotes(a[0]);
      line.flagValue = a[0] == "on";
      return "";
    case Verb::Monkey: {
      auto n = wholeNumber(a[0], 1);
      // wholeNumber alone would let through up to 999999999, so the upper limit is tested here.
      if (!n || *n > 10000000)
        return "expected a number of monkey steps (1 to 10000000) but found " + inQuotes(a[0]);
      line.count = *n;
      return "";
    }
    // Leaves exactly one argument, "" when no text was given, although the form allows none.
    case Verb::ExpectHint:
      // The text as written, spaces and all; none means every step is done.
      a.assign(1, afterWords(text, 2));
      return "";
    case Verb::Screenshot: {
      const std::string& file = a[0];
      // Five characters mean at least one before ".png"; the size test also has to come first, or
      // size() - 4 could wrap around.
      if (file.size() < 5 || file.substr(file.size() - 4) != ".png")
        return "expected a file name ending in .png but found " + inQuotes(file);
      return "";
    }
    // Verbs without a case have only their argument count checked, and so would a new kForms entry
    // until it gets one.
    default:
      return "";
  }
}

}  // namespace

// The whole name must match: "zoom12" does, "zoom" and "zoom1a" do not.
bool isNavigationName(const std::string& name) {
  static const std::regex kView("(main|zoom|iner)[0-9]+");
  return name == "backbtn" || name == "closeBtn1" || std::regex_match(name, kView);
}

// Stops at the first bad line. The result holds either every checked line or an error with no
// lines; a script of blanks and comments gives neither.
ParsedScript parseScript(const std::string& text, const std::string& fileLabel) {
  ParsedScript out;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  if (text.size() > kMaxScriptBytes) {
    out.error = fileLabel + ": the script has " + std::to_string(text.size()) +
                " bytes, more than the " + std::to_string(kMaxScriptBytes) + " a script may have";
    return out;
  }
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so the number in a message matches the one in an editor.
    ++number;
    std::string t = trim(raw);
    if (t.empty() || t[0] == '#') continue;
    ScriptLine line;
    line.number = number;
    line.text = shownCut(t, kMaxShownLine);
    // Clears the lines already accepted, so that a caller cannot run half a script.
    auto fail = [&](const std::string& why) {
      out.error = fileLabel + ":" + std::to_string(number) + ": " + line.text + ": " + why;
      out.lines.clear();
      return out;
    };
    if (t.size() > kMaxScriptLine)
      return fail("expected a line of at most " + std::to_string(kMaxScriptLine) +
                  " characters but it has " + std::to_string(t.size()));
    auto words = splitWords(t);
    if (words.empty()) continue;
    std::string verb = words[0];
    // A lone "!" or "~" is left whole and reported as unknown. Only one mark is removed, so
    // "tap!~" becomes "tap!" and finds no form.
    bool bang = verb.size() > 1 && verb.back() == '!';
    bool tilde = verb.size() > 1 && verb.back() == '~';
    if (bang || tilde) verb.pop_back();
    const Form* form = nullptr;
    size_t used = 1;
    for (auto& f : kForms) {
      std::string w = f.words;
      if (w.rfind("expect ", 0) == 0) {
        if (verb == "expect" && words.size() > 1 && w == "expect " + words[1]) {
          form = &f;
          used = 2;
        }
      } else if (w == verb) {
        form = &f;
      }
    }
    if (!form) {
      if (verb == "expect")
        return fail(
            "expected expect screen, view, frame, visible, novisible, opaque, flag, item, noitem, "
            "store, sound, nosound, link, hint or lock but found " +
            inQuotes(words.size() > 1 ? "expect " + words[1] : "expect"));
      return fail(
          "expected a line (tap, drag, press, release, reach, wait, expect, background, "
          "foreground, idle, restart, screenshot, monkey) but found " +
          inQuotes(words[0]));
    }
    // "expect! screen" did find its form, since the mark was removed first; it is refused here.
    if ((bang || tilde) && (!form->input || used == 2))
      return fail(std::string("expected \"") + (bang ? "!" : "~") +
                  "\" only after tap, drag, press or release but found " + inQuotes(words[0]));
    line.verb = form->verb;
    // No mark sets settle alone, "~" sets sameFrame alone, and "!" sets neither.
    line.settle = !bang && !tilde;
    line.sameFrame = tilde;
    line.args.assign(words.begin() + long(used), words.end());
    // Must come before parseArgs, which relies on these counts.
    if (int(line.args.size()) < form->minArgs || int(line.args.size()) > form->maxArgs)
      return fail("expected " + inQuotes(form->usage) + " but found " +
                  argumentCount(line.args.size()));
    // Takes t rather than line.text, which may be cut for display and would break a long JSON
    // value.
    if (std::string why = parseArgs(*form, t, line); !why.empty()) return fail(why);
    out.lines.push_back(std::move(line));
  }
  return out;
}

}  // namespace tr
