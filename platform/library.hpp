// The clip library: clip classes drawn in the editor, loaded from JSON files under assets/.
//
// File format (one or more files, any folder below the asset root, each "*.json"):
//
//   { "clips": {
//       "ClassName": {
//         "frames": 3,                       // total frames, >= 1
//         "labels": { "open": 2 },           // label -> frame
//         "children": [                      // depth order: later entries are drawn on top
//           { "name": "bg", "picture": "scene1/box.svg", "x": 0, "y": 0, "w": 120, "h": 80 },
//           { "name": "hit", "hit": true, "x": 0, "y": 0, "w": 120, "h": 80, "span": [1, 1] },
//           { "name": "pt1", "clip": "Symbol1_70", "x": 30, "y": 20, "span": [3, 3] },
//           { "name": "txt", "text": "", "size": 18, "color": "#ffffff", "align": "center",
//             "bold": true, "w": 40, "h": 24 },
//           { "name": "lid", "picture": "scene1/lid.svg", "w": 120, "h": 30,
//             "keys": [ { "frame": 2, "y": 0 }, { "frame": 6, "y": -40, "alpha": 0.2 } ] }
//         ] } } }
//
// A child lives on the frames of its "span" (default: all frames). "keys" tween position,
// scale, rotation and opacity linearly between keyframes; before the first and after the
// last key the nearest key holds. Optional on every child: "alpha", "visible", "scaleX",
// "scaleY", "rotation", "hand" (hand cursor), "mouse" (mouseEnabled), "mouseChildren".
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip.hpp"

namespace tr {

enum class ChildKind { Clip, Picture, Text, Hit };

// Bounds of what the loader takes; the real library stays far inside them.
constexpr size_t kMaxAssetFileBytes = 16 * 1024 * 1024;
constexpr int kMaxAssetDepth = 32;  // JSON nesting within one file
constexpr int kMaxFrames = 100000;  // frames of one clip class
constexpr int kMaxNesting = 48;     // clips inside clips, from any class down

struct Keyframe {
  int frame = 1;
  std::optional<double> x, y, alpha, scaleX, scaleY, rotation;
};

struct ChildDef {
  std::string name;
  ChildKind kind = ChildKind::Picture;
  std::string ref;  // clip class, or picture path
  double x = 0, y = 0, w = 0, h = 0;
  int first = 1, last = 0;  // span; last 0 = to the clip's last frame
  double alpha = 1, scaleX = 1, scaleY = 1, rotation = 0;
  bool visible = true;
  std::optional<bool> hand, mouse, mouseChildren;
  std::vector<Keyframe> keys;
  // text fields
  std::string text;
  double size = 16;
  uint32_t color = 0;
  bool bold = false;
  TextAlign align = TextAlign::Left;
  std::string font = "sans";

  bool activeOn(int frame, int totalFrames) const {
    int end = last > 0 ? last : totalFrames;
    return frame >= first && frame <= end;
  }
};

struct ClipDef {
  std::string className;
  std::string file;  // where it was defined
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<ChildDef> children;
};

// What a behaviour class needs of its library symbol; verified by the checker.
struct ChildExpect {
  std::string name;
  int minFrames = 0;  // if > 0: the child must be a clip with at least this many frames
};
struct ClipExpect {
  std::vector<ChildExpect> children;  // named children placed on some frame
  std::vector<std::string> labels;
  int minFrames = 0;
};

// Clips that contain themselves (directly or through others) and chains of clips nested more
// than kMaxNesting deep, among the clips reachable from roots; each problem names file,
// clip and field.
std::vector<std::string> containmentProblems(
    const std::vector<const ClipDef*>& roots,
    const std::function<const ClipDef*(const std::string&)>& lookup);

class Library {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;

  // Loads every "*.json" below root (sorted by path), or only those whose path relative to
  // root `only` accepts (it is asked about folders too: one it turns down is not entered). Returns
  // the problems found; on any problem in a file, none of that file's clips is taken.
  std::vector<std::string> loadDirectory(
      const std::filesystem::path& root,
      const std::function<bool(const std::filesystem::path&)>& only = nullptr);
  // Parses one file's text (used by loadDirectory and tests). Problems name fileLabel.
  std::vector<std::string> loadText(const std::string& text, const std::string& fileLabel);

  const std::filesystem::path& assetRoot() const { return root_; }
  void setAssetRoot(const std::filesystem::path& root) { root_ = root; }

  const ClipDef* find(const std::string& className) const;
  bool has(const std::string& className) const { return find(className) != nullptr; }
  const std::map<std::string, ClipDef>& clips() const { return defs_; }

  // Binds a behaviour class to a library symbol, with what it expects of the symbol.
  void bind(const std::string& className, Factory factory, ClipExpect expect = {});
  // Declares expectations without a behaviour class (e.g. clips looked up by code).
  void expect(const std::string& className, ClipExpect expect);
  bool isBound(const std::string& className) const { return factories_.count(className) > 0; }

  // Creates an instance of a clip class with the children of its frame 1. An unknown class
  // gives an empty one-frame clip and a message on stderr; it never fails.
  std::shared_ptr<Clip> create(const std::string& className);

  // Verifies the library against itself and against what the code expects. Returns the
  // problems found, each naming file, clip and field.
  std::vector<std::string> check() const;

 private:
  friend class Clip;
  ObjectPtr createChild(const ChildDef& cd, Clip::Queue& queue);

  std::filesystem::path root_;
  std::map<std::string, ClipDef> defs_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::vector<ClipExpect>> expects_;
  int building_ = 0;  // clips being built inside each other right now
};

// Applies the static properties of a placement to a fresh instance.
void applyChildDef(DisplayObject& obj, const ChildDef& cd);
// Applies the keyframe tween of a placement for a frame (if it has keys).
void applyKeys(DisplayObject& obj, const ChildDef& cd, int frame);

}  // namespace tr
