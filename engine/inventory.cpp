// The inventory bar of a scene clip: 30 slots, five in view, mirrored into the scene store.
#include <algorithm>
#include <iostream>

#include "engine/layout.hpp"
#include "engine/scene_clip.hpp"
#include "platform/json_read.hpp"
#include "platform/platform.hpp"

namespace tr {

namespace {
bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

std::string slotKey(int i) {
  return "inv" + std::to_string(i);
}

int parseCount(const std::string& t) {
  if (t.empty() || t.size() > 6) return 0;
  for (char ch : t)
    if (ch < '0' || ch > '9') return 0;
  return std::stoi(t);
}
}  // namespace

// ---- slot access ------------------------------------------------------------------------

ClipPtr SceneClip::slot(int i) const {
  if (i < 1 || i > kSlotCount) return nullptr;
  return slots_[i].clip.lock();
}

int SceneClip::objectId(int i) const {
  return (i >= 1 && i <= kSlotCount) ? slots_[i].objectId : 0;
}

bool SceneClip::slotFree(int i) const {
  return i < 1 || i > kSlotCount || slots_[i].free == 0;
}

int SceneClip::slotCount(int i) const {
  if (slotFree(i)) return 0;
  int n = parseCount(countText(i));
  return n >= 2 ? n : 1;
}

Point SceneClip::homePosition(int i) const {
  if (i < 1 || i > kSlotCount) return {};
  return {slots_[i].homeX, slots_[i].homeY};
}

int SceneClip::itemCount(int itemId) const {
  if (itemId <= 0) return 0;
  for (int i = 1; i <= kSlotCount; ++i)
    if (slots_[i].free == 1 && slots_[i].objectId == itemId) return slotCount(i);
  return 0;
}

std::string SceneClip::countText(int i) const {
  auto s = slot(i);
  if (!s) return "";
  auto t = s->childAs<TextField>("txt");
  return t ? t->text : "";
}

void SceneClip::setCountText(int i, const std::string& text) {
  auto s = slot(i);
  if (!s) return;
  if (auto t = s->childAs<TextField>("txt")) t->text = text;
  if (auto b = s->child("badge")) b->visible = !text.empty();
}

int SceneClip::lastSlotFrame(int i) const {
  auto s = slot(i);
  return s ? s->totalFrames() : 1;
}

void SceneClip::showFrame(int i, int frame) {
  if (auto s = slot(i)) s->gotoAndStop(frame);
}

void SceneClip::clearHighlights() {
  for (int i = 1; i <= kSlotCount; ++i) {
    if (auto s = slot(i)) {
      s->alpha = 1;
      s->glow.reset();
    }
  }
}

void SceneClip::writeRecord(int i) {
  if (!sharedobj) return;
  auto& s = slots_[i];
  if (s.free == 1 && s.objectId > 0)
    sharedobj->set(slotKey(i), Value::array({true, i, s.objectId, slotCount(i)}));
  else
    sharedobj->set(slotKey(i), Value::array());
}

// ---- building the bar -------------------------------------------------------------------

void SceneClip::arrangeinventary() {
  auto bar = std::dynamic_pointer_cast<Clip>(find("inventory_mc"));
  if (!bar) {
    std::cerr << "twentyrooms: scene clip " << className << " has no inventory_mc\n";
    return;
  }
  bar_ = bar;
  if (!bar->clipRect) bar->clipRect = layout::kBarMask;
  bar->stop();
  std::weak_ptr<SceneClip> weak = std::static_pointer_cast<SceneClip>(shared_from_this());
  for (int i = 1; i <= kSlotCount; ++i) {
    auto c = bar->childAs<Clip>("pos" + std::to_string(i));
    slots_[i].clip = c;
    if (!c) std::cerr << "twentyrooms: inventory_mc has no slot pos" << i << "\n";
  }
  buildSlotsFromStore();
  for (int i = 1; i <= kSlotCount; ++i) {
    auto c = slot(i);
    if (!c) continue;
    c->mouseChildren = false;
    c->handCursor = true;
    slots_[i].homeX = c->x;
    slots_[i].homeY = c->y;
    slots_[i].over = c->addEventListener(PointerType::Over, [weak, i](PointerEvent&) {
      if (auto s = weak.lock(); s && !s->tornDown_) s->zoomin(i);
    });
    slots_[i].down = c->addEventListener(PointerType::Down, [weak, i](PointerEvent&) {
      if (auto s = weak.lock(); s && !s->tornDown_) s->beginPress(i);
    });
  }
  updateScrollHints();
}

void SceneClip::buildSlotsFromStore() {
  bool saved = sharedobj && sharedobj->has("saved");
  // What the records hold that the bar can show, in slot order. A record the bar cannot
  // show (no item of this scene, a count below 1, a damaged entry) is dropped with a
  // message, and the kept items close up so that the bar and the store agree again.
  struct Held {
    int item, count;
  };
  std::vector<Held> held;
  bool repaired = false;
  for (int i = 1; i <= kSlotCount && saved; ++i) {
    auto c = slot(i);
    if (!c) continue;
    std::optional<Value> rec = sharedobj->get(slotKey(i));
    if (rec && rec->is_array() && rec->empty()) continue;
    if (!rec) {
      repaired = true;  // an empty slot all the same; its record is written again
      continue;
    }
    std::optional<int64_t> item, count;
    if (rec && rec->is_array() && rec->size() >= 4) {
      item = intIn((*rec)[2], 1, c->totalFrames() - 1);
      count = intIn((*rec)[3], 1, kMaxStackCount);
    }
    if (item && count) {
      // Kept; a record that names another slot or is not marked occupied is written again.
      if (int(held.size()) + 1 != i || (*rec)[0] != Value(true) ||
          intIn((*rec)[1], i, i) != std::optional<int64_t>(i))
        repaired = true;
      held.push_back({int(*item), int(*count)});
      continue;
    }
    repaired = true;
    std::cerr << "twentyrooms: scene store " << slotKey(i) << " = "
              << shownCut(rec->dump(-1, ' ', false, Value::error_handler_t::replace))
              << " is no item and count the bar can show; dropped it\n";
  }
  size_t next = 0;
  for (int i = 1; i <= kSlotCount; ++i) {
    auto c = slot(i);
    if (!c) continue;
    auto& s = slots_[i];
    if (next < held.size()) {
      const Held& h = held[next++];
      s.objectId = h.item;
      s.free = 1;
      c->gotoAndStop(s.objectId);
      setCountText(i, h.count > 1 ? std::to_string(h.count) : "");
    } else {
      c->gotoAndStop(c->totalFrames());
      s.free = 0;
      s.objectId = 0;
      setCountText(i, "");
    }
    if (!saved && sharedobj) sharedobj->set(slotKey(i), Value::array());
  }
  if (repaired) restore();
}

// ---- taking an item ---------------------------------------------------------------------

int SceneClip::getspace(int itemId) const {
  for (int i = 1; i <= kSlotCount; ++i)
    if (slots_[i].free == 1 && slots_[i].objectId == itemId && slot(i)) return i;
  return 0;
}

int SceneClip::getfreespace() {
  for (int i = 1; i <= kSlotCount; ++i) {
    if (slots_[i].free == 0 && slot(i)) {
      slots_[i].free = 1;
      return i;
    }
  }
  return 0;
}

void SceneClip::clickFunction(int itemId, const std::string& flagName) {
  if (tornDown_) return;
  state().enablefalse();
  auto flight = pf().library.create(cat_.flightClip);
  flight->gotoAndStop(itemId);
  flight->mouseEnabled = false;
  flight->mouseChildren = false;
  Point at = globalToLocal(stage() ? stage()->pointer() : Point{});
  flight->x = at.x;
  flight->y = at.y;
  addChild(flight);
  gets = getspace(itemId);
  freespace = gets != 0 ? gets : getfreespace();
  if (freespace == 0) {
    // Thirty different items at once: no level holds that many. Leave the item where it
    // was (its spot shows again next time) rather than lose it.
    std::cerr << "twentyrooms: the inventory bar is full; item " << itemId << " stays\n";
    flight->removeFromParent();
    state().enabletrue();
    return;
  }
  auto target = slot(freespace);
  Point p = target->parent() ? target->parent()->localToGlobal({target->x, target->y})
                             : Point{target->x, target->y};
  p.y += kFlightDropY;
  Point local = globalToLocal(p);
  ++flights_;
  // The landing holds the scene clip: it must complete and write its record even if the
  // player leaves the level during the flight.
  auto self = std::static_pointer_cast<SceneClip>(shared_from_this());
  pf().scheduler.tweenTo(
      flight, local.x, local.y, kFlightMs, Ease::OutQuad,
      [self, flagName, itemId, flight] { self->subtakeinv(flagName, itemId, flight); });
}

void SceneClip::subtakeinv(const std::string& flagName, int itemId, const ClipPtr& flightClip) {
  if (state().stageIns.lock().get() == this) state().enabletrue();
  setFlag(flagName, true);
  if (flightClip) flightClip->removeFromParent();
  if (flights_ > 0) --flights_;
  int i = freespace;
  if (i >= 1 && i <= kSlotCount) {
    auto& s = slots_[i];
    if (gets == 0) {
      s.free = 1;
      s.objectId = itemId;
      showFrame(i, itemId);
      if (sharedobj) sharedobj->set(slotKey(i), Value::array({true, i, itemId, 1}));
    } else {
      int count = slotCount(i);
      if (sharedobj) {
        auto rec = sharedobj->get(slotKey(i));
        if (rec && rec->is_array() && rec->size() >= 4 && (*rec)[3].is_number_integer())
          count = (*rec)[3].get<int>();
      }
      ++count;
      setCountText(i, std::to_string(count));
      if (sharedobj) sharedobj->set(slotKey(i), Value::array({true, i, s.objectId, count}));
    }
  }
  if (sharedobj) sharedobj->set("saved", "saved");
  updateScrollHints();
  // Landed after the player left and came back: the new scene clip built its bar from the
  // store before this record was written, so it builds it again.
  if (tornDown_) {
    auto now = std::dynamic_pointer_cast<SceneClip>(state().stageIns.lock());
    if (now && now.get() != this && now->started_ && !now->tornDown_) {
      now->buildSlotsFromStore();
      now->updateScrollHints();
    }
  }
}

// ---- scrolling --------------------------------------------------------------------------

int SceneClip::firstUnparked() const {
  for (int i = 1; i <= kSlotCount; ++i) {
    auto s = slot(i);
    if (s && s->y != kParkY) return i;
  }
  return 0;
}

void SceneClip::down_Fun() {
  playsound("but1");
  int k = kSlotsInView * invcnt + kSlotsInView + 1;
  if (k > kSlotCount || slotFree(k)) return;
  if (invcnt < kSlotCount / kSlotsInView - 1) ++invcnt;
  int first = firstUnparked();
  if (first == 0) return;
  int m = first + 4;
  if (m <= kSlotCount - kSlotsInView) {
    for (int j = 1; j <= kSlotCount; ++j) {
      auto s = slot(j);
      if (!s) continue;
      if (j <= m) {
        s->x = kParkX;
        s->y = kParkY;
      } else {
        s->x = slots_[j - m].homeX;
        s->y = slots_[j - m].homeY;
      }
    }
  }
  updateScrollHints();
}

void SceneClip::up_Fun() {
  playsound("but1");
  if (invcnt == 0) return;
  --invcnt;
  int first = firstUnparked();
  int s = first - kSlotsInView;
  if (s >= 1) {
    for (int j = kSlotCount; j >= s; --j) {
      if (auto c = slot(j)) {
        c->x = slots_[j - (s - 1)].homeX;
        c->y = slots_[j - (s - 1)].homeY;
      }
    }
  }
  updateScrollHints();
}

void SceneClip::updateScrollHints() {
  int first = firstUnparked();
  if (first == 0) first = 1;
  int above = 0, below = 0;
  for (int i = 1; i <= kSlotCount; ++i) {
    if (slotFree(i)) continue;
    if (i < first) ++above;
    if (i > first + kSlotsInView - 1) ++below;
  }
  auto mark = [](const std::weak_ptr<DisplayObject>& w, const std::string& name, int n,
                 SceneClip* self) {
    auto o = w.lock();
    if (!o) o = self->find(name);
    auto* c = o ? o->asClip() : nullptr;
    if (!c) return;
    if (c->totalFrames() >= 2) c->gotoAndStop(n > 0 ? 2 : 1);
    if (auto t = c->childAs<TextField>("txt")) t->text = n > 0 ? "+" + std::to_string(n) : "";
  };
  mark(downbtn_, "downbtn", below, this);
  mark(upbtn_, "upbtn", above, this);
}

// ---- caption ----------------------------------------------------------------------------

void SceneClip::placeCaption(int i) {
  auto s = slot(i);
  auto t = find("name_txt");
  if (!s || !t) return;
  Point centre = globalToLocal(s->localToGlobal({0, kFlightDropY}));
  auto place = [&](const ObjectPtr& o) {
    double h = 44;
    if (auto* tf = dynamic_cast<TextField*>(o.get())) {
      // Text is drawn from the top of its box, 2 px in: centre its one line (a sans line is
      // about 1.17 of the font size high) rather than the box.
      o->y = centre.y - tf->size * 1.17 / 2 - 2;
      return;
    }
    if (auto* pic = dynamic_cast<Picture*>(o.get())) h = pic->height;
    o->y = centre.y - h / 2;
  };
  place(t);
  if (auto b = find("name_bg")) place(b);
}

void SceneClip::zoomin(int i) {
  auto s = slot(i);
  if (!s) return;
  // A mouse shows the name while it rests on the slot; a finger shows it after its tap. An
  // item carried over the bar names nothing.
  if (stage() && stage()->hovering() && !dragging()) showCaption(i);
  if (slots_[i].out == 0) {
    std::weak_ptr<SceneClip> weak = std::static_pointer_cast<SceneClip>(shared_from_this());
    slots_[i].out = s->addEventListener(PointerType::Out, [weak, i](PointerEvent&) {
      if (auto sc = weak.lock(); sc && !sc->tornDown_) sc->zoomout(i);
    });
  }
}

void SceneClip::zoomout(int i) {
  // Also ends a caption shown by a tap: the next press elsewhere takes it away before it is
  // hit-tested, so the caption never stands between a finger and the room.
  hideCaption();
  if (auto s = slot(i); s && slots_[i].out) s->removeEventListener(slots_[i].out);
  slots_[i].out = 0;
}

void SceneClip::showCaption(int i) {
  auto s = slot(i);
  auto t = std::dynamic_pointer_cast<TextField>(find("name_txt"));
  if (!s || !t) return;
  hideCaption();
  // An inner view fills the stage beside the bar with what it shows, its text among it:
  // the caption would cover it, and the item is in sight anyway.
  if (startsWith(view(), "iner")) return;
  int frame = s->currentFrame();
  t->text = (frame >= 0 && frame < int(cat_.itemNames.size())) ? cat_.itemNames[size_t(frame)] : "";
  t->visible = true;
  if (auto b = find("name_bg")) {
    b->visible = !t->text.empty();
    b->alpha = 1;
  }
  t->alpha = 1;
  placeCaption(i);
}

void SceneClip::showCaptionAfterTap(int i) {
  if (stage() && stage()->hovering()) return;  // the hover shows it already
  showCaption(i);
  auto t = find("name_txt");
  if (!t || !t->visible) return;
  std::weak_ptr<SceneClip> weak = std::static_pointer_cast<SceneClip>(shared_from_this());
  double fadeFrom = pf().clock.nowMs() + kCaptionMs;
  captionTimer_ = pf().scheduler.onFrame([weak, fadeFrom] {
    auto sc = weak.lock();
    if (!sc || sc->tornDown_) return;
    double a = 1 - (pf().clock.nowMs() - fadeFrom) / kCaptionFadeMs;
    if (a <= 0) {
      sc->hideCaption();
      return;
    }
    for (auto* n : {"name_txt", "name_bg"})
      if (auto o = sc->find(n)) o->alpha = std::min(1.0, a);
  });
}

void SceneClip::hideCaption() {
  if (captionTimer_ && Platform::exists()) pf().scheduler.cancel(captionTimer_);
  captionTimer_ = 0;
  for (auto* n : {"name_txt", "name_bg"}) {
    if (auto o = find(n)) {
      o->visible = false;
      o->alpha = 1;
    }
  }
}

// ---- using up, removing and compacting --------------------------------------------------

void SceneClip::rearrange1() {
  int k = selectedSlot();
  if (k == 0) return;
  int count = slotCount(k);
  if (sharedobj) {
    auto rec = sharedobj->get(slotKey(k));
    if (rec && rec->is_array() && rec->size() >= 4 && (*rec)[3].is_number_integer())
      count = (*rec)[3].get<int>();
  }
  if (count > 1) {
    --count;
    if (sharedobj) sharedobj->set(slotKey(k), Value::array({true, k, slots_[k].objectId, count}));
    setCountText(k, count > 1 ? std::to_string(count) : "");
  } else {
    slots_[k].free = 0;
    setCountText(k, "");
    placeholder_ = true;
  }
  rearrange();
}

void SceneClip::visiblefalse(int itemId) {
  for (int i = 1; i <= kSlotCount; ++i) {
    if (slots_[i].objectId != itemId || !slot(i)) continue;
    auto s = slot(i);
    s->alpha = 1;
    s->glow.reset();
    s->gotoAndStop(s->totalFrames());
    slots_[i].free = 0;
    setCountText(i, "");
    rearrange();
    return;
  }
}

void SceneClip::visibletrue(int itemId) {
  for (int i = 1; i <= kSlotCount; ++i) {
    if (slots_[i].objectId != itemId || !slot(i)) continue;
    auto s = slot(i);
    s->alpha = 1;
    s->glow.reset();
    s->gotoAndStop(itemId);
    slots_[i].free = 1;
    rearrange();
    return;
  }
}

void SceneClip::rearrange() {
  clicked = false;
  clearHighlights();
  bool restored = false;
  for (int i = 1; i < kSlotCount; ++i) {
    if (slots_[i].free != 0) continue;
    auto here = slot(i);
    auto next = slot(i + 1);
    if (!here || !next) continue;
    if (slots_[i + 1].free == 0) {
      here->gotoAndStop(here->totalFrames());
      slots_[i].objectId = 0;
      setCountText(i, "");
      restore();
      restored = true;
      break;
    }
    // Slot i+1 moves down into slot i.
    int frame = next->currentFrame();
    std::string count = countText(i + 1);
    here->gotoAndStop(frame);
    slots_[i].objectId = slots_[i + 1].objectId;
    setCountText(i, parseCount(count) >= 2 ? count : "");
    slots_[i].free = 1;
    if (lastobj == next->name && frame == next->totalFrames() && slots_[i + 1].objectId != 0)
      lastobj = here->name;  // the item out in the inner view now belongs to slot i
    if (flights_ > 0) {
      if (freespace == i + 1) freespace = i;
      if (gets == i + 1) gets = i;
    }
    next->gotoAndStop(next->totalFrames());
    slots_[i + 1].objectId = 0;
    slots_[i + 1].free = 0;
    setCountText(i + 1, "");
  }
  if (!restored) {
    // The walk reached the end of a full bar: the records are still to be rewritten.
    if (slots_[kSlotCount].free == 0) {
      if (auto s = slot(kSlotCount)) s->gotoAndStop(s->totalFrames());
      slots_[kSlotCount].objectId = 0;
      setCountText(kSlotCount, "");
    }
    restore();
  }
  updateScrollHints();
}

void SceneClip::restore() {
  for (int i = 1; i <= kSlotCount; ++i)
    if (slot(i)) writeRecord(i);
}

}  // namespace tr
