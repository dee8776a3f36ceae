// What the shell and the scenes know of each other. The engine cannot include the shell
// (it sits below it), so the shell fills these hooks in when it is created.
#pragma once

#include <functional>
#include <string>

namespace tr {

struct ShellLink {
  std::function<bool()> startVar;  // true: a scene resumes from the scene store
  std::function<bool()> soundVar;  // true: effects are switched off
  std::function<void()> levup;     // the exit door ends the level
  std::function<void()> exitOpen;  // the exit door stands open: the next level is near
};
ShellLink& shellLink();

// `Data.currentlabel`: the cell through which the shell tells any scene which room to start
// in; scene 1's state class uses this same cell as its own currentlabel.
std::string& sharedCurrentLabel();

// Each scene's state class registers its resets here, by scene number 1..4. Returns what was
// registered before (tests wrap it and put it back).
std::function<void()> registerStateResets(int scene, std::function<void()> resets);
// `Data.resets()`, `Data1.resets()`, `Data2.resets()`, `Data3.resets()`, in this order.
void resetAllStates();

// A scene clip as the shell sees it: something it must tear down before it leaves the frame.
class SceneTeardown {
 public:
  virtual ~SceneTeardown() = default;
  virtual void removel1() = 0;
};

}  // namespace tr
