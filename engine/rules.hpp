// The item-use rules of a scene, as data. `SceneClip::upfun` tests them, in table order, on
// every pointer release over a drop target; the first rule whose conditions all hold fires.
//
// Four forms:
//   SingleRule     one item, one view, one use flag, a target clip on a frame, then the target
//                  goes to (or plays on from) a frame.
//   TwoStepRule    one target that takes two items in turn, each step a single rule.
//   MultiPartRule  a target with parts; each use fills one part, uses up one unit, shows the
//                  part; when every part is filled the target moves on after a delay.
//   KeptItemRule   a multi-part target whose one item serves every part and is not used up.
// A level's oddities that fit none of them go in a CustomRule (say why in the level file).
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace tr {

class SceneClip;

// What a target clip does next: go to frame F and stop, or play on from frame F.
struct Then {
  enum Move { GoTo, PlayFrom } move = PlayFrom;
  int frame = 2;
};
constexpr Then GoTo(int frame) {
  return {Then::GoTo, frame};
}
constexpr Then PlayFrom(int frame) {
  return {Then::PlayFrom, frame};
}

// A further condition on a flag.
struct FlagIs {
  FlagIs(std::string flag, bool value = true) : flag(std::move(flag)), value(value) {}
  std::string flag{};
  bool value{};
};

struct SingleRule {
  int item = 0;
  std::string view{};    // label in sight: room, close-up or inner view
  std::string useFlag;   // must still be false; set (and stored) when the rule fires
  std::string target{};  // named child of the scene clip
  int onFrame = 1;       // the target must be on this frame
  Then then = PlayFrom(2);
  std::vector<FlagIs> when{};  // further flags and the values they must have
};

struct TwoStepRule {
  struct Step {
    int item = 0;
    std::string useFlag{};
    int onFrame = 1;
    Then then{};
    std::vector<FlagIs> when{};
  };
  std::string view{};
  std::string target{};
  Step first;   // usually on frame 1, then GoTo(2)
  Step second;  // usually on frame 2, then PlayFrom(3)
};

// One part of a multi-part target.
struct Part {
  Part(std::string flag, std::string child, int item = 0)
      : flag(std::move(flag)), child(std::move(child)), item(item) {}
  std::string flag;     // the part flag (`fire_hit1`, `battery_hit3`, ...)
  std::string child{};  // the part's picture or clip inside the target clip
  int item{};           // PartChoice::ByItem: the item bound to this part
};
enum class PartChoice {
  FirstFree,       // the first part whose flag is still false
  ByTargetNumber,  // the part whose number is the drop target's number ("hit2" is part 2)
  ByItem,          // the part bound to the selected item
};
enum class PartShow {
  Visible,  // the part's child is made visible
  Opaque,   // the part's child gets full opacity
  Frame2,   // the part's child (a clip) goes to its frame 2 and stops
};

struct MultiPartRule {
  std::vector<int> items;  // the item (or items, with ByItem) the parts take
  std::string view{};
  std::string target{};
  int onFrame = 1;
  std::vector<FlagIs> when{};
  std::vector<Part> parts{};  // part number = position + 1
  PartChoice choice = PartChoice::FirstFree;
  PartShow show = PartShow::Opaque;
  std::string combinedFlag;  // set (and stored) once every part is filled; "" for none
  double delayMs = 200;      // from the last part to the target's next move
  Then then = GoTo(2);
};

// Same fields as MultiPartRule; the item is shown again after each part (which drops the
// selection) and removed from the bar after the last.
struct KeptItemRule {
  std::vector<int> items{};
  std::string view{};
  std::string target{};
  int onFrame = 1;
  std::vector<FlagIs> when{};
  std::vector<Part> parts{};
  PartChoice choice = PartChoice::FirstFree;
  PartShow show = PartShow::Frame2;
  std::string combinedFlag{};
  double delayMs = 200;
  Then then = GoTo(2);
};

// A release as a custom rule sees it.
struct Release {
  SceneClip& scene;
  int item{};          // selected item id, 0 for none
  int targetNumber{};  // number after the first three characters of the drop target's name
  std::string dropTarget{};
  std::string view{};  // label in sight
};
struct CustomRule {
  std::string why{};                      // one line for the reader of the level file
  std::function<bool(Release&)> apply{};  // true when it fired
};

using UseRule = std::variant<SingleRule, TwoStepRule, MultiPartRule, KeptItemRule, CustomRule>;
using RuleTable = std::vector<UseRule>;

}  // namespace tr
