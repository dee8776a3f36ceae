// Timeline clips: numbered frames, labels, frame scripts and children placed by the library.
#pragma once

#include "platform/display.hpp"

namespace tr {

class Library;
struct ClipDef;

class Clip : public Container {
 public:
  Clip();
  ~Clip() override;

  // --- timeline control -------------------------------------------------------------
  void stop() { playing_ = false; }
  void play() { playing_ = true; }
  void gotoAndStop(int frame) { requestGoto(frame, false); }
  void gotoAndStop(const std::string& label) { gotoLabel(label, false); }
  void gotoAndPlay(int frame) { requestGoto(frame, true); }
  void gotoAndPlay(const std::string& label) { gotoLabel(label, true); }
  void nextFrame() { requestGoto(currentFrame_ + 1, false); }
  void prevFrame() { requestGoto(currentFrame_ - 1, false); }

  int currentFrame() const { return currentFrame_; }
  int totalFrames() const;
  bool isPlaying() const { return playing_; }
  // Label of the nearest labelled frame at or before the current one ("" if none).
  std::string currentLabel() const;
  // Label placed exactly on the current frame ("" if none).
  std::string currentFrameLabel() const;
  // Frame of a label; 0 if the clip has no such label.
  int frameOf(const std::string& label) const;
  bool hasLabel(const std::string& label) const { return frameOf(label) > 0; }

  // A script run every time the clip enters that frame. One per frame; a new one replaces it.
  void addFrameScript(int frame, std::function<void()> fn);
  void addFrameScript(const std::string& label, std::function<void()> fn);

  const ClipDef* def() const { return def_; }
  Library* library() const { return lib_; }

  // Advance one frame if playing (the timeline step). Returns false if nothing happened.
  bool step();

  Clip* asClip() override { return this; }

  // Runs the first-frame scripts of a clip created by code once it is first added to a
  // parent. Clips placed by a parent's timeline run them as part of the parent's frame.
  void runPendingScripts();

 protected:
  // Called once, after the children of frame 1 exist and before any frame script runs:
  // the place for a behaviour class to add its frame scripts and look up its children.
  virtual void init() {}

 private:
  friend class Library;
  friend class Container;
  struct Pending {
    std::weak_ptr<Clip> clip;
    int frame;
  };
  using Queue = std::vector<Pending>;

  void requestGoto(int frame, bool play);
  void gotoLabel(const std::string& label, bool play);
  void gotoNow(int frame, bool play);
  // Structural change to frame f; appends the scripts to run in order.
  void enterFrame(int frame, Queue& queue);
  // Runs queued scripts of clips that are still anchor or inside it, while anchor is attached.
  static void runQueue(Queue& queue, const Clip* anchor);
  void runScript(int frame);
  int clampFrame(int frame) const;

  const ClipDef* def_ = nullptr;
  Library* lib_ = nullptr;
  int currentFrame_ = 1;
  bool playing_ = true;
  std::map<int, std::function<void()>> scripts_;
  int scriptDepth_ = 0;
  struct DeferredGoto {
    int frame;
    bool play;
  };
  std::optional<DeferredGoto> deferred_;
  // Instance made from each placement of the library definition, while its span lasts.
  std::vector<std::weak_ptr<DisplayObject>> placed_;
  // True from a placement's creation until its span ends: an instance that code removed is
  // not rebuilt while its span goes on.
  std::vector<bool> inSpan_;
  Queue initialScripts_;
  // While the clip is being built (its init() runs), gotos queue their scripts here so they
  // run with the clip's first scripts once it is placed.
  Queue* buildQueue_ = nullptr;
  bool initialTaken_ = false;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace tr
