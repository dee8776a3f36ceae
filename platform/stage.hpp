// The stage: root of the display tree, hit testing and pointer dispatch.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/clip.hpp"

namespace tr {

class Stage : public Container {
 public:
  static constexpr double kWidth = 960;
  static constexpr double kHeight = 540;

  Stage();

  // The deepest visible object under a stage point whose ancestors all let pointer input
  // through; the stage itself when nothing else takes it.
  ObjectPtr hitTest(Point p);
  // The object hit before the mouseEnabled / mouseChildren rules are applied (or null).
  ObjectPtr rawHit(Point p);

  // Pointer input in stage coordinates. Touches arrive here too, as a single pointer.
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);

  Point pointer() const { return pointer_; }
  bool pointerIsDown() const { return down_; }
  // True when the pointer moves without being pressed (a mouse): what it is over can show a
  // tip on hover. A touch never moves unpressed, so its presses arrive with this false.
  bool hovering() const { return hovering_; }
  // True while the pointer is over an object (or an ancestor of it) with a hand cursor.
  bool handCursorShown();

  // Every clip on stage, parents before children, in display order.
  std::vector<std::shared_ptr<Clip>> clipsOnStage();
  // One timeline step of every clip that is playing.
  void stepTimelines();
  bool anyClipPlaying();

  // A screen the game may show next that no hotspot in sight names: where the back button
  // leads, the next level once the exit door stands open. The clip goes to label; when inner is
  // set, its child of that name shows innerLabel. Only for whoever draws the stage, to have
  // the screen's pictures ready: the game never reads hints back.
  struct ViewHint {
    std::weak_ptr<Clip> clip;
    std::string label;
    std::string inner, innerLabel;
  };
  // One hint per slot ("back", "next level"); an empty label clears the slot.
  void hintView(const std::string& slot, ViewHint hint);
  const std::map<std::string, ViewHint>& viewHints() const { return hints_; }
  // Pictures the game will put up by itself (not from the library) at w x h stage units,
  // unturned: the escape card at the end of a level. An empty list clears the slot.
  struct PictureHint {
    std::string source;
    double w = 0, h = 0;
    bool stretched = false;  // as Picture::stretched
  };
  void hintPictures(const std::string& slot, std::vector<PictureHint> pictures);
  const std::map<std::string, std::vector<PictureHint>>& pictureHints() const {
    return pictureHints_;
  }
  // Likewise texts it will show, unturned at the stage's scale (copies, never on stage).
  using TextHint = std::shared_ptr<const TextField>;
  void hintTexts(const std::string& slot, std::vector<TextHint> texts);
  const std::map<std::string, std::vector<TextHint>>& textHints() const { return textHints_; }

 private:
  void dispatch(const ObjectPtr& target, PointerType type, Point p);
  void updateOver(Point p);

  Point pointer_{-1, -1};
  bool down_ = false;
  bool hovering_ = false;
  std::weak_ptr<DisplayObject> pressTarget_;
  std::vector<std::weak_ptr<DisplayObject>> overChain_;  // outermost first
  std::map<std::string, ViewHint> hints_;
  std::map<std::string, std::vector<PictureHint>> pictureHints_;
  std::map<std::string, std::vector<TextHint>> textHints_;
};

}  // namespace tr
