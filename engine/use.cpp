// Views, selection and item use of a scene clip: click routing by instance name, the selected
// slot, inner views and the item-use rules.
#include <algorithm>
#include <iostream>

#include "engine/scene_clip.hpp"
#include "platform/platform.hpp"

namespace tr {

namespace {
bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}
bool contains(const std::string& s, const char* part) {
  return s.find(part) != std::string::npos;
}

// "hit2" gives 2, "hit" gives 0: the number after the first three characters.
int targetNumber(const std::string& name) {
  if (name.size() <= 3) return 0;
  int n = 0;
  // The limit of 12 allows at most nine digits, so the largest result, 999999999, still fits an
  // int. Reading stops at the first character that is not a digit: "hit2b" gives 2.
  for (size_t i = 3; i < name.size() && i < 12; ++i) {
    char ch = name[i];
    if (ch < '0' || ch > '9') break;
    n = n * 10 + (ch - '0');
  }
  return n;
}
}  // namespace

// ---- click routing ----------------------------------------------------------------------

void SceneClip::zoomfun(const PointerEvent& ev) {
  if (tornDown_ || !started_) return;
  std::string name = ev.target ? ev.target->name : "";
  // The two buttons come before the label test, because their names need not be labels of this
  // clip.
  if (name == "backbtn") {
    playsound("but");
    if (!backstr.empty()) gotoAndStop(backstr);
  } else if (name == "closeBtn1") {
    closeInnerView();
  } else if (!hasLabel(name)) {
    // Only a view's own name leads there: a display that merely shows what a close-up holds
    // (scene 3's "st_zoom19") is no way in, and a tap on it does nothing.
  } else if (contains(name, "zoom")) {
    playsound("short");
    gotoAndStop(name);
  } else if (contains(name, "main")) {
    playsound("but");
    gotoAndStop(name);
  }
}

void SceneClip::closeInnerView() {
  clicked = false;
  clearHighlights();
  playsound("close");
  // lastobj is the name of the slot clip whose item opened the view, stored by downFun. When no
  // slot has that name, k stays 0 and only the change of view happens.
  int k = 0;
  for (int i = 1; i <= kSlotCount; ++i)
    if (auto s = slot(i); s && s->name == lastobj) k = i;
  if (k) {
    int id = slots_[k].objectId;
    // downFun left this slot's clip on its last frame to make it look empty. Here its frame is
    // chosen anew, from the item's id or, when the slot holds nothing, from lastSlotFrame.
    showFrame(k, id != 0 ? id : lastSlotFrame(k));
    for (auto& entry : cat_.removals) {
      // Only removals that list the examined item count here, and only once their flag is set.
      // inerwindowfun applies every flagged removal, whatever item was examined.
      if (std::find(entry.examined.begin(), entry.examined.end(), id) == entry.examined.end())
        continue;
      if (!flag(entry.flag)) continue;
      for (int r : entry.remove) visiblefalse(r);
    }
  }
  // lastFrame is the view downFun noted before it opened the inner one. When it is empty, the
  // label kept in the state decides where to go.
  std::string back = lastFrame.empty() ? state().currentlabel() : lastFrame;
  gotoAndStop(back);
}

void SceneClip::inerwindowfun() {
  for (auto& entry : cat_.removals)
    if (flag(entry.flag))
      for (int r : entry.remove) visiblefalse(r);
}

// ---- selection --------------------------------------------------------------------------

int SceneClip::selectedSlot() const {
  // After a deselection dumobj_ may still point at the old slot, so placeholder_ has to be tested
  // before it.
  if (placeholder_) return 0;
  auto d = dumobj_.lock();
  if (!d) return 0;
  // Slots count from 1, which leaves 0 free to mean that nothing is selected.
  for (int i = 1; i <= kSlotCount; ++i)
    if (slots_[i].clip.lock() == d) return i;
  return 0;
}

int SceneClip::selectedItem() const {
  int k = selectedSlot();
  return k ? slots_[k].objectId : 0;
}

void SceneClip::downFun(int i) {
  auto s = slot(i);
  if (!s) return;
  clearHighlights();
  // A second press on the selected slot deselects it. The highlights are already gone by now, so
  // only the state is left to change.
  if (clicked && !placeholder_ && dumobj_.lock() == s) {
    placeholder_ = true;  // deselected: `clicked` stays, but no rule matches item 0
    return;
  }
  if (slots_[i].objectId != 0) {
    dumobj_ = s;
    placeholder_ = false;
    clicked = true;
    if (auto* bar = s->parent()) bar->bringToFront(s);
    int id = slots_[i].objectId;
    auto iv = std::find_if(cat_.innerViews.begin(), cat_.innerViews.end(),
                           [id](const InnerViewItem& v) { return v.item == id; });
    if (iv != cat_.innerViews.end()) {
      std::string here = view();
      // From inside an inner view a second examinable item is selected but opens nothing.
      // Otherwise lastFrame would be overwritten with the inner view, and closing would no longer
      // lead back to the outer one.
      if (!startsWith(here, "iner")) {
        lastFrame = here;
        lastobj = s->name;
        s->gotoAndStop(s->totalFrames());  // looks empty while its item is examined
        gotoAndStop(iv->view);
      }
      return;
    }
    s->alpha = 0.5;
    s->glow = glow_;
    return;
  }
  // Pressing an empty slot drops the selection. `clicked` keeps its value, so upfun may still go
  // on, but with item 0.
  placeholder_ = true;
  dumobj_.reset();
}

// ---- item use ---------------------------------------------------------------------------

ObjectPtr SceneClip::targetClip(const std::string& name) const {
  if (auto c = child(name)) return c;
  return find(name);
}

namespace {
// An empty list holds, so a rule without conditions is never held back here.
bool flagsHold(const SceneClip& s, const std::vector<FlagIs>& when) {
  for (auto& f : when)
    if (s.flag(f.flag) != f.value) return false;
  return true;
}

void moveClip(Clip& c, const Then& then) {
  if (then.move == Then::GoTo)
    c.gotoAndStop(then.frame);
  else
    c.gotoAndPlay(then.frame);
}

void showPart(const ObjectPtr& part, PartShow show) {
  if (!part) return;
  switch (show) {
    case PartShow::Visible:
      part->visible = true;
      break;
    case PartShow::Opaque:
      part->alpha = 1;
      break;
    case PartShow::Frame2:
      if (auto* c = part->asClip()) c->gotoAndStop(2);
      break;
  }
}
}  // namespace

void SceneClip::upfun(const std::string& dropTargetName) {
  if (tornDown_) return;
  // A release that ends a drag reaches the target before the stage: settle tap or drag now.
  if (press_.active && stage()) checkDragStart(stage()->pointer());
  bool dropping = dragging();
  // Noted before the test of `clicked`, so a drag counts as dropped on a target even when no rule
  // gets tried.
  if (dropping) press_.dropped = true;
  if (!clicked) return;
  // Built after checkDragStart and before any rule runs, so the rules are matched against the item
  // and view as they stood at the release.
  Release r{*this, selectedItem(), targetNumber(dropTargetName), dropTargetName, view()};
  // The rules are tested in table order; the first one that fires ends the release, so a
  // two-step target never takes both steps from one release.
  for (auto& rule : cat_.rules) {
    if (applyRule(rule, r)) {
      if (dropping) press_.used = true;
      return;
    }
  }
  // A drag refuses as its picture goes home; a selected item tapped here shakes in the bar.
  if (!dropping && r.item != 0) refuseSelected();
}

bool SceneClip::applyRule(const UseRule& rule, Release& r) {
  // Handles a rule where one item is used once on one target. Every test comes before the first
  // change, so a rule that refuses leaves the game untouched and the next one can be tried. The
  // use flag keeps it from firing a second time.
  auto single = [&](int item, const std::string& view, const std::string& useFlag,
                    const std::string& target, int onFrame, const Then& then,
                    const std::vector<FlagIs>& when) {
    if (r.item == 0 || r.item != item || r.view != view || flag(useFlag)) return false;
    auto t = targetClip(target);
    auto* c = t ? t->asClip() : nullptr;
    if (!c || c->currentFrame() != onFrame || !flagsHold(*this, when)) return false;
    playsound("fit");
    setFlag(useFlag, true);
    rearrange1();
    moveClip(*c, then);
    return true;
  };

  // Handles targets filled part by part, each part with its own flag. With `kept` the same item
  // serves for several parts, so rearrange1 is not called and the item is dealt with after the
  // completeness test.
  auto parts = [&](const auto& m, bool kept) {
    if (r.item == 0 || std::find(m.items.begin(), m.items.end(), r.item) == m.items.end())
      return false;
    if (r.view != m.view) return false;
    auto t = targetClip(m.target);
    auto* c = t ? t->asClip() : nullptr;
    if (!c || c->currentFrame() != m.onFrame || !flagsHold(*this, m.when)) return false;
    // p is the index of the part to fill. It stays -1 when the choice finds no free part, and the
    // rule then refuses before changing anything.
    int p = -1;
    int n = int(m.parts.size());
    switch (m.choice) {
      case PartChoice::FirstFree:
        for (int i = 0; i < n && p < 0; ++i)
          if (!flag(m.parts[size_t(i)].flag)) p = i;
        break;
      case PartChoice::ByTargetNumber:
        // Target numbers count from 1 and parts from 0. With three parts, "hit2" fills parts[1],
        // while "hit" (number 0) and "hit4" are refused.
        if (r.targetNumber >= 1 && r.targetNumber <= n &&
            !flag(m.parts[size_t(r.targetNumber - 1)].flag))
          p = r.targetNumber - 1;
        break;
      case PartChoice::ByItem:
        for (int i = 0; i < n && p < 0; ++i)
          if (m.parts[size_t(i)].item == r.item && !flag(m.parts[size_t(i)].flag)) p = i;
        break;
    }
    if (p < 0) return false;
    const Part& part = m.parts[size_t(p)];
    playsound("fit");
    setFlag(part.flag, true);
    if (!kept) rearrange1();
    auto holder = std::static_pointer_cast<Clip>(t);
    showPart(holder->find(part.child), m.show);
    // Tested after the new flag is set, so the part just placed counts towards completion.
    bool complete =
        std::all_of(m.parts.begin(), m.parts.end(), [&](const Part& x) { return flag(x.flag); });
    if (complete) {
      if (!m.combinedFlag.empty()) setFlag(m.combinedFlag, true);
      if (kept) visiblefalse(r.item);
      // The delayed step holds the clip weakly and has its own copy of `then`. If the clip is gone
      // or off the stage when the delay ends, nothing moves.
      std::weak_ptr<Clip> wt = holder;
      Then then = m.then;
      later(m.delayMs, [wt, then] {
        if (auto h = wt.lock(); h && h->onStage()) moveClip(*h, then);
      });
    } else if (kept) {
      visibletrue(r.item);
    }
    return true;
  };

  if (auto* s = std::get_if<SingleRule>(&rule))
    return single(s->item, s->view, s->useFlag, s->target, s->onFrame, s->then, s->when);
  if (auto* t = std::get_if<TwoStepRule>(&rule)) {
    // Once the first step's use flag is set, single() refuses it, and later releases fall through
    // to the second step. Both steps share the view and the target but have their own item and
    // frame.
    if (single(t->first.item, t->view, t->first.useFlag, t->target, t->first.onFrame, t->first.then,
               t->first.when))
      return true;
    return single(t->second.item, t->view, t->second.useFlag, t->target, t->second.onFrame,
                  t->second.then, t->second.when);
  }
  if (auto* m = std::get_if<MultiPartRule>(&rule)) return parts(*m, false);
  if (auto* k = std::get_if<KeptItemRule>(&rule)) return parts(*k, true);
  // A custom rule with no function set counts as not fired, so the search goes on.
  if (auto* c = std::get_if<CustomRule>(&rule)) return c->apply && c->apply(r);
  return false;
}

}  // namespace tr
