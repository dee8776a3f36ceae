#include "platform/stage.hpp"

#include <algorithm>

namespace tr {

Stage::Stage() {
  name = "stage";
}

namespace {

// Deepest object whose own content is under the point; children before their parent's
// content, top-most child first.
ObjectPtr deepest(const ObjectPtr& obj, Point parentPoint) {
  if (!obj->visible || obj->passThrough) return nullptr;
  auto inv = obj->localTransform().inverse();
  if (!inv) return nullptr;
  Point local = inv->apply(parentPoint);
  if (auto* c = obj->asContainer()) {
    if (c->clipRect && !c->clipRect->contains(local)) return nullptr;
    // No handler runs during a hit test, so the children need no copy here.
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (auto hit = deepest(*it, local)) return hit;
    }
  }
  if (obj->hitsContent(local)) return obj;
  return nullptr;
}

}  // namespace

ObjectPtr Stage::rawHit(Point p) {
  const auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (auto hit = deepest(*it, p)) return hit;
  }
  return nullptr;
}

ObjectPtr Stage::hitTest(Point p) {
  ObjectPtr hit = rawHit(p);
  if (!hit) return shared_from_this();
  // The outermost ancestor that keeps its children from input becomes the target.
  ObjectPtr target = hit;
  for (DisplayObject* a = hit->parent(); a && a != this; a = a->parent()) {
    auto* c = a->asContainer();
    if (c && !c->mouseChildren) target = a->shared_from_this();
  }
  // An object that takes no input passes the hit up to its parent.
  while (target.get() != this && !target->mouseEnabled) {
    Container* p2 = target->parent();
    if (!p2) break;
    target = p2->shared_from_this();
  }
  return target;
}

void Stage::dispatch(const ObjectPtr& target, PointerType type, Point p) {
  if (!target) return;
  // The propagation path is fixed before any handler runs.
  std::vector<ObjectPtr> path;
  for (DisplayObject* o = target.get(); o; o = o->parent()) path.push_back(o->shared_from_this());
  PointerEvent ev{type, target, nullptr, p};
  for (auto& o : path) {
    ev.currentTarget = o;
    o->dispatchLocal(ev);
    if (ev.stopped) break;
  }
}

void Stage::updateOver(Point p) {
  ObjectPtr target = hitTest(p);
  std::vector<ObjectPtr> chain;  // outermost first, stage excluded
  for (DisplayObject* o = target.get(); o && o != this; o = o->parent())
    chain.push_back(o->shared_from_this());
  std::reverse(chain.begin(), chain.end());

  std::vector<ObjectPtr> old;
  for (auto& w : overChain_)
    if (auto o = w.lock()) old.push_back(o);
  auto contains = [](const std::vector<ObjectPtr>& v, const ObjectPtr& o) {
    return std::find(v.begin(), v.end(), o) != v.end();
  };
  overChain_.clear();
  for (auto& o : chain) overChain_.push_back(o);

  // Leaving: deepest first. Entering: outermost first. Neither bubbles.
  for (auto it = old.rbegin(); it != old.rend(); ++it) {
    if (contains(chain, *it)) continue;
    PointerEvent ev{PointerType::Out, *it, *it, p};
    (*it)->dispatchLocal(ev);
  }
  for (auto& o : chain) {
    if (contains(old, o)) continue;
    PointerEvent ev{PointerType::Over, o, o, p};
    o->dispatchLocal(ev);
  }
}

void Stage::pointerDown(Point p) {
  // A press somewhere else than the pointer rested is a finger put down, not a mouse button.
  if (p.x != pointer_.x || p.y != pointer_.y) hovering_ = false;
  pointer_ = p;
  updateOver(p);
  down_ = true;
  ObjectPtr target = hitTest(p);
  pressTarget_ = target;
  dispatch(target, PointerType::Down, p);
}

void Stage::pointerMove(Point p) {
  if (!down_) hovering_ = true;
  pointer_ = p;
  updateOver(p);
}

void Stage::pointerUp(Point p) {
  pointer_ = p;
  updateOver(p);
  down_ = false;
  ObjectPtr target = hitTest(p);
  ObjectPtr pressed = pressTarget_.lock();
  pressTarget_.reset();
  dispatch(target, PointerType::Up, p);
  // A click is a press and a release on the same object; the release may have changed the
  // tree, so the object must still be there.
  if (pressed && pressed == target && (target.get() == this || target->onStage()))
    dispatch(target, PointerType::Click, p);
}

bool Stage::handCursorShown() {
  ObjectPtr t = hitTest(pointer_);
  for (DisplayObject* o = t.get(); o; o = o->parent())
    if (o->handCursor) return true;
  return false;
}

namespace {
void collectClips(const ObjectPtr& o, std::vector<std::shared_ptr<Clip>>& out) {
  if (o->asClip()) out.push_back(std::static_pointer_cast<Clip>(o));
  if (auto* c = o->asContainer()) {
    auto kids = c->children();
    for (auto& k : kids) collectClips(k, out);
  }
}
}  // namespace

std::vector<std::shared_ptr<Clip>> Stage::clipsOnStage() {
  std::vector<std::shared_ptr<Clip>> out;
  auto kids = children();
  for (auto& k : kids) collectClips(k, out);
  return out;
}

void Stage::stepTimelines() {
  auto clips = clipsOnStage();
  for (auto& c : clips) {
    if (!c->onStage()) continue;  // removed by an earlier clip's script in this step
    c->step();
  }
}

bool Stage::anyClipPlaying() {
  for (auto& c : clipsOnStage())
    if (c->isPlaying() && c->totalFrames() > 1) return true;
  return false;
}

void Stage::hintView(const std::string& slot, ViewHint hint) {
  if (hint.label.empty())
    hints_.erase(slot);
  else
    hints_[slot] = std::move(hint);
}

void Stage::hintPictures(const std::string& slot, std::vector<PictureHint> pictures) {
  if (pictures.empty())
    pictureHints_.erase(slot);
  else
    pictureHints_[slot] = std::move(pictures);
}

void Stage::hintTexts(const std::string& slot, std::vector<TextHint> texts) {
  if (texts.empty())
    textHints_.erase(slot);
  else
    textHints_[slot] = std::move(texts);
}

}  // namespace tr
