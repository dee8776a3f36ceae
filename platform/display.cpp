/*
 * Keeps the tree of display objects, maps points and rectangles between their coordinate spaces,
 * and delivers pointer events to listeners. A container owns its children through shared pointers,
 * while parent_ is a plain back pointer that addChildAt sets and removeChildAt clears. Global
 * transforms and the stage lookup climb that chain, so an object is on stage exactly when the root
 * above it is a Stage. Adding and removing also pass stage notifications down the subtree, and
 * adding starts a clip's pending scripts.
 */
#include "platform/display.hpp"

#include <algorithm>
#include <cmath>

#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace tr {

namespace {
// One counter for all objects, so an id is not reused by another object's listener.
ListenerId nextListenerId = 1;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

const char* pointerTypeName(PointerType t) {
  switch (t) {
    case PointerType::Down:
      return "press";
    case PointerType::Up:
      return "release";
    case PointerType::Click:
      return "click";
    case PointerType::Over:
      return "over";
    case PointerType::Out:
      return "out";
  }
  return "?";
}

// The product applies `o` first and then this one, so parent * child maps child coordinates into
// the parent's. If this scales by 2 and moves by 10, and `o` moves by 5, tx is 2 * 5 + 10 = 20.
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

std::optional<Affine> Affine::inverse() const {
  double det = a * d - b * c;
  // An object scaled to zero on either axis flattens the plane and cannot be undone, so callers
  // have to handle the missing result.
  if (std::fabs(det) < 1e-12) return std::nullopt;
  Affine r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Uses the linear part computed just above, so it has to come after it. For scale 2 and offset
  // 10, r.a is 0.5 and r.tx is -5, which takes 30 back to 10.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

bool DisplayObject::onStage() const {
  return stage() != nullptr;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // The climb may end at this object itself. In a detached tree the root is no Stage, and the cast
  // gives null.
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(shared_from_this());
}

Affine DisplayObject::localTransform() const {
  // Without rotation the sine and cosine are skipped and the off-diagonal terms are exactly zero.
  if (rotation == 0) return Affine{scaleX, 0, 0, scaleY, x, y};
  double r = rotation * kPi / 180.0;
  double cs = std::cos(r), sn = std::sin(r);
  Affine m;
  m.a = cs * scaleX;
  m.b = sn * scaleX;
  m.c = -sn * scaleY;
  m.d = cs * scaleY;
  m.tx = x;
  m.ty = y;
  return m;
}

Affine DisplayObject::globalTransform() const {
  Affine m = localTransform();
  // Each ancestor is multiplied on the left, so the nearest parent's transform applies first and
  // the root's last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const {
  return globalTransform().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
  auto inv = globalTransform().inverse();
  // With no inverse, as under an ancestor scaled to zero, the caller gets a default Point and no
  // sign of failure.
  return inv ? inv->apply(p) : Point{};
}

Rect DisplayObject::bounds() const {
  return contentBounds();
}

// Gives the upright box around the four mapped corners, so a turned rectangle may get a larger box
// than its own area. A 10 by 4 rectangle at the origin, turned by 90 degrees, gives {-4, 0, 4,
// 10}.
Rect Affine::mapRect(Rect r) const {
  const Affine& m = *this;
  Point pts[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                  m.apply({r.x + r.w, r.y + r.h})};
  double x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (auto& p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect unite(Rect a, Rect b) {
  // An empty rectangle is ignored, position included; otherwise one lying at the origin would
  // stretch the union to reach it.
  if (a.empty()) return b;
  if (b.empty()) return a;
  double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect DisplayObject::globalBounds() const {
  Affine parentM;
  if (parent_) parentM = parent_->globalTransform();
  return (parentM * localTransform()).mapRect(bounds());
}

ListenerId DisplayObject::addEventListener(PointerType type, Listener fn) {
  ListenerId id = nextListenerId++;
  listeners_.push_back({id, type, std::move(fn)});
  return id;
}

void DisplayObject::removeEventListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void DisplayObject::removeEventListeners(PointerType type) {
  std::erase_if(listeners_, [type](const Entry& e) { return e.type == type; });
}

void DisplayObject::removeAllEventListeners() {
  listeners_.clear();
}

bool DisplayObject::hasEventListener(PointerType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [type](const Entry& e) { return e.type == type; });
}

void DisplayObject::dispatchLocal(PointerEvent& ev) {
  // Iterate over a copy: handlers may add or remove listeners. One removed during the
  // dispatch does not run any more.
  std::vector<std::pair<ListenerId, Listener>> copy;
  for (auto& e : listeners_)
    if (e.type == ev.type) copy.emplace_back(e.id, e.fn);
  // A handler may take this object out of the tree and drop its last other reference, yet
  // listeners_ is still read after each call.
  auto keepAlive = shared_from_this();
  for (auto& [id, fn] : copy) {
    // A listener added during the dispatch is not in the copy, so it first runs on the next event.
    bool still = std::any_of(listeners_.begin(), listeners_.end(),
                             [id = id](const Entry& e) { return e.id == id; });
    if (!still) continue;
    fn(ev);
  }
}

// --- Container ---------------------------------------------------------------------------

ObjectPtr Container::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Container::childIndex(const DisplayObject* c) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == c) return static_cast<int>(i);
  return -1;
}

void Container::addChild(const ObjectPtr& child) {
  addChildAt(child, numChildren());
}

void Container::addChildAt(const ObjectPtr& child, int index) {
  if (!child || child.get() == this) return;
  // Refuse to make a cycle.
  for (DisplayObject* p = this; p; p = p->parent()) {
    if (p == child.get()) return;
  }
  // Within the same parent this is only a reorder: no stage notification is sent and no script is
  // started.
  if (child->parent_ == this) {
    setChildIndex(child, index);
    return;
  }
  // Leaves the old parent before the new link is made, so the child is never in two lists. If the
  // old parent was on stage, the child is told of its removal first.
  if (child->parent_) child->parent_->removeChild(child);
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  // Called after parent_ is set, so the child can already reach the stage from its handler.
  if (onStage()) child->onAddedToStage();
  // A clip made by code runs its first-frame scripts when it is first given a parent.
  if (auto* clip = child->asClip()) clip->runPendingScripts();
}

void Container::removeChild(const ObjectPtr& child) {
  int i = childIndex(child.get());
  if (i >= 0) removeChildAt(i);
}

void Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return;
  // This reference keeps the child alive past the erase, which may have dropped the last other
  // one.
  ObjectPtr c = children_[static_cast<size_t>(index)];
  bool was = onStage();
  children_.erase(children_.begin() + index);
  c->parent_ = nullptr;
  if (was) c->onRemovedFromStage();
}

// The list is looked at afresh each round, so a child added by a removal handler is taken out as
// well.
void Container::removeAllChildren() {
  while (!children_.empty()) removeChildAt(numChildren() - 1);
}

void Container::setChildIndex(const ObjectPtr& child, int index) {
  int i = childIndex(child.get());
  if (i < 0) return;
  // `index` is the place the child ends up in, after it has been lifted out. In [A, B, C], moving
  // A to 2 leaves [B, C] and then gives [B, C, A].
  index = std::clamp(index, 0, numChildren() - 1);
  if (i == index) return;
  ObjectPtr keep = children_[static_cast<size_t>(i)];
  children_.erase(children_.begin() + i);
  children_.insert(children_.begin() + index, keep);
}

ObjectPtr Container::child(const std::string& instanceName) const {
  for (auto& c : children_)
    if (c->name == instanceName) return c;
  return nullptr;
}

ObjectPtr Container::find(const std::string& instanceName) const {
  for (auto& c : children_) {
    if (c->name == instanceName) return c;
  }
  // Only when no direct child matches does the search go deeper, one branch at a time. A deep
  // match in an earlier branch therefore wins over a shallow one in a later branch.
  for (auto& c : children_) {
    if (auto* k = c->asContainer()) {
      if (auto f = k->find(instanceName)) return f;
    }
  }
  return nullptr;
}

Rect Container::bounds() const {
  Rect r = contentBounds();
  for (auto& c : children_) {
    // Only `visible` is tested, so a child with alpha 0 still adds to the bounds.
    if (!c->visible) continue;
    r = unite(r, c->localTransform().mapRect(c->bounds()));
  }
  return r;
}

void Container::onAddedToStage() {
  // Handlers may add or remove children, which would upset a loop over children_ itself.
  auto copy = children_;
  for (auto& c : copy) c->onAddedToStage();
}

// This is what carries the news down the tree: an override that does not call it keeps its
// children from hearing of the removal.
void Container::onRemovedFromStage() {
  auto copy = children_;
  for (auto& c : copy) c->onRemovedFromStage();
}

}  // namespace tr
