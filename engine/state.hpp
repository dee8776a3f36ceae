// A scene's state class (`Data`, `Data1`, `Data2`, `Data3`): the named flags of all its rooms,
// the view last shown, the running scene clip and the input lock.
//
// The fields are static in spirit: a scene defines its state class once, as a global object,
// and every clip of that scene reads and writes the same one. A level file names flags as
// text ("key_hit1"), so the class keeps them in a table by name; an unknown name is a fault of
// the level data, reported on stderr, never a crash.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.hpp"

namespace tr {

struct StateClassDef {
  int scene = 0;                   // 1..4 registers `resets` with the shell; 0 (fixtures) does not
  std::string name;                // "Data", "Data1", ...
  std::vector<std::string> flags;  // every state flag of the scene, all false at start
  // Scene 1: `currentlabel` is the shell's shared cell `Data.currentlabel` itself.
  bool sharesCurrentLabel = false;
};

class StateClass {
 public:
  explicit StateClass(StateClassDef def);
  StateClass(const StateClass&) = delete;
  StateClass& operator=(const StateClass&) = delete;

  const std::string& name() const { return def_.name; }
  int scene() const { return def_.scene; }
  const std::vector<std::string>& flagNames() const { return def_.flags; }
  bool has(const std::string& flag) const { return values_.count(flag) > 0; }

  // In memory only; scene code writes flags through `SceneClip::setFlag`, which also stores.
  bool get(const std::string& flag) const;
  void set(const std::string& flag, bool value);

  // The label of the view last shown in this scene ("main1" at start).
  std::string& currentlabel();

  // The scene clip running now for this scene (set by the clip when it starts).
  std::weak_ptr<Clip> stageIns;

  // Every flag false, `currentlabel` "main1", plus whatever the scene adds (`extraResets`).
  void resets();
  std::function<void()> extraResets;

  // The input lock: `stageIns` stops taking pointer input, itself and all its children.
  void enablefalse();
  void enabletrue();
  bool inputLocked() const;

 private:
  StateClassDef def_;
  std::map<std::string, bool> values_;
  std::string ownLabel_ = "main1";
};

}  // namespace tr
