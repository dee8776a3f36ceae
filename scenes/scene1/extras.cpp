// Scene 1's clips that no generic kind covers.
#include "engine/kinds.hpp"
#include "engine/scene_clip.hpp"
#include "scenes/scene1/scene1.hpp"

namespace tr {

namespace {

// A hint bubble: it rests on its empty frame 1; a target plays it from frame 2, and it comes
// back to rest on frame 1 once it has shown.
class HintBubble : public Clip {
 protected:
  void init() override {
    addFrameScript(1, [this] { stop(); });
  }
};

ClipExpect expectHint() {
  ClipExpect e;
  e.minFrames = 2;
  return e;
}

}  // namespace

void bindScene1Extras(Library& library) {
  using namespace step;
  // The television of level 3 (`tv`): a drop target for the Wire, then a power button, then a
  // screen that shows the clue only while the fuse box lever is up (ON, `open5` false).
  static const ClipTable kTv = {
      {"Symbol28copy3_149", Frames{{awaitItem("wire_hit1", 2, "hit"),
                                    toggle("open6", 3, "", Go(Go::On), 2),
                                    {3, {Skip{.go = GoTo(4), .unless = {"open5"}}}},
                                    {4, {Sets{"Clue5_saw"}}}}}},
  };
  bindClips(library, Data, kTv);
  for (const char* hint : {"s1Hint2", "s1Hint3"})
    library.bind(
        hint, [] { return std::make_shared<HintBubble>(); }, expectHint());
}

}  // namespace tr
