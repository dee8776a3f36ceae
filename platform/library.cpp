/*
 * Turns JSON text into clip definitions and builds display objects from them. loadDirectory hands
 * each readable file's text to loadText, which checks it with parseChild and containmentProblems
 * and adds its clips to defs_ only when nothing was wrong. create and createChild then work from
 * those definitions: they make a clip, let it enter frame 1, run init() and collect its scripts in
 * a queue. A clip may name a class that a later file defines, so missing references are left to
 * check(), which belongs after the last load, bind and expect. Problems come back as texts, not as
 * exceptions.
 */
#include "platform/library.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/json_read.hpp"

namespace tr {

using nlohmann::json;

namespace {

// Says where in a file the parser stands, so that fail() can name the place. Copies share one
// problems list through the pointer: loadText copies it for each child, and the messages still end
// up together in the order they were found.
struct Ctx {
  std::string file, clip, where;
  std::vector<std::string>* problems;
  void fail(const std::string& field, const std::string& what) const {
    // Names come from the file: a hostile one is shown cut, never whole.
    std::string msg = file;
    if (!clip.empty()) msg += ": clip '" + shownCut(clip, 80) + "'";
    if (!where.empty()) msg += ": " + shownCut(where, 100);
    msg += ": field '" + shownCut(field, 80) + "': " + what;
    problems->push_back(msg);
  }
};

// The result says whether parsing may go on, not whether a value was read: an absent optional key
// gives true and leaves out at its default. A required key that is absent is reported and gives
// false.
bool getNumber(const json& j, const char* key, double& out, const Ctx& c, bool required = false) {
  if (!j.contains(key)) {
    if (required) c.fail(key, "missing");
    return !required;
  }
  if (!j[key].is_number()) {
    c.fail(key, "must be a number");
    return false;
  }
  out = j[key].get<double>();
  return true;
}

// An integer within lo..hi; a wider one is refused, never wrapped into range.
bool intValue(const json& v, const std::string& field, int lo, int hi, int& out, const Ctx& c) {
  if (!v.is_number_integer()) {
    c.fail(field, "must be an integer");
    return false;
  }
  // An empty result means the integer lies outside lo..hi. The comparison as double only picks the
  // wording: 100001 for a limit of 100000 reads "must be at most 100000, not 100001".
  auto n = intIn(v, lo, hi);
  if (!n) {
    bool low = v.get<double>() < double(lo);
    c.fail(field, (low ? "must be at least " + std::to_string(lo)
                       : "must be at most " + std::to_string(hi)) +
                      ", not " + shownCut(v.dump(), 40));
    return false;
  }
  out = int(*n);
  return true;
}

// An absent key leaves out unset, so the caller can tell "not given" from an explicit false.
bool getBool(const json& j, const char* key, std::optional<bool>& out, const Ctx& c) {
  if (!j.contains(key)) return true;
  if (!j[key].is_boolean()) {
    c.fail(key, "must be true or false");
    return false;
  }
  out = j[key].get<bool>();
  return true;
}

// Takes an integer from 0 to 0xFFFFFF or a "#rrggbb" text. It reports nothing itself, the caller
// does, and out may already be overwritten when a text is refused.
bool parseColor(const json& v, uint32_t& out) {
  if (v.is_number_integer()) {
    auto n = intIn(v, 0, 0xFFFFFF);
    if (n) out = uint32_t(*n);
    return bool(n);
  }
  if (!v.is_string()) return false;
  std::string s = v.get<std::string>();
  if (s.size() != 7 || s[0] != '#') return false;
  try {
    size_t pos = 0;
    out = static_cast<uint32_t>(std::stoul(s.substr(1), &pos, 16));
    // stoul stops quietly at the first character that is no hex digit, so the count of characters
    // used must be the full six: "#12g456" stops after two and is refused.
    return pos == 6;
  } catch (...) {
    return false;
  }
}

// The field names a child may have. A field newly read in parseChild must be added here too, or
// files that use it are refused as having an unknown field.
const std::set<std::string> kChildKeys = {
    "name",  "clip",          "picture", "text",    "hit",    "x",      "y",        "w",
    "h",     "span",          "alpha",   "visible", "scaleX", "scaleY", "rotation", "hand",
    "mouse", "mouseChildren", "keys",    "size",    "color",  "bold",   "align",    "font"};

// Fills cd from one child entry and goes on after most errors, so that one load reports as many
// problems as possible. Wherever ok turns false a problem has been recorded as well; loadText
// relies on that to refuse the file. After a false result cd is only partly filled.
bool parseChild(const json& j, ChildDef& cd, int frames, const Ctx& c) {
  bool ok = true;
  if (!j.is_object()) {
    c.fail("children", "each child must be an object");
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!kChildKeys.count(it.key())) {
      c.fail(it.key(), "unknown field");
      ok = false;
    }
  }
  if (j.contains("name")) {
    if (!j["name"].is_string()) {
      c.fail("name", "must be a text");
      ok = false;
    } else {
      cd.name = j["name"].get<std::string>();
    }
  }
  // Counts the kind fields present. With two of them cd.kind holds the later one, but the count of
  // 2 gets the child refused below.
  int kinds = 0;
  if (j.contains("clip")) {
    ++kinds;
    cd.kind = ChildKind::Clip;
    if (!j["clip"].is_string() || j["clip"].get<std::string>().empty()) {
      c.fail("clip", "must be a clip class name");
      ok = false;
    } else {
      cd.ref = j["clip"].get<std::string>();
    }
  }
  if (j.contains("picture")) {
    ++kinds;
    cd.kind = ChildKind::Picture;
    if (!j["picture"].is_string() || j["picture"].get<std::string>().empty()) {
      c.fail("picture", "must be a picture path");
      ok = false;
    } else {
      cd.ref = j["picture"].get<std::string>();
      // The text is known not to be empty here, so reading its first character is valid. The test
      // for ".." looks anywhere in the path, so a plain name like "a..b.svg" is refused as well.
      if (cd.ref.find("..") != std::string::npos || cd.ref[0] == '/') {
        c.fail("picture", "must be a path inside the asset folder");
        ok = false;
      }
    }
  }
  if (j.contains("text")) {
    ++kinds;
    cd.kind = ChildKind::Text;
    if (!j["text"].is_string()) {
      c.fail("text", "must be a text");
      ok = false;
    } else {
      cd.text = j["text"].get<std::string>();
    }
  }
  if (j.contains("hit")) {
    ++kinds;
    cd.kind = ChildKind::Hit;
    if (!j["hit"].is_boolean() || !j["hit"].get<bool>()) {
      c.fail("hit", "must be true");
      ok = false;
    }
  }
  if (kinds != 1) {
    c.fail("clip|picture|text|hit", "exactly one of them is needed");
    ok = false;
  }
  // The &= form still makes the call when ok is already false, where && would skip it and hide the
  // later problems.
  ok &= getNumber(j, "x", cd.x, c);
  ok &= getNumber(j, "y", cd.y, c);
  // Only a clip may leave out its size, as createChild uses w and h just for the other kinds. An
  // entry with no kind field keeps the default Picture and is asked for a size too.
  bool needSize = cd.kind != ChildKind::Clip;
  ok &= getNumber(j, "w", cd.w, c, needSize);
  ok &= getNumber(j, "h", cd.h, c, needSize);
  if (needSize && (cd.w < 0 || cd.h < 0)) {
    c.fail("w/h", "must not be negative");
    ok = false;
  }
  ok &= getNumber(j, "alpha", cd.alpha, c);
  ok &= getNumber(j, "scaleX", cd.scaleX, c);
  ok &= getNumber(j, "scaleY", cd.scaleY, c);
  ok &= getNumber(j, "rotation", cd.rotation, c);
  ok &= getNumber(j, "size", cd.size, c);
  // visible and bold are plain bools in ChildDef with defaults of their own, so they pass through
  // optionals and are copied only if given. hand, mouse and mouseChildren stay optional up to
  // applyChildDef.
  std::optional<bool> vis, bold;
  ok &= getBool(j, "visible", vis, c);
  ok &= getBool(j, "bold", bold, c);
  ok &= getBool(j, "hand", cd.hand, c);
  ok &= getBool(j, "mouse", cd.mouse, c);
  ok &= getBool(j, "mouseChildren", cd.mouseChildren, c);
  if (vis) cd.visible = *vis;
  if (bold) cd.bold = *bold;
  if (j.contains("color") && !parseColor(j["color"], cd.color)) {
    c.fail("color", "must be \"#rrggbb\"");
    ok = false;
  }
  if (j.contains("font")) {
    if (!j["font"].is_string()) {
      c.fail("font", "must be a text");
      ok = false;
    } else {
      cd.font = j["font"].get<std::string>();
    }
  }
  if (j.contains("align")) {
    std::string a = j["align"].is_string() ? j["align"].get<std::string>() : "";
    if (a == "left")
      cd.align = TextAlign::Left;
    else if (a == "center")
      cd.align = TextAlign::Center;
    else if (a == "right")
      cd.align = TextAlign::Right;
    else {
      c.fail("align", "must be \"left\", \"center\" or \"right\"");
      ok = false;
    }
  }
  if (j.contains("span")) {
    const json& s = j["span"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number_integer() || !s[1].is_number_integer()) {
      c.fail("span", "must be [first, last] frame numbers");
      ok = false;
    } else {
      // Both ends are first read over the whole int range, so that the message can show them as
      // numbers. With 3 frames, [2, 5] gives "frames 2..5 are outside 1..3"; a reversed pair such
      // as [3, 2] gets the same message. An accepted last is at least 1, so it can't be mistaken
      // for the 0 that means "to the end".
      auto first = intIn(s[0], INT32_MIN, INT32_MAX), last = intIn(s[1], INT32_MIN, INT32_MAX);
      cd.first = first ? int(*first) : 0;
      cd.last = last ? int(*last) : 0;
      if (!first || !last || cd.first < 1 || cd.last < cd.first || cd.last > frames) {
        std::string asked = first && last
                                ? std::to_string(cd.first) + ".." + std::to_string(cd.last)
                                : shownCut(s.dump(), 60);
        c.fail("span", "frames " + asked + " are outside 1.." + std::to_string(frames));
        ok = false;
      }
    }
  }
  if (j.contains("keys")) {
    const json& ks = j["keys"];
    if (!ks.is_array() || ks.empty()) {
      c.fail("keys", "must be a list of keyframes");
      ok = false;
    } else {
      // Keyframes must rise strictly, since applyKeys finds its neighbours by walking the list in
      // order. Frames count from 1, so starting at 0 lets the first key sit on frame 1; in 2, 6, 6
      // the second 6 is refused.
      int prev = 0;
      for (auto& k : ks) {
        Keyframe kf;
        if (!k.is_object() || !k.contains("frame") || !k["frame"].is_number_integer()) {
          c.fail("keys", "each keyframe needs an integer \"frame\"");
          ok = false;
          continue;
        }
        if (!intValue(k["frame"], "keys.frame", 1, frames, kf.frame, c)) {
          ok = false;
          continue;
        }
        if (kf.frame <= prev || kf.frame > frames) {
          c.fail("keys", "keyframe " + std::to_string(kf.frame) +
                             " is out of order or past the last frame");
          ok = false;
        }
        prev = kf.frame;
        // A property the keyframe leaves out stays unset, which is different from 0: applyKeys
        // then passes over this key for that property.
        auto opt = [&](const char* key, std::optional<double>& out) {
          if (!k.contains(key)) return;
          if (!k[key].is_number()) {
            c.fail(std::string("keys.") + key, "must be a number");
            ok = false;
            return;
          }
          out = k[key].get<double>();
        };
        opt("x", kf.x);
        opt("y", kf.y);
        opt("alpha", kf.alpha);
        opt("scaleX", kf.scaleX);
        opt("scaleY", kf.scaleY);
        opt("rotation", kf.rotation);
        cd.keys.push_back(kf);
      }
    }
  }
  return ok;
}

}  // namespace

// Takes a file whole or not at all. The clips gather in a local map and move into defs_ at the
// very end, so each early return leaves the library as it was.
std::vector<std::string> Library::loadText(const std::string& text, const std::string& fileLabel) {
  std::vector<std::string> problems;
  Ctx c{fileLabel, "", "", &problems};
  JsonLimits limits;
  limits.maxBytes = kMaxAssetFileBytes;
  limits.maxDepth = kMaxAssetDepth;
  limits.comments = true;
  std::string why;
  std::optional<json> read = readJson(text, limits, why);
  if (!read) {
    problems.push_back(fileLabel + ": " + why);
    return problems;
  }
  json& doc = *read;
  if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
    c.fail("clips", "the file must be an object with a \"clips\" object");
    return problems;
  }
  std::map<std::string, ClipDef> parsed;
  for (auto it = doc["clips"].begin(); it != doc["clips"].end(); ++it) {
    Ctx cc{fileLabel, it.key(), "", &problems};
    const json& j = it.value();
    ClipDef d;
    d.className = it.key();
    d.file = fileLabel;
    if (!j.is_object()) {
      cc.fail("(clip)", "must be an object");
      continue;
    }
    for (auto k = j.begin(); k != j.end(); ++k) {
      if (k.key() != "frames" && k.key() != "labels" && k.key() != "children")
        cc.fail(k.key(), "unknown field");
    }
    // Must come before labels and children, which are checked against d.frames. A refused value
    // leaves the default of 1, so labels and spans beyond frame 1 are then reported as well.
    if (j.contains("frames")) intValue(j["frames"], "frames", 1, kMaxFrames, d.frames, cc);
    if (j.contains("labels")) {
      if (!j["labels"].is_object()) {
        cc.fail("labels", "must be an object of label: frame");
      } else {
        // A frame can carry one label. The JSON object is walked in key order, so with "a": 2 and
        // "b": 2 it is "b" that gets reported.
        std::set<int> used;
        for (auto l = j["labels"].begin(); l != j["labels"].end(); ++l) {
          if (!l.value().is_number_integer()) {
            cc.fail("labels." + l.key(), "must be a frame number");
            continue;
          }
          auto n = intIn(l.value(), INT32_MIN, INT32_MAX);
          int f = n ? int(*n) : 0;
          if (!n || f < 1 || f > d.frames) {
            cc.fail("labels." + l.key(), "frame " + shownCut(l.value().dump(), 40) +
                                             " is outside 1.." + std::to_string(d.frames));
            continue;
          }
          if (!used.insert(f).second) {
            cc.fail("labels." + l.key(), "frame " + std::to_string(f) + " already has a label");
            continue;
          }
          d.labels[l.key()] = f;
        }
      }
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) {
        cc.fail("children", "must be a list");
      } else {
        int idx = 0;
        for (auto& cj : j["children"]) {
          // Counted from 1 and before parsing, so the number in a message matches the position in
          // the list even after refused entries.
          ++idx;
          Ctx ch = cc;
          ch.where = "child " + std::to_string(idx);
          if (cj.is_object() && cj.contains("name") && cj["name"].is_string())
            ch.where += " '" + shownCut(cj["name"].get<std::string>(), 60) + "'";
          ChildDef cd;
          // Leaving out a refused child doesn't let a thinned clip through: its recorded problem
          // stops the whole file further down.
          if (parseChild(cj, cd, d.frames, ch)) d.children.push_back(std::move(cd));
        }
      }
    }
    // Compares with the files loaded before, so the first definition stands and the later file is
    // refused. Loading the same clips a second time fails here too.
    if (defs_.count(d.className)) {
      cc.fail("(name)", "clip class is also defined in " + defs_[d.className].file);
    }
    parsed[d.className] = std::move(d);
  }
  if (!problems.empty()) return problems;
  // A clip that contains itself would build forever; this file's clips must close no loop
  // and nest no deeper than the builder allows, with what is loaded already.
  auto lookup = [&](const std::string& n) -> const ClipDef* {
    // This file's clips are looked up first, then the loaded ones. A name found in neither gives
    // null, which the walk passes over.
    auto it = parsed.find(n);
    if (it != parsed.end()) return &it->second;
    auto old = defs_.find(n);
    return old == defs_.end() ? nullptr : &old->second;
  };
  // This file's clips are enough as starting points for finding loops: a loop that it closes has
  // to run through one of them.
  std::vector<const ClipDef*> roots;
  for (auto& [k, v] : parsed) roots.push_back(&v);
  problems = containmentProblems(roots, lookup);
  if (!problems.empty()) return problems;
  for (auto& [k, v] : parsed) defs_[k] = std::move(v);
  return problems;
}

// Measures how deep clips nest, with a stack of its own. A clip counts 1 plus the deepest clip
// inside it: if A holds B and B holds C, then C is 1, B is 2 and A is 3. Finished depths are kept,
// so a clip used in many places is walked once.
std::vector<std::string> containmentProblems(
    const std::vector<const ClipDef*>& roots,
    const std::function<const ClipDef*(const std::string&)>& lookup) {
  std::vector<std::string> problems;
  // Depth-first over "contains" (a child placed on any frame), without recursion: a long
  // chain in a hostile file must not run this off the stack either.
  std::map<const ClipDef*, int> depth;  // done: nesting below and including it
  // Holds exactly the clips now on the stack. Meeting one of them again means a loop, while
  // meeting a finished clip again is ordinary reuse.
  std::set<const ClipDef*> onPath;
  std::set<const ClipDef*> tooDeep;
  // One clip being walked: next is the index of the child to look at next, deepest the greatest
  // depth finished among its children so far.
  struct Step {
    const ClipDef* def;
    size_t next = 0;
    int deepest = 0;
  };
  for (const ClipDef* root : roots) {
    if (depth.count(root)) continue;
    std::vector<Step> stack{{root}};
    onPath.insert(root);
    while (!stack.empty()) {
      Step& top = stack.back();
      if (top.next < top.def->children.size()) {
        const ChildDef& cd = top.def->children[top.next++];
        if (cd.kind != ChildKind::Clip) continue;
        const ClipDef* sub = lookup(cd.ref);
        // An unknown class is no nesting problem; check() reports it under the child that names
        // it.
        if (!sub) continue;
        if (onPath.count(sub)) {
          // Builds the loop's path from the stack, leaving out what merely leads to it: with A, B,
          // C on the stack and C holding B, the text is "B -> C -> B". The child is then skipped,
          // so the walk still ends.
          std::string loop;
          bool in = false;
          for (auto& st : stack) {
            in = in || st.def == sub;
            if (in) loop += st.def->className + " -> ";
          }
          loop += sub->className;
          problems.push_back(sub->file + ": clip '" + shownCut(sub->className, 80) +
                             "': field 'children': contains itself (" + shownCut(loop, 200) + ")");
          continue;
        }
        if (auto it = depth.find(sub); it != depth.end()) {
          top.deepest = std::max(top.deepest, it->second);
          continue;
        }
        onPath.insert(sub);
        // Adding a step may move the stack's storage and leave top dangling, so the loop starts
        // over at once and fetches it anew.
        stack.push_back({sub});
        continue;
      }
      // All children are done. The depth and the definition are copied out because pop_back() ends
      // the life of top; the depth is then handed up to the containing clip.
      int d = top.deepest + 1;
      const ClipDef* def = top.def;
      depth[def] = d;
      onPath.erase(def);
      stack.pop_back();
      if (!stack.empty()) stack.back().deepest = std::max(stack.back().deepest, d);
      // Only the clip this walk started from is reported, as those below it belong to the same
      // chain. A depth of 48 passes, 49 does not.
      if (d > kMaxNesting && stack.empty()) tooDeep.insert(def);
    }
  }
  for (const ClipDef* def : tooDeep)
    problems.push_back(def->file + ": clip '" + shownCut(def->className, 80) +
                       "': field 'children': clips nest " + std::to_string(depth[def]) +
                       " deep inside it, more than " + std::to_string(kMaxNesting));
  return problems;
}

std::vector<std::string> Library::loadDirectory(
    const std::filesystem::path& root,
    const std::function<bool(const std::filesystem::path&)>& only) {
  namespace fs = std::filesystem;
  std::vector<std::string> problems;
  // Kept even if the folder turns out to be missing. check() resolves picture paths against it.
  root_ = root;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    problems.push_back(root.string() + ": asset folder not found");
    return problems;
  }
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    // Kept apart from ec, which ends the walk when set: failing to tell the type of one entry must
    // not stop the search.
    std::error_code kind;
    if (it->is_directory(kind)) {
      // A folder `only` turns down is not even walked (the first frame's part of the library
      // need not look through every picture of every scene).
      if (only && !only(it->path().lexically_relative(root))) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(kind) && it->path().extension() == ".json" &&
        (!only || only(it->path().lexically_relative(root))))
      files.push_back(it->path());
  }
  // The directory iterator promises no order. Sorting makes it predictable which of two files
  // defining the same class is loaded and which is refused.
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    // Binary mode hands the bytes to the parser unchanged, without line-end translation.
    std::ifstream in(f, std::ios::binary);
    std::string label = fs::relative(f, root, ec).string();
    if (!in) {
      problems.push_back(label + ": cannot be read");
      continue;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // Each file stands or falls by itself; a refused one doesn't keep the next from loading.
    auto p = loadText(ss.str(), label);
    problems.insert(problems.end(), p.begin(), p.end());
  }
  return problems;
}

// The pointer leads into defs_. A std::map doesn't move its entries when others are added, so it
// outlasts later loads.
const ClipDef* Library::find(const std::string& className) const {
  auto it = defs_.find(className);
  return it == defs_.end() ? nullptr : &it->second;
}

// Binding a class again replaces its factory but adds to its expectations, so check() tests the
// earlier ones too.
void Library::bind(const std::string& className, Factory factory, ClipExpect ex) {
  factories_[className] = std::move(factory);
  expects_[className].push_back(std::move(ex));
}

void Library::expect(const std::string& className, ClipExpect ex) {
  expects_[className].push_back(std::move(ex));
}

// The optional settings are written only if the file gave them; otherwise the object keeps what
// its own class set. mouseChildren has a meaning only for containers and is passed over for other
// objects.
void applyChildDef(DisplayObject& obj, const ChildDef& cd) {
  obj.name = cd.name;
  obj.x = cd.x;
  obj.y = cd.y;
  obj.alpha = cd.alpha;
  obj.scaleX = cd.scaleX;
  obj.scaleY = cd.scaleY;
  obj.rotation = cd.rotation;
  obj.visible = cd.visible;
  if (cd.hand) obj.handCursor = *cd.hand;
  if (cd.mouse) obj.mouseEnabled = *cd.mouse;
  if (cd.mouseChildren)
    if (auto* c = obj.asContainer()) c->mouseChildren = *cd.mouseChildren;
}

void applyKeys(DisplayObject& obj, const ChildDef& cd, int frame) {
  if (cd.keys.empty()) return;
  // Each property tweens between the keyframes that set it.
  auto value = [&](auto member, double base) {
    // Keys that don't set this property are ignored. before becomes the last key at or before the
    // frame, after the first one at or behind it, which works because the loader insists on rising
    // frames.
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    for (auto& k : cd.keys) {
      if (!(k.*member)) continue;
      if (k.frame <= frame) before = &k;
      if (k.frame >= frame && !after) after = &k;
    }
    if (!before && !after) return base;
    if (!before) return *(after->*member);
    // On a keyframe both pointers name the same key, and returning here avoids a division by zero
    // below.
    if (!after || after == before) return *(before->*member);
    // With y 0 at frame 2 and -40 at frame 6, frame 3 gives t = 0.25 and y = -10. If alpha is set
    // only at frame 6, to 0.2, there is no pair to tween and 0.2 holds on every frame.
    double t = double(frame - before->frame) / double(after->frame - before->frame);
    return *(before->*member) + (*(after->*member) - *(before->*member)) * t;
  };
  obj.x = value(&Keyframe::x, cd.x);
  obj.y = value(&Keyframe::y, cd.y);
  obj.alpha = value(&Keyframe::alpha, cd.alpha);
  obj.scaleX = value(&Keyframe::scaleX, cd.scaleX);
  obj.scaleY = value(&Keyframe::scaleY, cd.scaleY);
  obj.rotation = value(&Keyframe::rotation, cd.rotation);
}

namespace {
// Gives a plain Clip when no factory is bound or the factory returns null, so callers can use the
// result without a test.
std::shared_ptr<Clip> makeClip(const std::map<std::string, Library::Factory>& factories,
                               const std::string& className) {
  auto it = factories.find(className);
  std::shared_ptr<Clip> c;
  if (it != factories.end()) c = it->second();
  if (!c) c = std::make_shared<Clip>();
  return c;
}
}  // namespace

// Builds one placed child and appends the scripts of a clip child to the caller's queue. Clips
// take the longer path because their own children must be built along with them.
ObjectPtr Library::createChild(const ChildDef& cd, Clip::Queue& queue) {
  ObjectPtr obj;
  switch (cd.kind) {
    case ChildKind::Clip: {
      auto c = makeClip(factories_, cd.ref);
      c->className = cd.ref;
      c->def_ = find(cd.ref);
      if (!c->def_) std::cerr << "twentyrooms: no clip class '" << cd.ref << "' in the library\n";
      // The loader refuses loops and deep nests; a library built by hand is held here.
      if (c->def_ && building_ >= kMaxNesting) {
        std::cerr << "twentyrooms: clip class '" << shownCut(cd.ref, 80) << "' nests more than "
                  << kMaxNesting << " deep; left empty\n";
        // Without a definition the clip has nothing further to build, which ends the descent. At a
        // building_ of 47 a clip is still built, at 48 it is left empty.
        c->def_ = nullptr;
      }
      // Counts this clip as under construction until the case is left, also when a factory's
      // init() throws; a count left too high would make later clips come out empty.
      struct Depth {
        int& n;
        explicit Depth(int& v) : n(++v) {}
        ~Depth() { --n; }
      } depthGuard(building_);
      c->lib_ = this;
      // Comes before init(), so the behaviour class sees its placement and may change it. For that
      // reason the call after the switch leaves clips out: it would undo those changes.
      applyChildDef(*c, cd);
      // Build frame 1 (its new children queue their scripts after its own), then let the
      // behaviour class set itself up; the scripts run as part of the parent's frame.
      Clip::Queue own;
      c->buildQueue_ = &own;
      c->enterFrame(1, own);
      c->init();
      // own is a local, so the clip must let go of the pointer before the case ends.
      c->buildQueue_ = nullptr;
      // The scripts go to the parent's queue just below, so they are marked as taken; create() has
      // no parent queue and keeps them in the clip instead.
      c->initialTaken_ = true;
      for (auto& p : own) queue.push_back(p);
      obj = c;
      break;
    }
    case ChildKind::Picture: {
      auto p = std::make_shared<Picture>();
      p->source = cd.ref;
      p->width = cd.w;
      p->height = cd.h;
      obj = p;
      break;
    }
    case ChildKind::Text: {
      auto t = std::make_shared<TextField>();
      t->text = cd.text;
      t->width = cd.w;
      t->height = cd.h;
      t->size = cd.size;
      t->color = cd.color;
      t->bold = cd.bold;
      t->align = cd.align;
      t->font = cd.font;
      obj = t;
      break;
    }
    case ChildKind::Hit: {
      auto h = std::make_shared<HitArea>();
      h->width = cd.w;
      h->height = cd.h;
      obj = h;
      break;
    }
  }
  if (cd.kind != ChildKind::Clip) applyChildDef(*obj, cd);
  return obj;
}

// Follows the same steps as createChild for a clip without a parent: there is no placement to
// apply, and the frame 1 scripts wait in initialScripts_ with initialTaken_ false.
std::shared_ptr<Clip> Library::create(const std::string& className) {
  auto c = makeClip(factories_, className);
  c->className = className;
  c->def_ = find(className);
  if (!c->def_) std::cerr << "twentyrooms: no clip class '" << className << "' in the library\n";
  c->lib_ = this;
  Clip::Queue q;
  c->buildQueue_ = &q;
  c->enterFrame(1, q);
  c->init();
  c->buildQueue_ = nullptr;
  c->initialScripts_ = std::move(q);
  c->initialTaken_ = false;
  return c;
}

std::vector<std::string> Library::check() const {
  namespace fs = std::filesystem;
  std::vector<std::string> problems;
  {
    // Walks again from every loaded clip, since one loaded early may have grown deeper through a
    // class that a later file defined.
    std::vector<const ClipDef*> roots;
    for (auto& [name, d] : defs_) roots.push_back(&d);
    problems = containmentProblems(roots, [this](const std::string& n) { return find(n); });
  }
  for (auto& [name, d] : defs_) {
    for (auto& cd : d.children) {
      std::string where = d.file + ": clip '" + name + "': child '" + cd.name + "'";
      if (cd.kind == ChildKind::Clip && !find(cd.ref))
        problems.push_back(where + ": field 'clip': no clip class '" + cd.ref + "'");
      // Without an asset root, as when clips came through loadText alone, picture files can't be
      // located and aren't checked.
      if (cd.kind == ChildKind::Picture && !root_.empty()) {
        std::error_code ec;
        if (!fs::is_regular_file(root_ / cd.ref, ec))
          problems.push_back(where + ": field 'picture': file '" + cd.ref + "' not found");
      }
    }
  }
  for (auto& [name, list] : expects_) {
    const ClipDef* d = find(name);
    if (!d) {
      problems.push_back("(library): clip '" + name + "': field '(class)': the code needs it");
      // Nothing more can be compared without a definition, so a missing class gives one message
      // however many expectations it has.
      continue;
    }
    for (auto& ex : list) {
      if (d->frames < ex.minFrames)
        problems.push_back(d->file + ": clip '" + name + "': field 'frames': has " +
                           std::to_string(d->frames) + ", the code needs " +
                           std::to_string(ex.minFrames));
      for (auto& l : ex.labels)
        if (!d->labels.count(l))
          problems.push_back(d->file + ": clip '" + name + "': field 'labels': no label '" + l +
                             "'");
      for (auto& ce : ex.children) {
        // Names need not be unique within a clip; the first child with the name is the one
        // measured.
        const ChildDef* found = nullptr;
        for (auto& cd : d->children)
          if (cd.name == ce.name) {
            found = &cd;
            break;
          }
        if (!found) {
          problems.push_back(d->file + ": clip '" + name + "': field 'children': no child '" +
                             ce.name + "'");
          continue;
        }
        if (ce.minFrames > 0) {
          const ClipDef* cd = found->kind == ChildKind::Clip ? find(found->ref) : nullptr;
          // A child that is no clip, or whose class is unknown, counts as 0 frames, so a picture
          // where 3 frames are needed is reported as "has 0, the code needs 3".
          int have = cd ? cd->frames : 0;
          if (have < ce.minFrames)
            problems.push_back(d->file + ": clip '" + name + "': child '" + ce.name +
                               "': field 'frames': has " + std::to_string(have) +
                               ", the code needs " + std::to_string(ce.minFrames));
        }
      }
    }
  }
  return problems;
}

}  // namespace tr
