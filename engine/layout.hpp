// Where the shared parts of a scene sit on the 960x540 stage (see docs/scene-layout.md).
#pragma once

#include "platform/display.hpp"

namespace tr::layout {

// The inventory column on the left edge; the views use the rest of the stage.
constexpr Rect kColumn{0, 0, 112, 540};
constexpr Rect kViewArea{112, 0, 848, 540};
// Kept free for the shell's `setbtn`, `walkbtn` and `menubtn` (on `Main`'s scene frames).
constexpr Rect kShellCorner{760, 0, 200, 70};

constexpr Rect kUpButton{4, 4, 104, 56};
constexpr Point kBarOrigin{0, 64};        // `inventory_mc` in the scene clip
constexpr Rect kBarMask{0, 0, 112, 420};  // `clipRect` of `inventory_mc`: five slots
constexpr double kSlotPitch = 84;
constexpr double kSlotArt = 80;  // slot picture, centred 52 px below the slot's origin
// Home position of slot i (1..30) inside the bar; slots 6..30 lie below the mask.
constexpr Point slotHome(int i) {
  return {56, (i - 1) * kSlotPitch - 10};
}
constexpr Rect kDownButton{4, 484, 104, 52};

// Item caption, beside the slot under the pointer.
constexpr Rect kCaption{116, 0, 272, 44};

constexpr Rect kBackButton{488, 456, 96, 76};  // `backbtn` on close-up frames
constexpr Rect kCloseButton{868, 80, 80, 80};  // `closeBtn1` on inner-view frames

}  // namespace tr::layout
