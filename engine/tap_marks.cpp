// Showing what can be tapped: for a moment every spot of the view in sight that takes the
// pointer (hotspot, pickup, drop target, control) gets an outline. Nothing else changes.
#include "engine/kind_support.hpp"
#include "engine/scene_clip.hpp"
#include "platform/platform.hpp"

namespace tr {

namespace {
// These names count as tappable even with no listener on the object: they are the ones
// SceneClip::zoomfun routes by. The two lists have to be kept in step.
bool routedByName(const std::string& name) {
  return name == "backbtn" || name == "closeBtn1" || name.find("zoom") != std::string::npos ||
         name.find("main") != std::string::npos;
}

bool takesPointer(const DisplayObject& o) {
  return o.hasEventListener(PointerType::Click) || o.hasEventListener(PointerType::Up) ||
         o.hasEventListener(PointerType::Down) || routedByName(o.name);
}
}  // namespace

// One request shared by the whole program, not kept per scene. showTappableOnStart sets it and the
// next scene to call showTappableIfAsked takes it.
static bool& tappableOnStart() {
  static bool pending = false;
  return pending;
}

void SceneClip::showTappableOnStart() {
  tappableOnStart() = true;
}

void SceneClip::showTappableIfAsked() {
  if (!tappableOnStart()) return;
  // Cleared before the marks are shown, so one request serves one scene even when showTappable
  // returns early.
  tappableOnStart() = false;
  showTappable();
}

std::vector<ObjectPtr> SceneClip::tappableInView() const {
  std::vector<ObjectPtr> found;
  auto bar = bar_.lock();
  auto down = downbtn_.lock(), up = upbtn_.lock();
  std::function<void(const ObjectPtr&)> walk = [&](const ObjectPtr& o) {
    // Returning here drops everything below the object too. By contrast, mouseEnabled being false
    // rules out only the object itself, and its children are still walked.
    if (!o->visible || o == bar || o == down || o == up) return;
    if (o->mouseEnabled && takesPointer(*o) && !o->globalBounds().empty()) {
      found.push_back(o);
      return;  // what it holds answers as part of it
    }
    auto* c = o->asContainer();
    if (!c || !c->mouseChildren) return;
    for (auto& k : c->children()) walk(k);
  };
  for (auto& k : children()) walk(k);
  return found;
}

void SceneClip::showTappable() {
  if (tornDown_ || !started_) return;
  clearTapMarks();
  for (auto& o : tappableInView()) {
    Rect g = o->globalBounds();
    // The margin of 4 is added in global units before mapping. A spot at (100, 50) sized 20 by 10
    // gives the corners (96, 46) and (124, 64).
    Point a = globalToLocal({g.x - 4, g.y - 4});
    Point b = globalToLocal({g.x + g.w + 4, g.y + g.h + 4});
    tapMarks_.push_back(overlay(*this, "engine/tap_mark.svg", {a.x, a.y, b.x - a.x, b.y - a.y},
                                nullptr, "tapmark"));
  }
  std::weak_ptr<SceneClip> weak = std::static_pointer_cast<SceneClip>(shared_from_this());
  tapMarkTimer_ = pf().scheduler.setTimeout(kTapMarksMs, [weak] {
    if (auto s = weak.lock()) {
      // Zeroed first, so that clearTapMarks does not try to cancel the timer that is running right
      // now.
      s->tapMarkTimer_ = 0;
      s->clearTapMarks();
    }
  });
}

void SceneClip::clearTapMarks() {
  if (tapMarkTimer_ && Platform::exists()) pf().scheduler.cancel(tapMarkTimer_);
  tapMarkTimer_ = 0;
  for (auto& m : tapMarks_)
    if (auto o = m.lock()) o->removeFromParent();
  tapMarks_.clear();
}

}  // namespace tr
