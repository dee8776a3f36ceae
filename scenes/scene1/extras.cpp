// Scene 1's clips that no generic kind covers.
#include "engine/scene_clip.hpp"
#include "scenes/scene1/scene1.hpp"

namespace tr {

namespace {

// The television of level 3 (`tv`): a drop target for the Wire, then a power button, then a
// screen that shows the clue only while the fuse box lever is up (ON, `open5` false).
class Television : public KindClip {
 protected:
  void init() override {
    onFrame(1, [this] {
      stop();
      listenUse("hit");
      if (flag("wire_hit1")) gotoAndStop(2);
    });
    onFrame(2, [this] {
      stop();
      listenClick("mc", [this] {
        setFlag("open6", !flag("open6"));
        play();
      });
      if (flag("open6")) gotoAndStop(3);
    });
    onFrame(3, [this] {
      stop();
      if (!flag("open5")) gotoAndStop(4);
    });
    onFrame(4, [this] {
      stop();
      setFlag("Clue5_saw", true);
    });
    installScripts();
  }
};

// A hint bubble: it rests on its empty frame 1; a target plays it from frame 2, and it comes
// back to rest on frame 1 once it has shown.
class HintBubble : public Clip {
 protected:
  void init() override {
    addFrameScript(1, [this] { stop(); });
  }
};

ClipExpect expectTv() {
  ClipExpect e;
  e.children = {{"hit", 0}, {"mc", 0}};
  e.minFrames = 4;
  return e;
}

ClipExpect expectHint() {
  ClipExpect e;
  e.minFrames = 2;
  return e;
}

}  // namespace

void bindScene1Extras(Library& library) {
  library.bind(
      "Symbol28copy3_149", [] { return std::make_shared<Television>(); }, expectTv());
  for (const char* hint : {"s1Hint2", "s1Hint3"})
    library.bind(
        hint, [] { return std::make_shared<HintBubble>(); }, expectHint());
}

}  // namespace tr
