/*
 * Runs a scene as one clip whose labelled frames are its views. Frame 1 opens the store, clears it
 * or reads the flags back from it, and a 1 ms timer then runs startfun, which adds the listeners
 * and goes to the starting view. Each view frame calls recordView, which notes where the player
 * is, sets a clue flag if the view has one and calls the scene's hook. Flags live in the state
 * class and are mirrored in the store by setFlag; removel1 undoes the listeners and timers and
 * marks the clip dead for callbacks still pending. The rest finds the running scene for probes and
 * checks a catalogue against the library.
 */
#include "engine/scene_clip.hpp"

#include <iostream>
#include <set>

#include "engine/kind_support.hpp"
#include "engine/layout.hpp"
#include "platform/platform.hpp"
#include "platform/probe.hpp"

namespace tr {

namespace {
// Weak, so that this pointer does not keep a scene alive after its owner drops it; startSequence
// sets it.
std::weak_ptr<SceneClip> g_running;

// Searching backwards from position 0 can only match at position 0, so the rest of a long string
// is not scanned.
bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}
}  // namespace

// The soundVar hook is optional: while it is unset, effects play. Without a platform the call does
// nothing.
void playsound(const std::string& name) {
  auto& link = shellLink();
  if (link.soundVar && link.soundVar()) return;
  if (!Platform::exists()) return;
  pf().sound().play(name, 0, 0, kEffectVolume);
}

// The catalogue is kept by reference and must outlive the clip. One extra slot is allocated so
// that slots_[1] to slots_[30] can be indexed by slot number; index 0 stays unused.
SceneClip::SceneClip(const SceneCatalogue& catalogue) : cat_(catalogue) {
  slots_.resize(kSlotCount + 1);
  glow_ = Glow{};  // white, blur 5 x 5, strength 5, quality 2, full opacity, outer
}

SceneClip::~SceneClip() = default;

// The weak pointer alone is not enough: a scene that was torn down or has left the stage may still
// be held by someone, and it no longer counts as running.
std::shared_ptr<SceneClip> SceneClip::running() {
  auto s = g_running.lock();
  if (!s || s->tornDown_ || !s->onStage()) return nullptr;
  return s;
}

// The walk starts at obj itself, so a scene clip is its own scene. A null obj skips the loop and
// gives null.
SceneClip* sceneOf(const DisplayObject* obj) {
  for (const DisplayObject* o = obj; o; o = o->parent()) {
    if (auto* s = dynamic_cast<const SceneClip*>(o)) return const_cast<SceneClip*>(s);
  }
  return nullptr;
}

void SceneClip::init() {
  installSceneProbes();
  addFrameScript(1, [this] { startSequence(); });
  addViewScripts();
}

// ---- start ------------------------------------------------------------------------------

void SceneClip::startSequence() {
  stop();
  // shared_from_this needs a clip already owned by a shared_ptr, which holds in a frame script but
  // would not in the constructor.
  auto self = std::static_pointer_cast<SceneClip>(shared_from_this());
  state().stageIns = self;
  g_running = self;
  sharedobj = pf().stores.open("escape");
  // An unset startVar hook counts as a fresh start, and that wipes the store.
  bool resume = shellLink().startVar && shellLink().startVar();
  if (!resume) {
    sharedobj->clear();
    onFreshStart();
  } else {
    sharedfun();
    onResume();
  }
  clicked = false;
  dumobj_.reset();
  placeholder_ = false;
  invcnt = 0;
  gets = freespace = 0;
  // The set lives as long as the process and is keyed by catalogue address, so restarting a scene
  // does not repeat the same problems on stderr.
  static std::set<const SceneCatalogue*> checked;
  if (checked.insert(&cat_).second && library()) {
    for (auto& p : checkSceneCatalogue(*library(), cat_)) std::cerr << "twentyrooms: " << p << "\n";
  }
  std::weak_ptr<SceneClip> weak = self;
  // The timer can fire after the scene is gone or torn down, hence the weak pointer and the flag
  // test. Clearing startTimer_ before startfun tells removel1 that there is nothing left to
  // cancel.
  startTimer_ = pf().scheduler.setTimeout(1, [weak] {
    auto s = weak.lock();
    if (!s || s->tornDown_) return;
    s->startTimer_ = 0;
    s->startfun();
  });
}

// Each flag the state class knows is overwritten, so nothing from an earlier run survives in
// memory. A missing key becomes false silently, while a value of another type also becomes false
// but is reported.
void SceneClip::sharedfun() {
  if (!sharedobj) sharedobj = pf().stores.open("escape");
  for (auto& name : state().flagNames()) {
    auto v = sharedobj->get(name);
    bool value = false;
    if (v && v->is_boolean()) {
      value = v->get<bool>();
    } else if (v) {
      std::cerr << "twentyrooms: scene store key '" << name
                << "' is not true or false; taken as false\n";
    }
    // Written to memory only: the value has just come from the store, and setFlag would write it
    // back, adding keys for flags that had none.
    state().set(name, value);
  }
  // Scenes with this option reopen at the stored view. The label goes into the shared cell because
  // startfun reads its starting view there; one this clip does not have is ignored.
  if (cat_.resumeRecordedView) {
    auto v = sharedobj->get("currentlabel");
    if (v && v->is_string() && hasLabel(v->get<std::string>()))
      sharedCurrentLabel() = v->get<std::string>();
  }
}

void SceneClip::startfun() {
  clicked = false;
  dumobj_.reset();
  placeholder_ = false;
  // The caption stands beside the bar over the room: taps go through it to what it covers.
  for (auto* n : {"name_txt", "name_bg"}) {
    if (auto o = find(n)) {
      o->visible = false;
      o->passThrough = true;
    }
  }
  arrangeinventary();
  inerwindowfun();
  // The listeners below capture this weak pointer. A shared one, stored in the clip's own
  // children, would form an ownership cycle and keep the scene alive.
  std::weak_ptr<SceneClip> weak = std::static_pointer_cast<SceneClip>(shared_from_this());
  if (Stage* st = stage()) {
    stageClick_ = st->addEventListener(PointerType::Click, [weak](PointerEvent& ev) {
      if (auto s = weak.lock()) s->zoomfun(ev);
    });
    // Every release reaches the stage: it ends a press on a slot, as a tap or a drop.
    stageUp_ = st->addEventListener(PointerType::Up, [weak](PointerEvent& ev) {
      if (auto s = weak.lock(); s && !s->tornDown_) s->endPress(ev.stage);
    });
  }
  // The scroll buttons look pressed even where the bar has nothing more to show that way.
  for (auto* name : {"downbtn", "upbtn"}) {
    if (auto b = find(name)) {
      std::weak_ptr<DisplayObject> wb = b;
      // The listener id is stored beside a weak pointer to its button, so removel1 can detach it
      // if the button still exists.
      scrollPress_.push_back({wb, b->addEventListener(PointerType::Down, [wb](PointerEvent&) {
                                showPressed(wb.lock());
                              })});
    }
  }
  if (auto d = find("downbtn")) {
    downbtn_ = d;
    downClick_ = d->addEventListener(PointerType::Click, [weak](PointerEvent&) {
      if (auto s = weak.lock(); s && !s->tornDown_) s->down_Fun();
    });
  }
  if (auto u = find("upbtn")) {
    upbtn_ = u;
    upClick_ = u->addEventListener(PointerType::Click, [weak](PointerEvent&) {
      if (auto s = weak.lock(); s && !s->tornDown_) s->up_Fun();
    });
  }
  started_ = true;
  // The start view comes from the shared cell even in a scene whose state class keeps its own
  // label. The fallback keeps an unknown label from reaching gotoAndStop.
  std::string label = sharedCurrentLabel();
  if (!hasLabel(label)) {
    std::cerr << "twentyrooms: scene clip " << className << " has no view '" << label
              << "'; showing main1\n";
    label = "main1";
  }
  gotoAndStop(label);
  showTappableIfAsked();
}

// ---- views ------------------------------------------------------------------------------

void SceneClip::addViewScripts() {
  if (!def()) return;
  for (auto& [label, frame] : def()->labels) {
    // The copy gives the lambda its own label to keep; before C++20 a structured binding cannot be
    // captured directly.
    std::string l = label;
    if (startsWith(l, "main") || startsWith(l, "zoom") || startsWith(l, "iner")) {
      addFrameScript(frame, [this, l] { recordView(l); });
    }
  }
}

void SceneClip::recordView(const std::string& label) {
  if (startsWith(label, "zoom")) {
    // A close-up missing from the map leaves backstr at its previous room.
    auto it = cat_.rooms.find(label);
    if (it != cat_.rooms.end())
      backstr = it->second;
    else
      std::cerr << "twentyrooms: close-up '" << label << "' has no room in the view map\n";
  }
  // The back button leads to the room of a close-up, the close button of an inner view to
  // where it was opened from: its pictures are made ready too.
  if (Stage* st = stage()) {
    Stage::ViewHint back;
    // An inner view does not change currentlabel, so when lastFrame is empty that label still
    // names the view underneath. With neither prefix the target is empty and the hint goes out
    // blank.
    std::string to = startsWith(label, "zoom") ? backstr
                     : startsWith(label, "iner")
                         ? (lastFrame.empty() ? state().currentlabel() : lastFrame)
                         : "";
    if (!to.empty() && hasLabel(to)) {
      back.clip = std::static_pointer_cast<Clip>(shared_from_this());
      back.label = to;
    }
    st->hintView("back", std::move(back));
    // What a press lays over a control, ready before the first one.
    st->hintPictures(
        "press", {{"engine/pressed.svg", 100, 100, true}, {"engine/refused.svg", 100, 100, true}});
    // What every item's flight to the bar shows (its halo), ready before the first pickup.
    std::vector<Stage::PictureHint> flight;
    // Only pictures present from the first frame at natural size and unrotated are listed, because
    // the hint carries just a reference, width and height and could not describe a scaled or
    // turned one.
    if (const ClipDef* def = pf().library.find(cat_.flightClip))
      for (const ChildDef& cd : def->children)
        if (cd.kind == ChildKind::Picture && cd.first <= 1 && cd.last == 0 && cd.scaleX == 1 &&
            cd.scaleY == 1 && cd.rotation == 0)
          flight.push_back({cd.ref, cd.w, cd.h});
    st->hintPictures("flight", std::move(flight));
  }
  if (startsWith(label, "iner")) hideCaption();
  clearTapMarks();
  // Inner views are not recorded as the current place. Opening 'iner1' from 'zoom2' leaves 'zoom2'
  // in memory and in the store, so a resume lands on the close-up.
  if (!startsWith(label, "iner")) {
    state().currentlabel() = label;
    if (sharedobj) sharedobj->set("currentlabel", label);
  }
  auto clue = cat_.viewClues.find(label);
  // The clue flag is set before onView, so a scene's hook already sees it as true.
  if (clue != cat_.viewClues.end()) setFlag(clue->second, true);
  onView(label);
}

// ---- flags ------------------------------------------------------------------------------

void SceneClip::setFlag(const std::string& name, bool value) {
  if (!state().has(name)) {
    state().set(name, value);  // says what is wrong
    return;
  }
  state().set(name, value);
  if (!sharedobj) sharedobj = pf().stores.open("escape");
  sharedobj->set(name, value);
}

// With count 3 and prefix "key" it reads key1, key2 and key3, stopping at the first false one. A
// name that does not exist reads as false, so it makes the result false too.
bool SceneClip::checkvariables(int count, const std::string& prefix) const {
  if (count <= 0) return false;
  for (int i = 1; i <= count; ++i)
    if (!flag(prefix + std::to_string(i))) return false;
  return true;
}

// The locked pointer is held while fn runs, so fn may use a raw pointer to this scene. If the
// scene has been torn down or is off stage when the time comes, fn is dropped, not postponed.
TimerId SceneClip::later(double ms, std::function<void()> fn) {
  std::weak_ptr<SceneClip> weak = std::static_pointer_cast<SceneClip>(shared_from_this());
  return pf().scheduler.setTimeout(ms, [weak, fn = std::move(fn)] {
    auto s = weak.lock();
    if (!s || s->tornDown_ || !s->onStage()) return;
    fn();
  });
}

// ---- teardown ---------------------------------------------------------------------------

void SceneClip::removel1() {
  if (Platform::exists()) pf().sound().stopAll();
  for (int i = 1; i <= kSlotCount; ++i) {
    auto& s = slots_[i];
    if (auto c = s.clip.lock()) {
      if (s.over) c->removeEventListener(s.over);
      if (s.down) c->removeEventListener(s.down);
      if (s.out) c->removeEventListener(s.out);
    }
    s.over = s.down = s.out = 0;
  }
  for (ListenerId* id : {&stageClick_, &stageUp_}) {
    if (!*id) continue;
    // Once the clip has left the display tree, stage() is null, yet the listeners still sit on the
    // stage; the platform's own pointer reaches it then.
    if (Stage* st = stage())
      st->removeEventListener(*id);
    else if (Platform::exists())
      pf().stage->removeEventListener(*id);
    *id = 0;
  }
  cancelPress();
  if (captionTimer_ && Platform::exists()) pf().scheduler.cancel(captionTimer_);
  captionTimer_ = 0;
  clearTapMarks();
  if (auto d = downbtn_.lock(); d && downClick_) d->removeEventListener(downClick_);
  if (auto u = upbtn_.lock(); u && upClick_) u->removeEventListener(upClick_);
  downClick_ = upClick_ = 0;
  for (auto& [b, id] : scrollPress_)
    if (auto o = b.lock()) o->removeEventListener(id);
  scrollPress_.clear();
  if (startTimer_ && Platform::exists()) pf().scheduler.cancel(startTimer_);
  startTimer_ = 0;
  // Timers made by later() are not cancelled above; this flag is what makes them do nothing when
  // they fire.
  tornDown_ = true;
}

// ---- checks and probes ------------------------------------------------------------------

std::string SceneClip::storeMismatch() const {
  std::string out;
  auto add = [&](const std::string& s) {
    if (!out.empty()) out += "; ";
    out += s;
  };
  if (!sharedobj) return "the scene store is not open";
  for (auto& name : state().flagNames()) {
    auto v = sharedobj->get(name);
    // A missing or non-boolean key counts as false, as in sharedfun, so a flag that was never set
    // matches a store without its key.
    bool stored = v && v->is_boolean() && v->get<bool>();
    bool mem = state().get(name);
    if (stored != mem)
      add("flag " + name + ": " + (mem ? "true" : "false") + " in memory, " +
          (v ? v->dump() : std::string("no key")) + " in the store");
  }
  // The bar is compared only after startfun has finished its setup and while no item is in flight.
  if (started_ && flights_ == 0) {
    for (int i = 1; i <= kSlotCount; ++i) {
      if (!slots_[i].clip.lock()) continue;
      Value expect = Value::array();
      // An occupied slot 3 holding item 7 twice must be stored under "inv3" as [true,3,7,2]. For
      // an empty slot, no key, a non-array or an array shorter than four all pass.
      if (slots_[i].free == 1 && slots_[i].objectId > 0)
        expect = Value::array({true, i, slots_[i].objectId, slotCount(i)});
      auto rec = sharedobj->get("inv" + std::to_string(i));
      bool recEmpty = !rec || !rec->is_array() || rec->size() < 4;
      bool same = expect.empty() ? recEmpty : (rec && *rec == expect);
      if (!same)
        add("slot " + std::to_string(i) + ": bar " + expect.dump() + ", store " +
            (rec ? rec->dump() : std::string("no key")));
    }
  }
  return out;
}

// The hooks look up the running scene at each call and keep no pointer to one. An empty optional
// means there is no scene or no such flag, which a plain false could not tell apart.
void installSceneProbes() {
  // Installed again at every bind: the runner puts back earlier hooks when it is done.
  Probe& p = probe();
  p.scene = []() -> std::shared_ptr<Clip> { return SceneClip::running(); };
  p.flag = [](const std::string& name) -> std::optional<bool> {
    auto s = SceneClip::running();
    if (!s || !s->state().has(name)) return std::nullopt;
    return s->state().get(name);
  };
  p.itemCount = [](int id) -> std::optional<int> {
    auto s = SceneClip::running();
    if (!s) return std::nullopt;
    return s->itemCount(id);
  };
  p.inputLocked = [] {
    auto s = SceneClip::running();
    return s && s->state().inputLocked();
  };
  p.storeMismatch = []() -> std::string {
    auto s = SceneClip::running();
    return s ? s->storeMismatch() : std::string();
  };
}

// ---- binding and the library check --------------------------------------------------------

namespace {
ClipExpect sceneExpect(const SceneCatalogue& c) {
  ClipExpect ex;
  for (const char* n : {"inventory_mc", "upbtn", "downbtn", "name_txt"}) ex.children.push_back({n});
  // A set, because several close-ups may share a room and a view may appear in more than one
  // table; each label is then expected once.
  std::set<std::string> labels;
  for (auto& [zoom, room] : c.rooms) {
    labels.insert(zoom);
    labels.insert(room);
  }
  for (auto& [view, flag] : c.viewClues) labels.insert(view);
  for (auto& iv : c.innerViews) labels.insert(iv.view);
  ex.labels.assign(labels.begin(), labels.end());
  return ex;
}
}  // namespace

void bindSceneClip(Library& lib, const SceneCatalogue& catalogue, Library::Factory factory) {
  installSceneProbes();
  // The default factory keeps this address and each clip keeps a reference, so the catalogue must
  // stay alive as long as the library can create scenes.
  const SceneCatalogue* c = &catalogue;
  if (!factory) factory = [c] { return std::make_shared<SceneClip>(*c); };
  lib.bind(catalogue.clipClass, std::move(factory), sceneExpect(catalogue));
  int ids = catalogue.itemIds();
  // A slot needs one frame per item plus one for empty: 12 items make 13 frames.
  if (!catalogue.slotClass.empty()) lib.expect(catalogue.slotClass, {{{"txt"}}, {}, ids + 1});
  if (!catalogue.flightClip.empty()) lib.expect(catalogue.flightClip, {{}, {}, ids});
  // With the library already loaded, the bar's class is known: the checker then also sees
  // its thirty slots.
  if (const ClipDef* d = lib.find(catalogue.clipClass)) {
    for (auto& ch : d->children) {
      if (ch.name != "inventory_mc" || ch.kind != ChildKind::Clip) continue;
      ClipExpect bar;
      for (int i = 1; i <= kSlotCount; ++i)
        bar.children.push_back({"pos" + std::to_string(i), ids + 1});
      lib.expect(ch.ref, bar);
      break;
    }
  }
}

// Problems are collected so that one run reports many, but a missing scene clip or bar returns
// early, since the later checks have nothing to look at.
std::vector<std::string> checkSceneCatalogue(const Library& lib, const SceneCatalogue& c) {
  std::vector<std::string> problems;
  std::string who = "scene clip '" + c.clipClass + "'";
  if (!c.state) problems.push_back(who + ": the catalogue names no state class");
  const ClipDef* d = lib.find(c.clipClass);
  if (!d) {
    problems.push_back(who + ": not in the library");
    return problems;
  }
  for (auto& [label, frame] : d->labels) {
    // Frame 1 already carries the start script, so no view script may share it.
    if (frame == 1 &&
        (startsWith(label, "main") || startsWith(label, "zoom") || startsWith(label, "iner")))
      problems.push_back(d->file + ": " + who + ": frame 1 is the start frame; view '" + label +
                         "' must be on a later frame");
    if (startsWith(label, "zoom") && !c.rooms.count(label))
      problems.push_back(d->file + ": " + who + ": close-up '" + label +
                         "' has no room in the view map");
  }
  if (c.state) {
    for (auto& [view, flag] : c.viewClues)
      if (!c.state->has(flag)) problems.push_back(who + ": view clue flag '" + flag + "' unknown");
    for (auto& r : c.removals)
      if (!c.state->has(r.flag))
        problems.push_back(who + ": removal flag '" + r.flag + "' unknown");
  }
  const ChildDef* bar = nullptr;
  for (auto& ch : d->children)
    if (ch.name == "inventory_mc") bar = &ch;
  if (!bar || bar->kind != ChildKind::Clip) {
    problems.push_back(d->file + ": " + who + ": field 'children': no clip 'inventory_mc'");
    return problems;
  }
  const ClipDef* bd = lib.find(bar->ref);
  if (!bd) return problems;  // the library check names the missing class
  int need = c.itemIds() + 1;
  for (int i = 1; i <= kSlotCount; ++i) {
    std::string n = "pos" + std::to_string(i);
    const ChildDef* s = nullptr;
    for (auto& ch : bd->children)
      if (ch.name == n) s = &ch;
    if (!s || s->kind != ChildKind::Clip) {
      problems.push_back(bd->file + ": clip '" + bd->className + "': field 'children': no slot '" +
                         n + "'");
      continue;
    }
    if (!c.slotClass.empty() && s->ref != c.slotClass)
      problems.push_back(bd->file + ": clip '" + bd->className + "': slot '" + n + "' is a '" +
                         s->ref + "', the catalogue says '" + c.slotClass + "'");
    // Only slot 1 is measured, so slots sharing one class with a wrong frame count give one
    // message and not thirty.
    if (const ClipDef* sd = lib.find(s->ref); sd && sd->frames != need && i == 1)
      problems.push_back(sd->file + ": clip '" + sd->className + "': field 'frames': has " +
                         std::to_string(sd->frames) + ", the scene has " +
                         std::to_string(c.itemIds()) + " items and an empty frame (" +
                         std::to_string(need) + ")");
  }
  return problems;
}

}  // namespace tr
