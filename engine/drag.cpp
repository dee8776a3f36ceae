// Tap or drag on an inventory slot, told apart by how far the pointer moves. A tap selects,
// deselects or examines (`downFun`, on the release); a drag carries the item's picture under
// the finger to a drop target, and back to its slot when no rule takes it there.
#include <cmath>

#include "engine/scene_clip.hpp"
#include "platform/platform.hpp"

namespace tr {

void SceneClip::beginPress(int i) {
  cancelPress();
  if (!slot(i)) return;
  press_.active = true;
  press_.slot = i;
  press_.at = stage() ? stage()->pointer() : Point{};
  std::weak_ptr<SceneClip> weak = std::static_pointer_cast<SceneClip>(shared_from_this());
  press_.follow = pf().scheduler.onFrame([weak] {
    if (auto s = weak.lock(); s && !s->tornDown_) s->followPointer();
  });
}

// Under a finger the picture rides above it, where it can be seen; under a mouse it is the
// pointer.
double SceneClip::dragLift() const {
  return stage() && stage()->hovering() ? 0 : kDragLift;
}

void SceneClip::followPointer() {
  if (!press_.active || !stage()) return;
  Point p = stage()->pointer();
  checkDragStart(p);
  if (press_.ghost) {
    Point local = globalToLocal({p.x, p.y - dragLift()});
    press_.ghost->x = local.x;
    press_.ghost->y = local.y;
  }
}

void SceneClip::checkDragStart(Point p) {
  if (!press_.active || press_.dragging) return;
  if (std::hypot(p.x - press_.at.x, p.y - press_.at.y) <= kDragSlop) return;
  int i = press_.slot;
  if (objectId(i) == 0 || slotFree(i)) {
    // Nothing to carry: the press stays a tap on an empty slot when it ends.
    return;
  }
  press_.dragging = true;
  hideCaption();
  selectForDrag(i);
  press_.ghost = itemPicture(i, {p.x, p.y - dragLift()});
}

void SceneClip::selectForDrag(int i) {
  // A drag uses the item whatever the selection was, and examines nothing.
  auto s = slot(i);
  clearHighlights();
  dumobj_ = s;
  placeholder_ = false;
  clicked = true;
  s->alpha = 0.5;
  s->glow = glow_;
}

void SceneClip::endPress(Point p) {
  if (!press_.active) return;
  checkDragStart(p);
  Press done = press_;
  press_ = Press{};
  if (done.follow) pf().scheduler.cancel(done.follow);
  if (!done.dragging) {
    downFun(done.slot);
    showCaptionAfterTap(done.slot);
    return;
  }
  if (!done.ghost) return;
  if (done.used) {
    done.ghost->removeFromParent();
    return;
  }
  glideBack(done.ghost, done.slot, done.dropped);
}

ClipPtr SceneClip::itemPicture(int i, Point stagePoint) {
  auto ghost = pf().library.create(cat_.flightClip);
  if (!ghost) return nullptr;
  ghost->gotoAndStop(objectId(i));
  ghost->passThrough = true;  // the release finds what lies under the carried item
  ghost->name = "dragged";
  addChild(ghost);
  Point local = globalToLocal(stagePoint);
  ghost->x = local.x;
  ghost->y = local.y;
  return ghost;
}

Point SceneClip::slotPoint(int i) const {
  auto s = slot(i);
  if (!s || !s->parent()) return {};
  return s->parent()->localToGlobal({s->x, s->y + kFlightDropY});
}

void SceneClip::glideBack(const ClipPtr& ghost, int i, bool refused) {
  auto s = slot(i);
  if (!s || !s->parent()) {
    ghost->removeFromParent();
    return;
  }
  Point to = globalToLocal(slotPoint(i));
  auto glide = [ghost, to] {
    pf().scheduler.tweenTo(ghost, to.x, to.y, kGlideBackMs, Ease::InOutQuad,
                           [ghost] { ghost->removeFromParent(); });
  };
  if (!refused) {
    glide();
    return;
  }
  // No rule takes the item here: a shake of the head, a soft "no", then home.
  playsound("refuse");
  double x0 = ghost->x, y0 = ghost->y;
  auto step = std::make_shared<std::function<void(int)>>();
  std::weak_ptr<std::function<void(int)>> weakStep = step;
  *step = [ghost, x0, y0, glide, weakStep](int n) {
    static constexpr double kShake[] = {9, -9, 6, -4, 0};
    if (n >= 5) {
      glide();
      return;
    }
    auto next = weakStep.lock();
    pf().scheduler.tweenTo(ghost, x0 + kShake[n], y0, 45, Ease::Linear, [next, n] {
      if (next) (*next)(n + 1);
    });
  };
  (*step)(0);
}

void SceneClip::refuseSelected() {
  int i = selectedSlot();
  auto s = slot(i);
  if (!s) return;
  if (s->y == kParkY) {  // scrolled out of the bar: the sound alone
    playsound("refuse");
    return;
  }
  if (auto ghost = itemPicture(i, slotPoint(i)))
    glideBack(ghost, i, true);
  else
    playsound("refuse");
}

void SceneClip::cancelPress() {
  if (press_.follow && Platform::exists()) pf().scheduler.cancel(press_.follow);
  if (press_.ghost) press_.ghost->removeFromParent();
  press_ = Press{};
}

}  // namespace tr
