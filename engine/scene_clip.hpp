// The scene clip base class: one clip per scene holding its rooms, close-ups and inner views as
// labelled frames, the inventory bar, the click routing and the item-use rules.
//
// A scene binds its clip class to this with its catalogue:
//
//   bindSceneClip(lib, scene1Catalogue());
//
// and a scene that needs more (scene 4's rolled code) derives from SceneClip and overrides the
// hooks at the bottom.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/catalogue.hpp"
#include "engine/shell_link.hpp"
#include "platform/library.hpp"
#include "platform/scheduler.hpp"
#include "platform/store.hpp"

namespace tr {

constexpr int kSlotCount = 30;  // `itemcount` in every scene
// A stack never comes near this; a record past it is damage, not a count.
constexpr int kMaxStackCount = 9999;
constexpr int kSlotsInView = 5;
constexpr double kParkX = 0, kParkY = -220;  // where a slot out of view waits, in the bar
constexpr double kFlightDropY = 52;          // added to the flight's target (slot centre)
constexpr double kFlightMs = 500;
constexpr double kSolveDelayMs = 300;
constexpr double kEffectVolume = 0.4;

// Plays an effect once at volume 0.4, unless the player switched effects off.
void playsound(const std::string& name);

class SceneClip : public Clip, public SceneTeardown {
 public:
  explicit SceneClip(const SceneCatalogue& catalogue);
  ~SceneClip() override;

  const SceneCatalogue& catalogue() const { return cat_; }
  StateClass& state() const { return *cat_.state; }

  // ---- state and store ----------------------------------------------------------------
  std::shared_ptr<Store> sharedobj;  // the open scene store "escape"
  bool flag(const std::string& name) const { return state().get(name); }
  // Sets a state flag and writes it through to the scene store at once.
  void setFlag(const std::string& name, bool value);
  // True when `prefix`1 .. `prefix``count` are all true; false when count is 0.
  bool checkvariables(int count, const std::string& prefix) const;
  void sharedfun();  // the resume: every flag from the store (missing key: false)
  void startfun();   // second half of the start sequence
  void removel1() override;
  bool tornDown() const { return tornDown_; }
  bool started() const { return started_; }
  std::string backstr;  // room of the close-up in view

  // The label in sight.
  std::string view() const { return currentLabel(); }

  void playsound(const std::string& name) const { tr::playsound(name); }

  // ---- inventory -----------------------------------------------------------------------
  void clickFunction(int itemId, const std::string& flagName);
  void subtakeinv(const std::string& flagName, int itemId, const ClipPtr& flightClip);
  int getspace(int itemId) const;
  int getfreespace();
  void arrangeinventary();
  void down_Fun();
  void up_Fun();
  void zoomin(int slot);
  void zoomout(int slot);
  void rearrange1();
  void visiblefalse(int itemId);
  void visibletrue(int itemId);
  void rearrange();
  void restore();

  int invcnt = 0;     // page of the bar in view, 0..5
  int gets = 0;       // slot found for stacking by the last pickup, 0 if none
  int freespace = 0;  // slot the last pickup flies to

  // Slot i (1..30) as the engine sees it.
  ClipPtr slot(int i) const;
  int objectId(int i) const;
  bool slotFree(int i) const;  // true when empty (`free` = 0)
  int slotCount(int i) const;  // count shown by the slot (1 when occupied, no count text)
  Point homePosition(int i) const;
  // Count of an item in the bar (0 when not held).
  int itemCount(int itemId) const;
  // Empty when the store mirrors flags and bar, else what differs.
  std::string storeMismatch() const;

  // ---- views, selection, item use ----------------------------------------------------
  void zoomfun(const PointerEvent& ev);
  void downFun(int slot);
  // Release over a drop target (registered by target clips on their `hit` children).
  void upfun(const std::string& dropTargetName);
  void inerwindowfun();
  void closeInnerView();

  // ---- tap or drag on a slot ------------------------------------------------------------
  // A press on a slot waits: released within kDragSlop it is a tap (`downFun`); moved
  // further it drags the slot's item, whose picture follows the pointer.
  static constexpr double kDragSlop = 12;  // stage px
  static constexpr double kDragLift = 64;  // the picture rides above a finger
  static constexpr double kGlideBackMs = 220;
  static constexpr double kCaptionMs = 1500;
  static constexpr double kCaptionFadeMs = 300;
  bool dragging() const { return press_.active && press_.dragging; }
  int pressedSlot() const { return press_.active ? press_.slot : 0; }

  // ---- what can be tapped -------------------------------------------------------------
  // Outlines, for kTapMarksMs, every spot of the view in sight that takes the pointer; a
  // change of view takes them away. Changes no flag and no store record.
  static constexpr double kTapMarksMs = 1500;
  void showTappable();
  // The next scene to start shows what can be tapped once its view is in sight.
  static void showTappableOnStart();
  void clearTapMarks();
  void showTappableIfAsked();
  std::vector<ObjectPtr> tappableInView() const;

  bool clicked = false;
  std::string lastFrame;     // view the open inner view was opened from
  std::string lastobj;       // slot whose item is out in the open inner view
  int selectedSlot() const;  // 0 for none or the placeholder
  int selectedItem() const;  // `objectId` of `dumobj`, 0 for the placeholder

  // A delay that only runs while this scene is on stage and not torn down.
  TimerId later(double ms, std::function<void()> fn);

  // ---- the running scene (for the shell and the runner's probes) ---------------------
  static std::shared_ptr<SceneClip> running();

 protected:
  // Adds the start script (frame 1) and the view scripts; a subclass calls it first.
  void init() override;
  // Hooks for scenes with more state: after a fresh start cleared the store, after sharedfun.
  virtual void onFreshStart() {}
  virtual void onResume() {}
  // After a view frame recorded itself (and set its clue flag): scene-specific view scripts.
  virtual void onView(const std::string& label) { (void)label; }

 private:
  struct Slot {
    std::weak_ptr<Clip> clip;
    int objectId = 0;
    int free = 0;
    double homeX = 0, homeY = 0;
    ListenerId over = 0, down = 0, out = 0;
  };
  void startSequence();
  void addViewScripts();
  void recordView(const std::string& label);
  std::string countText(int i) const;
  void setCountText(int i, const std::string& text);
  void showFrame(int i, int frame);
  int lastSlotFrame(int i) const;
  void clearHighlights();
  void buildSlotsFromStore();
  void writeRecord(int i);
  void updateScrollHints();
  void placeCaption(int i);
  void showCaption(int i);
  // On touch: the name shows for kCaptionMs after a tap on the slot, then fades.
  void showCaptionAfterTap(int i);
  void hideCaption();
  bool applyRule(const UseRule& rule, Release& r);
  ObjectPtr targetClip(const std::string& name) const;
  int firstUnparked() const;
  void beginPress(int slot);
  void followPointer();
  double dragLift() const;
  // Turns a waiting press into a drag once the pointer has moved past the slop.
  void checkDragStart(Point p);
  void endPress(Point p);
  void cancelPress();
  void selectForDrag(int slot);
  void glideBack(const ClipPtr& ghost, int slot, bool refused);
  // The picture of slot i's item, on top of the scene at a stage point.
  ClipPtr itemPicture(int i, Point stagePoint);
  // Where a slot's item picture sits, in stage coordinates.
  Point slotPoint(int i) const;
  // The selected item, tapped onto a place where no rule takes it, shakes in its slot.
  void refuseSelected();

  struct Press {
    bool active = false;
    bool dragging = false;
    int slot = 0;
    Point at;
    ClipPtr ghost;  // the dragged item's picture
    TimerId follow = 0;
    bool dropped = false;  // the release reached a drop target
    bool used = false;     // and a rule fired there
  };
  Press press_;
  ListenerId stageUp_ = 0;
  TimerId captionTimer_ = 0;
  TimerId tapMarkTimer_ = 0;
  std::vector<std::weak_ptr<DisplayObject>> tapMarks_;
  std::vector<std::pair<std::weak_ptr<DisplayObject>, ListenerId>>
      scrollPress_;  // the fade of a caption shown by a tap

  const SceneCatalogue& cat_;
  std::vector<Slot> slots_;  // index 1..30
  std::weak_ptr<Clip> bar_;
  std::weak_ptr<Clip> dumobj_;  // selected slot
  bool placeholder_ = false;    // the selection holds no item
  Glow glow_;
  ListenerId stageClick_ = 0, downClick_ = 0, upClick_ = 0;
  std::weak_ptr<DisplayObject> downbtn_, upbtn_;
  TimerId startTimer_ = 0;
  int flights_ = 0;  // items in the air
  bool started_ = false;
  bool tornDown_ = false;
};

// Binds the catalogue's scene clip class to SceneClip (or to a factory of a subclass), with
// what the engine needs of the library symbol.
void bindSceneClip(Library& lib, const SceneCatalogue& catalogue,
                   Library::Factory factory = nullptr);
// What the engine expects of a scene's library classes (scene clip, bar, slots, flight clip).
// Problems name the class and what is missing; checked by `--check-assets` through bind.
std::vector<std::string> checkSceneCatalogue(const Library& lib, const SceneCatalogue& catalogue);

// The scene clip that `obj` belongs to (nearest SceneClip ancestor), or null.
SceneClip* sceneOf(const DisplayObject* obj);

// Fills the runner's probe hooks for the running scene (done once; binding a scene clip does it).
void installSceneProbes();

}  // namespace tr
