// The lock kinds, each with a table of press sequences: dial, step dial, sequence, keypad, set
// lock and swap puzzle.
#include "engine_fixture.hpp"

namespace tr::enginetest {
namespace {

// One row: the presses (child names of the lock; "+clue" sets the lock's clue flag there) and
// whether the lock ends up solved.
struct LockCase {
  std::string name;
  std::vector<std::string> presses;
  // Compared with the lock's flag right after the last press, before the clip has had time to
  // move.
  bool solved;
};

struct LockUnderTest {
  // An empty `clue` means the lock waits for none, and run() then sets no clue flag. `solvedFlag`
  // need not be a puzzlesolved flag: the swap puzzle sets Clue6_saw.
  std::string view, lock, clue, solvedFlag;
  int openFrame;  // where the lock stands 300 ms after it opened
};

// Replays each row of a table on a scene of its own, so presses left half done in one row cannot
// count in the next.
class LockTest : public EngineTest {
 protected:
  void run(const LockUnderTest& l, const std::vector<LockCase>& cases, bool clueFirst = true) {
    for (auto& c : cases) {
      SCOPED_TRACE(l.lock + ": " + c.name);
      // Cleared for each row: a solved flag kept from the row before would show the lock open from
      // the start.
      fixData().resets();
      if (scene) leave();
      start();
      // The plate waits on frame 1 for the Gem and has its buttons on frame 2. Setting the flag
      // before the view is shown skips the item step.
      if (l.lock == "plate") scene->setFlag("tool_hit1", true);
      // With `clueFirst` false the row itself decides when the clue arrives, through "+clue", or
      // leaves it out.
      if (clueFirst && !l.clue.empty()) scene->setFlag(l.clue, true);
      scene->gotoAndStop(l.view);
      for (auto& p : c.presses) {
        if (p == "+clue")
          scene->setFlag(l.clue, true);
        else
          tap(l.lock, p);
      }
      // Read before settle(): the deciding press sets the flag at once, while the clip opens only
      // after its delay.
      EXPECT_EQ(fixData().get(l.solvedFlag), c.solved);
      // Covers the 300 ms delay and the frame or so the clip then plays to reach `openFrame`.
      settle(400);
      auto lock = clipNamed(l.lock);
      ASSERT_TRUE(lock);
      if (c.solved) {
        EXPECT_EQ(lock->currentFrame(), l.openFrame);
      } else {
        // Asks only for "not open yet", because the resting frame differs: the dial waits on 1,
        // the plate on 2.
        EXPECT_LT(lock->currentFrame(), l.openFrame);
      }
    }
  }
  std::vector<std::string> taps(const std::string& child, int n) {
    return std::vector<std::string>(size_t(n), child);
  }
};

// seq({1, 1, 2}) gives N1, N1, N2; seq({1, 2}, 'b') gives b1, b2.
std::vector<std::string> seq(std::initializer_list<int> values, char letter = 'N') {
  std::vector<std::string> out;
  for (int v : values) out.push_back(std::string(1, letter) + std::to_string(v));
  return out;
}
// Lets a row chain its presses in order. A bare braced list cannot be an operand of +, which is
// why "+clue" is wrapped in a full vector type in the tables.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(LockTest, DialLock) {
  // Targets frames 3 and 2: two clicks on N1, one on N2; clue Clue1_saw.
  run({"zoom3", "dial", "Clue1_saw", "puzzlesolved1", 3},
      {
          {"the setting opens it", seq({1, 1, 2}), true},
          {"any order", seq({2, 1, 1}), true},
          {"a display past its target stays past it", seq({1, 1, 1, 2}), false},
          {"the last frame does not wrap", seq({1, 1, 1, 1, 1, 1, 2}), false},
      });
  // The setting is tested on a click, not when the clue arrives: in the second row the displays
  // are right and the clue is known, yet nothing opens. In the third the click on N2 comes last
  // and finds both.
  run({"zoom3", "dial", "Clue1_saw", "puzzlesolved1", 3},
      {
          {"right setting before the clue: shut", seq({1, 1, 2}), false},
          {"right setting, then the clue: still shut until a click",
           seq({1, 1, 2}) + std::vector<std::string>{"+clue"}, false},
          {"the clue seen before the last click",
           seq({1, 1}) + std::vector<std::string>{"+clue"} + seq({2}), true},
      },
      false);
}

// The lock has no clue to wait for. In the second row b2 has gone one step past its target, so b1
// cannot help.
TEST_F(LockTest, DialLockWithStepButtonsIsSilent) {
  run({"zoom3", "stepdial", "", "puzzlesolved2", 3},
      {
          {"b1 once, b2 twice", seq({1, 2, 2}, 'b'), true},
          {"b2 three times, then b1", seq({2, 2, 2, 1}, 'b'), false},
      });
  EXPECT_FALSE(played("but2"));
}

// The code is 2 4 2 3 2 4 2. In both failing rows the wrong press is itself a 2 followed by 4 2 3
// 2 4 2, so they would open the lock if that press counted as the first of a new try.
TEST_F(LockTest, SequenceLock) {
  run({"zoom5", "seq", "Clue4_saw", "puzzlesolved4", 2},
      {
          {"the code", seq({2, 4, 2, 3, 2, 4, 2}), true},
          {"a wrong fourth press restarts the count", seq({2, 4, 2, 2, 4, 2, 3, 2, 4, 2}), false},
          {"a wrong press is not the first of a new try", seq({2, 4, 2, 3, 2, 2, 4, 2, 3, 2, 4, 2}),
           false},
          {"a wrong press, then the code", seq({1, 2, 4, 2, 3, 2, 4, 2}), true},
      });
  // A full code without the clue leaves the count at its end, and the next press is spent on
  // restarting it. Typing the code again loses its first 2 that way and fails; the last row spends
  // a 1 instead, and the whole code after it counts.
  run({"zoom5", "seq", "Clue4_saw", "puzzlesolved4", 2},
      {
          {"the code before the clue",
           seq({2, 4, 2, 3, 2, 4, 2}) + std::vector<std::string>{"+clue"}, false},
          {"then once more: the next press restarts",
           seq({2, 4, 2, 3, 2, 4, 2}) + std::vector<std::string>{"+clue"} +
               seq({2, 4, 2, 3, 2, 4, 2}),
           false},
          {"then the whole code again",
           seq({2, 4, 2, 3, 2, 4, 2}) + std::vector<std::string>{"+clue"} +
               seq({1, 2, 4, 2, 3, 2, 4, 2}),
           true},
      },
      false);
}

// The display holds four digits and a fifth empties it without being kept. So 1 5 4 2 3 leaves
// nothing for E to test, while 5 4 2 3 9 leaves a clean start for the code.
TEST_F(LockTest, KeypadLock) {
  std::vector<std::string> code = seq({5, 4, 2, 3});
  std::vector<std::string> E = {"E"}, C = {"C"};
  run({"zoom6", "keypad", "Clue7_saw", "puzzlesolved3", 2},
      {
          {"5 4 2 3 E", code + E, true},
          {"1 5 4 2 3 E: the fifth digit empties the display", seq({1}) + code + E, false},
          {"5 4 2 3, a fifth digit, 5 4 2 3 E", code + seq({9}) + code + E, true},
          {"C starts again", seq({5, 4}) + C + code + E, true},
          {"C in the middle", seq({5, 4}) + C + seq({2, 3}) + E, false},
          {"no E, no opening", code, false},
          {"E twice after a wrong code", seq({5, 4, 2, 2}) + E + E, false},
      });
  run({"zoom6", "keypad", "Clue7_saw", "puzzlesolved3", 2},
      {{"the code before the clue", code + E, false}}, false);
}

TEST_F(EngineTest, TheKeypadShowsWhatIsTyped) {
  start();
  scene->gotoAndStop("zoom6");
  auto txt = std::dynamic_pointer_cast<TextField>(obj("keypad", "txt"));
  ASSERT_TRUE(txt);
  for (const char* k : {"N5", "N4", "N2"}) tap("keypad", k);
  EXPECT_EQ(txt->text, "542");
  tap("keypad", "N3");
  // The fifth digit: 5423 is dropped, and the 7 with it.
  tap("keypad", "N7");
  EXPECT_EQ(txt->text, "");
  tap("keypad", "N1");
  tap("keypad", "C");
  EXPECT_EQ(txt->text, "");
  EXPECT_TRUE(played("but2"));
}

// The four numbers 3, 5, 7 and 8 count in any order. A repeat or a number outside the set empties
// the list and is not kept: after 3 5 3 the presses 5 7 8 make only three, so the lock stays shut.
TEST_F(LockTest, SetLock) {
  run({"zoom7", "plate", "Clue5_saw", "puzzlesolved5", 3},
      {
          {"8 3 7 5", seq({8, 3, 7, 5}), true},
          {"3 5 3 empties the list; the next 3 starts anew", seq({3, 5, 3, 3, 5, 7, 8}), true},
          {"3 5 3 then 5 7 8", seq({3, 5, 3, 5, 7, 8}), false},
          {"3 4 empties it", seq({3, 4, 5, 7, 8}), false},
          {"a repeat among the four", seq({3, 5, 5, 7, 8}), false},
      });
  EXPECT_FALSE(played("but2"));
  run({"zoom7", "plate", "Clue5_saw", "puzzlesolved5", 3},
      {{"before the clue", seq({3, 5, 7, 8}), false}}, false);
}

TEST_F(EngineTest, TheSetLockStandsBehindItsDropTarget) {
  storeItems({{Gem, 1}});
  start(true);
  tap("zoom7");
  EXPECT_EQ(clipNamed("plate")->currentFrame(), 1);
  pressSlot(1);
  releaseOn("plate");  // the Gem's rule waits for the cover of zoom1 to be open
  EXPECT_FALSE(fixData().get("tool_hit1"));
  EXPECT_EQ(clipNamed("plate")->currentFrame(), 1);
  EXPECT_EQ(scene->itemCount(Gem), 1);
  tap("backbtn");
  tap("zoom1");
  tap("cover", "mc");
  ASSERT_TRUE(fixData().get("open2"));
  tap("backbtn");
  // The Gem stays selected through the change of views, so the release below needs no new press on
  // its slot.
  tap("zoom7");
  EXPECT_EQ(scene->selectedItem(), int(Gem));
  releaseOn("plate");
  EXPECT_TRUE(fixData().get("tool_hit1"));
  EXPECT_EQ(clipNamed("plate")->currentFrame(), 2);
  EXPECT_TRUE(obj("plate", "N5"));
}

// Swapping N1 and N2 gives places 1, 3, 2; swapping N2 and N3 then gives 1, 2, 3. A second press
// on N1 keeps it picked, so the N2 after it still makes the first swap.
TEST_F(LockTest, SwapPuzzle) {
  // Start places 3, 1, 2: tile N1 stands at place 3, N2 at 1, N3 at 2.
  run({"zoom8", "swap", "", "Clue6_saw", 2},
      {
          {"N1, N2 then N2, N3", seq({1, 2, 2, 3}), true},
          {"N1 twice and then N2 swaps N1 and N2", seq({1, 1, 2}), false},
          {"N1 twice, N2, then N2, N3", seq({1, 1, 2, 2, 3}), true},
          {"a lone pick moves nothing", seq({3}), false},
      });
}

// A swap trades the tiles' x and ends the pick; pressing the picked tile again does neither.
TEST_F(EngineTest, SwapTilesTradeTheirScreenPositions) {
  start();
  scene->gotoAndStop("zoom8");
  auto n1 = obj("swap", "N1"), n2 = obj("swap", "N2");
  double x1 = n1->x, x2 = n2->x;
  tap("swap", "N1");
  EXPECT_TRUE(n1->glow.has_value());  // the picked tile shows that it is picked
  tap("swap", "N1");                  // the picked tile itself: it stays picked
  EXPECT_EQ(n1->x, x1);
  EXPECT_TRUE(n1->glow.has_value());
  tap("swap", "N2");
  EXPECT_EQ(n1->x, x2);
  EXPECT_EQ(n2->x, x1);
  EXPECT_FALSE(n1->glow.has_value());
  EXPECT_FALSE(n2->glow.has_value());
  EXPECT_TRUE(played("but2"));
}

// The order is tested on every click, so a clue found after the tiles are in place counts at the
// next pick, without a swap.
TEST_F(EngineTest, TheSwapTestRunsAfterAPickToo) {
  ClipTable withClue = {
      {"FixSwap", SwapPuzzle{.start = {3, 1, 2}, .clues = {"Clue5_saw"}, .flag = "Clue6_saw"}}};
  // Binds the puzzle anew before start(), so that the scene's clip is made with the extra clue.
  bindClips(tp.lib(), fixData(), withClue);
  start();
  scene->gotoAndStop("zoom8");
  for (const char* t : {"N1", "N2", "N2", "N3"}) tap("swap", t);
  EXPECT_FALSE(fixData().get("Clue6_saw"));  // in order, but the clue is missing
  scene->setFlag("Clue5_saw", true);
  tap("swap", "N1");  // only a pick
  EXPECT_TRUE(fixData().get("Clue6_saw"));
}

TEST_F(EngineTest, ASolvedLockWaitsThenShowsItsRewardAndRemovesItsItemsAtOnce) {
  storeItems({{Paper, 1}, {Gem, 1}});
  start(true);
  scene->setFlag("Clue1_saw", true);
  tap("zoom3");
  for (const char* t : {"N1", "N1", "N2"}) tap("dial", t);
  EXPECT_TRUE(fixData().get("puzzlesolved1"));
  EXPECT_EQ(scene->itemCount(Paper), 0);  // before the delay
  // The Gem has moved down into the slot the Paper left.
  EXPECT_EQ(scene->objectId(1), int(Gem));
  auto dial = clipNamed("dial");
  tp.waitMs(299);
  EXPECT_EQ(dial->currentFrame(), 1);
  // Emptied one millisecond before the opening, so that "cap" can only come from the opening
  // itself.
  tp.sound().clearLog();
  tp.waitMs(1);
  EXPECT_EQ(dial->currentFrame(), 2);
  EXPECT_TRUE(played("cap"));
  tp.frames(1);
  EXPECT_EQ(dial->currentFrame(), 3);
  take("dial");
  EXPECT_EQ(scene->itemCount(Torch), 1);
  tap("backbtn");
  tap("zoom3");
  EXPECT_EQ(clipNamed("dial")->currentFrame(), 3);  // shown open from now on
  EXPECT_FALSE(obj("dial", "pt1"));                 // its item already taken
}

// The flag set by the last click is what counts: the delayed opening finds its clip gone, and the
// next visit shows the lock open from the flag.
TEST_F(EngineTest, LeavingTheViewDuringTheSolveDelayLeavesTheLockDone) {
  start();
  scene->setFlag("Clue1_saw", true);
  tap("zoom3");
  for (const char* t : {"N1", "N1", "N2"}) tap("dial", t);
  tap("backbtn");  // the input lock is off during the delay
  tp.sound().clearLog();
  tp.waitMs(400);
  EXPECT_FALSE(played("cap"));  // the gone clip does nothing
  EXPECT_EQ(scene->view(), "main1");
  tap("zoom3");
  EXPECT_EQ(clipNamed("dial")->currentFrame(), 3);
}

}  // namespace
}  // namespace tr::enginetest
