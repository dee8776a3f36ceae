// The display tree: objects, containers, timeline clips, text, pictures and hit areas.
//
// Everything here runs on the one game thread. Objects are held by shared_ptr; a parent
// owns its children, a child only knows its parent by a plain back pointer that the parent
// clears when it lets the child go. Code that wants to keep an object across calls keeps a
// shared_ptr or a weak_ptr, never a raw pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tr {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
};

// 2D affine transform: [a c tx; b d ty].
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Rect mapRect(Rect r) const;               // the axis-aligned rectangle that holds r after this
  Affine operator*(const Affine& o) const;  // this after o
  std::optional<Affine> inverse() const;
};

// The smallest rectangle holding both; an empty one adds nothing.
Rect unite(Rect a, Rect b);

struct Glow {
  uint32_t color = 0xFFFFFF;
  double alpha = 1.0;
  double blurX = 5, blurY = 5;
  double strength = 5;
  int quality = 2;
  bool inner = false;
};

enum class PointerType { Down, Up, Click, Over, Out };
const char* pointerTypeName(PointerType t);

class DisplayObject;
class Container;
class Clip;
class Stage;

struct PointerEvent {
  PointerType type;
  std::shared_ptr<DisplayObject> target;         // deepest object under the pointer
  std::shared_ptr<DisplayObject> currentTarget;  // object whose listener runs now
  Point stage;                                   // pointer in stage coordinates
  bool stopped = false;
  void stopPropagation() { stopped = true; }
};

using Listener = std::function<void(PointerEvent&)>;
using ListenerId = uint64_t;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::string name;       // instance name
  std::string className;  // library symbol, or "" for plain objects
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  bool visible = true;
  double alpha = 1.0;
  std::optional<Glow> glow;
  bool handCursor = false;   // show a hand over this object
  bool mouseEnabled = true;  // false: a hit on this object passes to its parent
  // True: hit tests look through this object and what it holds, as if it were not there (an
  // item carried by the pointer, a mark laid over a control).
  bool passThrough = false;

  Container* parent() const { return parent_; }
  bool onStage() const;  // attached, through its ancestors, to a stage
  Stage* stage() const;
  // Detach from the parent, if any. The object lives on while someone holds it.
  void removeFromParent();

  Affine localTransform() const;
  Affine globalTransform() const;  // local to stage
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;

  // Own content rectangle in local coordinates (pictures, text, hit areas).
  virtual Rect contentBounds() const { return {}; }
  // Bounds of the whole subtree in local coordinates (only visible parts).
  virtual Rect bounds() const;
  // Bounds in stage coordinates (axis aligned).
  Rect globalBounds() const;
  // Does the point (local coordinates) fall on this object's own content?
  virtual bool hitsContent(Point local) const { return contentBounds().contains(local); }

  ListenerId addEventListener(PointerType type, Listener fn);
  void removeEventListener(ListenerId id);
  void removeEventListeners(PointerType type);
  void removeAllEventListeners();
  bool hasEventListener(PointerType type) const;

  // Run this object's listeners for the event (no bubbling).
  void dispatchLocal(PointerEvent& ev);

  std::weak_ptr<DisplayObject> weak() { return weak_from_this(); }
  template <class T>
  std::shared_ptr<T> self() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

  virtual Container* asContainer() { return nullptr; }
  virtual Clip* asClip() { return nullptr; }

  // Called when the object joins or leaves a stage (through any ancestor).
  virtual void onAddedToStage() {}
  virtual void onRemovedFromStage() {}

 private:
  friend class Container;
  Container* parent_ = nullptr;
  struct Entry {
    ListenerId id;
    PointerType type;
    Listener fn;
  };
  std::vector<Entry> listeners_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
 public:
  bool mouseChildren = true;  // false: this container is the target for hits on its children
  // A mask in local coordinates: children are drawn and hit only inside it (the inventory
  // strip shows five slots of thirty).
  std::optional<Rect> clipRect;

  const std::vector<ObjectPtr>& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  ObjectPtr childAt(int index) const;
  int childIndex(const DisplayObject* child) const;  // -1 if not a child

  void addChild(const ObjectPtr& child);
  void addChildAt(const ObjectPtr& child, int index);
  void removeChild(const ObjectPtr& child);
  void removeChildAt(int index);
  void removeAllChildren();
  void setChildIndex(const ObjectPtr& child, int index);
  void bringToFront(const ObjectPtr& child) { setChildIndex(child, numChildren() - 1); }

  // First direct child with that instance name.
  ObjectPtr child(const std::string& instanceName) const;
  template <class T>
  std::shared_ptr<T> childAs(const std::string& instanceName) const {
    return std::dynamic_pointer_cast<T>(child(instanceName));
  }
  // First descendant (depth first, in display order) with that instance name.
  ObjectPtr find(const std::string& instanceName) const;
  template <class T>
  std::shared_ptr<T> findAs(const std::string& instanceName) const {
    return std::dynamic_pointer_cast<T>(find(instanceName));
  }

  Rect bounds() const override;
  Container* asContainer() override { return this; }

  void onAddedToStage() override;
  void onRemovedFromStage() override;

 private:
  std::vector<ObjectPtr> children_;
};

// A rectangle that takes pointer input and draws nothing (editor "hit area").
class HitArea : public DisplayObject {
 public:
  double width = 0, height = 0;
  Rect contentBounds() const override { return {0, 0, width, height}; }
  Rect bounds() const override { return contentBounds(); }
};

// A vector picture from the asset library, drawn in a box of width x height.
class Picture : public DisplayObject {
 public:
  std::string source;  // asset path relative to assets/, e.g. "shell/title.svg"
  double width = 0, height = 0;
  // A picture made to be stretched to any box (a shade, a rim: preserveAspectRatio="none"):
  // drawn from one raster of it, scaled, so that a box of a new size costs no rasterising.
  bool stretched = false;
  Rect contentBounds() const override { return {0, 0, width, height}; }
  Rect bounds() const override { return contentBounds(); }
};

enum class TextAlign { Left, Center, Right };

class TextField : public DisplayObject {
 public:
  std::string text;
  double width = 100, height = 20;
  double size = 16;  // font size in stage px
  uint32_t color = 0x000000;
  bool bold = false;
  TextAlign align = TextAlign::Left;
  std::string font = "sans";
  Rect contentBounds() const override { return {0, 0, width, height}; }
  Rect bounds() const override { return contentBounds(); }
};

}  // namespace tr
