// The help page's tiered hint: where to look, then what to do, then the walkthrough.
#include <cmath>
#include <iostream>

#include "platform/platform.hpp"
#include "platform/stage.hpp"
#include "shell/main.hpp"

namespace tr {

std::optional<Main::HintOffer> Main::hintOffered() {
  if (levSec < 1 || levSec > kLevels) return std::nullopt;
  auto found = steps_.find(levSec);
  if (found == steps_.end()) {
    std::vector<std::string> problems;
    found =
        steps_.emplace(levSec, loadLevelSteps(pf().library.assetRoot(), levSec, problems)).first;
    for (auto& p : problems) std::cerr << "twentyrooms: " << p << "\n";
    if (!found->second)
      std::cerr << "twentyrooms: level " << levSec << " offers no hints; its walkthrough stays\n";
  }
  if (!found->second) return std::nullopt;
  const LevelSteps& steps = *found->second;
  // Flags are written through to the scene store at once, and the store outlives the scene
  // clip (which is gone while the help page shows).
  auto store = pf().stores.open("escape");
  auto flag = [&](const std::string& name) {
    auto v = store ? store->get(name) : std::nullopt;
    return v && v->is_boolean() && v->get<bool>();
  };
  HintOffer offer;
  offer.steps = steps.steps.size();
  offer.step = nextStep(steps, flag);
  if (offer.step < offer.steps) {
    offer.look = steps.steps[offer.step].look;
    offer.what = steps.steps[offer.step].what;
  }
  return offer;
}

namespace {

constexpr double kHintMinSize = 15;  // stage px: 20 px in a 1280 x 720 window

// The largest size up to the box's own at which text fits its box. DejaVu Sans runs about
// 0.5 em a character in running text and 1.17 em a line; a tenth more is kept for the room
// that breaking at spaces leaves at line ends.
void fitText(TextField& field, double boxSize) {
  double size = boxSize;
  for (; size > kHintMinSize; size -= 1) {
    double lines = std::ceil(double(field.text.size()) * 0.52 * size / (field.width - 4) * 1.1);
    if (lines * 1.17 * size <= field.height) break;
  }
  field.size = size;
}

}  // namespace

void Main::helpPageSetUp() {
  if (auto text = childAs<TextField>("hintText")) hintTextSize_ = text->size;
  auto offer = hintOffered();
  // Back on the help page while still on the same step: the hint stays as far as it went.
  if (!offer || hintLevel_ != levSec || hintStep_ != offer->step) hintTier = 0;
  showHint();
}

void Main::showHint() {
  auto head = childAs<TextField>("hintHead");
  auto text = childAs<TextField>("hintText");
  auto button = childAs<Clip>("hintbtn");
  if (!head || !text || !button) return;
  auto walk = child("video_button");
  auto offer = hintOffered();
  double boxSize = hintTextSize_ > 0 ? hintTextSize_ : text->size;
  auto say = [&](const char* h, const std::string& t) {
    head->text = h;
    text->text = t;
    fitText(*text, boxSize);
  };
  // With the hint button gone the walkthrough, the last tier, takes the middle of the row.
  auto hideButton = [&] {
    button->visible = false;
    if (walk) walk->x = (Stage::kWidth - walk->bounds().w) / 2;
  };
  if (!offer) {
    say("No hint here", "This room has no hints to give. The walkthrough shows the way out.");
    hideButton();
    return;
  }
  hintLevel_ = levSec;
  hintStep_ = offer->step;
  if (offer->step >= offer->steps) {
    say("Nothing left to find",
        "Everything in this room is done: the door is open, so walk out through it.");
    hideButton();
    return;
  }
  // Tier 0 keeps the page's own words; the button asks for the next tier.
  if (hintTier == 1) say("Where to look", offer->look);
  if (hintTier == 2) say("What to do", offer->what);
  button->gotoAndStop(std::min(hintTier + 1, 2));
  if (hintTier >= 2) hideButton();
}

}  // namespace tr
