/*
 * Gives puzzle controls their visible feedback and keeps count of what the player has entered. The
 * feedback is made of overlay pictures added to the control's own container: press shades and
 * refusal flashes are taken away by scheduler timeouts, while dial marks and entry dots stay until
 * they are rebuilt. Timers and dots hold the pictures weakly, so a picture that has already gone
 * is skipped. The rest tracks tile swaps and code presses, and reports set-up problems both to a
 * list and to the error stream.
 */
#include "engine/kind_support.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

#include "platform/platform.hpp"

namespace tr {

// ---- what a press shows ---------------------------------------------------------------------

Rect areaInParent(const DisplayObject& control) {
  // The result is in the parent's coordinates, which is where an overlay placed beside the control
  // needs it.
  return control.localTransform().mapRect(control.bounds());
}

std::shared_ptr<Overlay> overlay(Container& holder, const std::string& source, Rect area,
                                 const DisplayObject* above, const std::string& name) {
  auto o = std::make_shared<Overlay>();
  o->name = name;
  o->source = source;
  o->x = area.x;
  o->y = area.y;
  o->width = area.w;
  o->height = area.h;
  // The picture lies over a control, so it must not take the presses meant for it.
  o->mouseEnabled = false;
  // Drawn directly over `above`, yet under whatever already covers it; with no such child the
  // picture goes on top of everything.
  int at = above ? holder.childIndex(above) : -1;
  if (at >= 0)
    holder.addChildAt(o, at + 1);
  else
    holder.addChild(o);
  return o;
}

void showPressed(const ObjectPtr& control) {
  Container* holder = control ? control->parent() : nullptr;
  Stage* st = control ? control->stage() : nullptr;
  if (!holder || !st || !Platform::exists()) return;
  Rect r = areaInParent(*control);
  if (r.empty()) return;
  auto shown = overlay(*holder, "engine/pressed.svg", r, control.get(), "pressed");
  shown->stretched = true;  // one raster for every control's size: shows at once
  std::weak_ptr<DisplayObject> shade = shown;
  // Ends with the release, wherever it is; the stage hears every release.
  auto id = std::make_shared<ListenerId>(0);
  // The stage keeps this listener, so the listener holds the stage only weakly. The id is shared
  // because it is known only once the listener has been added.
  std::weak_ptr<DisplayObject> stage = st->shared_from_this();
  *id = st->addEventListener(PointerType::Up, [shade, id, stage](PointerEvent&) {
    if (auto s = stage.lock()) s->removeEventListener(*id);
    // The shade outlasts the release by a fixed time, so that even a very short tap is seen.
    pf().scheduler.setTimeout(kPressedHoldMs, [shade] {
      if (auto o = shade.lock()) o->removeFromParent();
    });
  });
}

void flashRefused(Container& holder, Rect area) {
  if (area.empty() || !Platform::exists()) return;
  auto shown = overlay(holder, "engine/refused.svg", area, nullptr, "refused");
  shown->stretched = true;
  std::weak_ptr<DisplayObject> flash = shown;
  // On, off, then on long enough to be seen after the finger has lifted, gone.
  const double at[] = {kRefusedFlashMs * 0.2, kRefusedFlashMs * 0.35, kRefusedFlashMs};
  // The first timer hides the picture, the second shows it again and the third removes it: a flash
  // of 1000 ms would change at 200, 350 and 1000.
  for (int i = 1; i <= 3; ++i) {
    pf().scheduler.setTimeout(at[i - 1], [flash, i] {
      auto o = flash.lock();
      if (!o) return;
      if (i == 3)
        o->removeFromParent();
      else
        o->visible = i == 2;
    });
  }
}

void markDialEnd(const ObjectPtr& display) {
  Container* holder = display ? display->parent() : nullptr;
  auto* c = display ? display->asClip() : nullptr;
  if (!holder || !c) return;
  std::string name = "end_" + display->name;
  // The old mark goes before the frame is looked at, so a dial that has left its last frame loses
  // it and a repeated call never stacks two.
  if (auto old = holder->child(name)) old->removeFromParent();
  if (c->currentFrame() < c->totalFrames()) return;
  Rect r = areaInParent(*display);
  if (r.empty()) return;
  overlay(*holder, "engine/dial_end.svg", {r.x + r.w * 0.15, r.y + r.h + 2, r.w * 0.7, 12},
          display.get(), name);
}

void EntryMarks::build(Container& holder, Rect over, size_t length) {
  for (auto& d : dots_)
    if (auto o = d.lock()) o->removeFromParent();
  dots_.clear();
  // Zero must leave here: `length - 1` below is unsigned and would wrap round.
  if (length == 0 || over.empty()) return;
  constexpr double kDot = 18, kGap = 6;
  // Four dots take 4 * 18 + 3 * 6 = 90, so over buttons 200 wide the row starts 55 in from their
  // left edge.
  double w = double(length) * kDot + double(length - 1) * kGap;
  // Above the buttons, or below them where the top has no room.
  double y = over.y - kDot - 10;
  // The room above is measured on the stage, not in the holder, which may itself be shifted.
  if (holder.localToGlobal({0, y}).y < 4) y = over.y + over.h + 10;
  area_ = {over.x + (over.w - w) / 2, y, w, kDot};
  for (size_t i = 0; i < length; ++i)
    dots_.push_back(overlay(holder, "engine/mark_off.svg",
                            {area_.x + double(i) * (kDot + kGap), y, kDot, kDot}, nullptr,
                            "mark" + std::to_string(i + 1)));
}

// Lights the first `pressed` dots and turns the others off, so it can be called with any count,
// also to go back to none.
void EntryMarks::show(size_t pressed) {
  for (size_t i = 0; i < dots_.size(); ++i)
    if (auto o = dots_[i].lock())
      o->source = i < pressed ? "engine/mark_on.svg" : "engine/mark_off.svg";
}

void reportKindProblem(std::vector<std::string>& problems, const std::string& problem) {
  problems.push_back(problem);
  std::cerr << "twentyrooms: " << problem << "\n";
}

void checkKindFlags(const std::string& className, const std::vector<std::string>& flags,
                    const StateClass& state, std::vector<std::string>& problems) {
  for (auto& f : flags) {
    if (f.empty() || state.has(f)) continue;
    reportKindProblem(
        problems, "clip '" + className + "': flag '" + f + "' is not a flag of " + state.name());
  }
}

int lastCueFrame(const Cues& cues, int atLeast) {
  for (auto& c : cues) atLeast = std::max(atLeast, c.frame);
  return atLeast;
}

ObjectPtr TileSwap::tile(int n) const {
  // Looked up by the number in its name, which stays with the tile when a swap changes its
  // coordinates.
  for (auto& t : tiles)
    if (buttonValue(t->name) == n) return t;
  return nullptr;
}

void TileSwap::tap(int n) {
  // The picked tile glows (as a selected bar slot does) until it trades places; a tap on the
  // picked tile itself keeps it picked.
  if (picked == 0) {
    picked = n;
    if (auto a = tile(n)) a->glow = Glow{.color = 0xFFF3C4, .blurX = 8, .blurY = 8, .strength = 6};
  } else if (picked != n) {
    auto a = tile(picked), b = tile(n);
    if (a) a->glow.reset();
    if (a && b) {
      std::swap(a->x, b->x);
      std::swap(a->y, b->y);
      // `place` is indexed by tile number and holds the spot each tile is on: swapping 2 and 5
      // from home gives place[2] = 5 and place[5] = 2. It must change together with the
      // coordinates, since `allHome` reads only `place`.
      std::swap(place[size_t(picked)], place[size_t(n)]);
    }
    picked = 0;
  }
}

bool TileSwap::allHome() const {
  bool home = true;
  // Entry 0 is skipped because tiles count from 1.
  for (size_t i = 1; i < place.size() && home; ++i) home = place[i] == int(i);
  return home;
}

// True on the press that completes the code. A wrong value sets `count` to zero and is not tried
// as a new first value; after a completed code the next press does the same.
bool sequencePress(size_t& count, const std::vector<int>& code, int v) {
  if (count < code.size() && v == code[count])
    ++count;
  else
    count = 0;
  return count == code.size();
}

void KeypadEntry::clear(const Clip& pad) {
  count_ = 0;
  if (auto t = pad.childAs<TextField>("txt")) t->text = "";
}

void KeypadEntry::digit(const Clip& pad, const std::vector<int>& code, int v) {
  auto t = pad.childAs<TextField>("txt");
  std::string s = (t ? t->text : "") + std::to_string(v);
  if (count_ < code.size() && v == code[count_])
    ++count_;
  else
    count_ = 0;
  // The text may not outgrow the code. With code 1, 2 the presses 3, 1, 2 match at the end, but
  // "312" is too long, so text and count both start afresh; only an entry right from its first
  // digit completes.
  if (s.size() > code.size()) {
    count_ = 0;
    s.clear();
  }
  if (t) t->text = s;
}

}  // namespace tr
