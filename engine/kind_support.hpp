// The pieces the engine's kinds are built of, apart from their frames: the check of the flags
// a kind names against the scene's state class, the list of problems found on the way, and
// the counting of the locks (a two-tap swap, a sequence, a keypad entry).
#pragma once

#include <string>
#include <vector>

#include "engine/kinds.hpp"
#include "engine/state.hpp"
#include "platform/library.hpp"

namespace tr {

// ---- what a press shows ---------------------------------------------------------------------

// A picture laid over a control to show what happened to it; hit tests look through it, so
// what lies under it stays as tappable as before.
class Overlay : public Picture {
 public:
  Overlay() { passThrough = true; }
  Rect bounds() const override { return {}; }  // adds nothing to its holder's area
};

constexpr double kPressedHoldMs = 100;  // the pressed look stays this long after the release
constexpr double kRefusedFlashMs = 900;

// The control's area in its parent's coordinates.
Rect areaInParent(const DisplayObject& control);
// Lays an overlay of `source` over `area` of `holder` (just above `above`, if given).
std::shared_ptr<Overlay> overlay(Container& holder, const std::string& source, Rect area,
                                 const DisplayObject* above = nullptr,
                                 const std::string& name = "");
// The pressed look: a shade over the control from the press until kPressedHoldMs after the
// release, wherever the release is.
void showPressed(const ObjectPtr& control);
// An entry the lock did not take: `area` of `holder` blinks red twice.
void flashRefused(Container& holder, Rect area);
// A dial display on its last frame carries a stop bar below it; on other frames none.
void markDialEnd(const ObjectPtr& display);

// Dots above a lock's buttons, one per press of an entry, filled as the entry grows.
class EntryMarks {
 public:
  // `over`: the buttons' area in `holder`; `length` dots.
  void build(Container& holder, Rect over, size_t length);
  void show(size_t pressed);
  // The area the dots take in their holder.
  Rect area() const { return area_; }
  size_t length() const { return dots_.size(); }

 private:
  std::vector<std::weak_ptr<Overlay>> dots_;
  Rect area_{};
};

// Keeps a problem found while binding a table (for the checker) and says it on stderr.
void reportKindProblem(std::vector<std::string>& problems, const std::string& problem);

// Each named flag that `state` does not have is a problem of the clip `className`. Empty
// names (a flag a kind leaves unset) are skipped.
void checkKindFlags(const std::string& className, const std::vector<std::string>& flags,
                    const StateClass& state, std::vector<std::string>& problems);

// The last frame a kind's cues name, or `atLeast` if that is later.
int lastCueFrame(const Cues& cues, int atLeast);

// Tiles that trade places two taps at a time (swap puzzles, card holders): the first tap picks
// a tile (it glows until the next swap), a tap on another swaps the two on screen and in
// `place`, a tap on the picked one keeps it picked. `place[n]` is the place tile n stands at
// (index 0 unused).
struct TileSwap {
  std::vector<ObjectPtr> tiles{};  // found by the number in their names ("N3" is tile 3)
  std::vector<int> place{};
  int picked = 0;

  ObjectPtr tile(int n) const;
  void tap(int n);
  // Every tile stands at its own place (place[n] == n for each n from 1).
  bool allHome() const;
};

// A press on a sequence lock's button `v`: `count` goes on while the presses follow `code` and
// starts again at a wrong one (a wrong press is not the first press of a new try). True once the
// whole code has been pressed in order.
bool sequencePress(size_t& count, const std::vector<int>& code, int v);

// The display `txt` of a keypad and how far the digits typed into it follow a code: each digit
// is added to the display; the count goes on while the digits follow the code and starts again
// at a wrong one; one digit more than the code empties the display and the count.
class KeypadEntry {
 public:
  // Count 0 and an empty display.
  void clear(const Clip& pad);
  void digit(const Clip& pad, const std::vector<int>& code, int v);
  // The whole code has been typed, in order.
  bool complete(const std::vector<int>& code) const { return count_ == code.size(); }

 private:
  size_t count_ = 0;
};

}  // namespace tr
