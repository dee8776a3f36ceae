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

// What a plain or locked thing says when tapped: its `hit` plays the bubble `tx` and nothing
// else changes (no flag, no store record).
const char* const kSaySpots[] = {"S1SayDesk1", "S1SayCloth3", "S1SayFire5", "S1SayVase5"};
// The bubbles of those, and of the kinds that say a line on their first frame.
const char* const kSayLines[] = {"S1SayDesk1Line",  "S1SayCloth3Line", "S1SayFire5Line",
                                 "S1SayVase5Line",  "S1SayChest1Line", "S1SayDoor1Line",
                                 "S1SayNiche2Line", "S1SayTv3Line",    "S1SayDoor3Line",
                                 "S1SayDoor4Line",  "S1SayDoor5Line"};

ClipExpect expectHint() {
  ClipExpect e;
  e.minFrames = 2;
  return e;
}

}  // namespace

FrameStep withHint(FrameStep f) {
  f.steps.insert(f.steps.begin() + 1, Hint{});
  return f;
}

void bindScene1Extras(Library& library) {
  using namespace step;
  // The television of level 3 (`tv`): a drop target for the Wire, then a power button, then a
  // screen that shows the clue only while the fuse box lever is up (ON, `open5` false).
  static const ClipTable kTv = {
      {"Symbol28copy3_149", Frames{{withHint(awaitItem("wire_hit1", 2, "hit")),
                                    toggle("open6", 3, "", Go(Go::On), 2),
                                    {3, {Skip{.go = GoTo(4), .unless = {"open5"}}}},
                                    {4, {Sets{"Clue5_saw"}}}}}},
  };
  bindClips(library, Data, kTv);
  ClipTable says;
  for (const char* spot : kSaySpots) says.push_back({spot, Frames{{{1, {Hint{}}}}}});
  bindClips(library, Data, says);
  std::vector<const char*> bubbles = {"s1Hint2", "s1Hint3"};
  bubbles.insert(bubbles.end(), std::begin(kSayLines), std::end(kSayLines));
  for (const char* hint : bubbles)
    library.bind(
        hint, [] { return std::make_shared<HintBubble>(); }, expectHint());
}

}  // namespace tr
