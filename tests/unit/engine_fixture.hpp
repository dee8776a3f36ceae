// A fixture scene of our own (tests/data/engine/fixture.json), furnished only with the
// engine's generic kinds, and a test base that plays it through the real pointer path.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/kinds.hpp"
#include "engine/scene_clip.hpp"
#include "support/fixture.hpp"

namespace tr::enginetest {

// Item ids of the fixture scene.
enum Item { Handle = 1, Lens, Key, Paper, Coin, Torch, Map, Stamp, Gem, Ring, Cup, Bell };

inline StateClass& fixData() {
  static StateClass s({.scene = 0,
                       .name = "FixData",
                       .flags = {"handle_taken1", "lens_taken1",   "coin_taken1",   "coin_taken2",
                                 "coin_taken3",   "key_taken1",    "torch_taken1",  "map_taken1",
                                 "stamp_taken1",  "ring_taken1",   "gem_taken1",    "cup_taken1",
                                 "cup_taken2",    "bell_taken1",   "open1",         "open5",
                                 "open8",         "handle_hit1",   "lens_hit1",     "key_hit1",
                                 "key_hit2",      "tool_hit1",     "coin_hit1",     "coin_hit2",
                                 "coin_hit",      "fire_hit1",     "fire_hit2",     "fire_hit",
                                 "Clue1_saw",     "Clue3_saw",     "Clue4_saw",     "Clue5_saw",
                                 "Clue6_saw",     "Clue7_saw",     "Clue8_saw",     "Clue9_saw",
                                 "map_read",      "puzzlesolved1", "puzzlesolved2", "puzzlesolved3",
                                 "puzzlesolved4", "puzzlesolved5", "open2",         "Clue2_saw",
                                 "coin_paid"},
                       .sharesCurrentLabel = true});
  return s;
}

inline const ClipTable& fixClips() {
  static const ClipTable t = {
      {"FixSpotLens", PickupSpot{.item = Lens, .flag = "lens_taken1"}},
      {"FixSpotCoin1", PickupSpot{.item = Coin, .flag = "coin_taken1"}},
      {"FixSpotCoin2", PickupSpot{.item = Coin, .flag = "coin_taken2"}},
      {"FixSpotCoin3", PickupSpot{.item = Coin, .flag = "coin_taken3"}},
      {"FixSpotGem", PickupSpot{.item = Gem, .flag = "gem_taken1"}},
      {"FixSpotCup", PickupSpot{.item = Cup, .flag = "cup_taken1"}},
      {"FixSpotCupB", PickupSpot{.item = Cup, .flag = "cup_taken2"}},
      {"FixSpotBell", PickupSpot{.item = Bell, .flag = "bell_taken1"}},
      {"FixDrawer",
       ToggleClip{.flag = "open1", .clickSound = "cap", .pickup = {Handle, "handle_taken1"}}},
      {"FixPage", PageClip{.clue = "Clue9_saw"}},
      {"FixBox",
       DropTarget{.useFlag = "handle_hit1", .pickup = {Key, "key_taken1"}, .hint = Hint{}}},
      {"FixBottle", ClueClip{.useFlag = "lens_hit1", .clue = "Clue1_saw"}},
      {"FixMeter", Frames{{{1, {step::Use{}}}}}},
      {"FixDial", DialLock{.targets = {3, 2},
                           .clues = {"Clue1_saw"},
                           .solvedFlag = "puzzlesolved1",
                           .removes = {Paper},
                           .pickup = {Torch, "torch_taken1"}}},
      {"FixStepDial", DialLock{.targets = {2, 3},
                               .solvedFlag = "puzzlesolved2",
                               .stepButtons = true,
                               .clue = "Clue3_saw"}},
      {"FixDoor", DoorCloseUp{.keyFlag = "key_hit1", .room = "main1"}},
      {"FixExit", ExitDoor{.keyFlag = "key_hit1", .doorFlag = "open8"}},
      {"FixSeq", SequenceLock{.code = {2, 4, 2, 3, 2, 4, 2},
                              .clues = {"Clue4_saw"},
                              .solvedFlag = "puzzlesolved4",
                              .pickup = {Map, "map_taken1"}}},
      {"FixKeypad", KeypadLock{.code = {5, 4, 2, 3},
                               .clues = {"Clue7_saw"},
                               .solvedFlag = "puzzlesolved3",
                               .pickup = {Stamp, "stamp_taken1"}}},
      {"FixPlate", SetLock{.useFlag = "tool_hit1",
                           .set = {3, 5, 7, 8},
                           .clues = {"Clue5_saw"},
                           .solvedFlag = "puzzlesolved5",
                           .pickup = {Ring, "ring_taken1"}}},
      {"FixSwap", SwapPuzzle{.start = {3, 1, 2}, .flag = "Clue6_saw"}},
      {"FixSwitch", SwitchClip{.useFlag = "key_hit2", .flag = "open5"}},
      {"FixHolder", PartsHolder{.parts = {{"coin_hit1", "c1"}, {"coin_hit2", "c2"}},
                                .combinedFlag = "coin_hit",
                                .clue = "Clue8_saw"}},
      {"FixCandles", PartsHolder{.parts = {{"fire_hit1", "k1"}, {"fire_hit2", "k2"}},
                                 .show = PartShow::Frame2,
                                 .combinedFlag = "fire_hit"}},
      // A kind told as frames in the table itself: a cover opened in two clicks.
      {"FixCover", Frames{{{1, {step::Click{.flag = "open2"}, step::Skip{{"open2"}, GoTo(2)}}},
                           {2, {step::Click{.go = GoTo(3)}}},
                           {3, {step::Sets{"Clue2_saw"}}}}}},
  };
  return t;
}

inline RuleTable fixRules() {
  return {
      SingleRule{.item = Handle, .view = "zoom2", .useFlag = "handle_hit1", .target = "box"},
      SingleRule{.item = Lens,
                 .view = "zoom2",
                 .useFlag = "lens_hit1",
                 .target = "bottle",
                 .then = GoTo(2)},
      SingleRule{.item = Key, .view = "zoom4", .useFlag = "key_hit1", .target = "door1"},
      // The Gem sits in the plate only once the cover of zoom1 is open.
      SingleRule{.item = Gem,
                 .view = "zoom7",
                 .useFlag = "tool_hit1",
                 .target = "plate",
                 .then = GoTo(2),
                 .when = {{"open2"}}},
      // The meter takes one coin and stays as it is: only its use flag keeps it from more.
      SingleRule{.item = Coin,
                 .view = "zoom1",
                 .useFlag = "coin_paid",
                 .target = "meter",
                 .then = GoTo(1)},
      TwoStepRule{.view = "zoom9",
                  .target = "self1",
                  .first = {.item = Cup, .useFlag = "key_hit2", .then = PlayFrom(2)},
                  .second = {.item = Bell, .useFlag = "open5", .onFrame = 3, .then = GoTo(4)}},
      MultiPartRule{.items = {Coin},
                    .view = "zoom10",
                    .target = "bat",
                    .parts = {{"coin_hit1", "c1"}, {"coin_hit2", "c2"}},
                    .combinedFlag = "coin_hit"},
      KeptItemRule{.items = {Torch},
                   .view = "zoom11",
                   .target = "candle",
                   .parts = {{"fire_hit1", "k1"}, {"fire_hit2", "k2"}},
                   .choice = PartChoice::ByTargetNumber,
                   .combinedFlag = "fire_hit"},
  };
}

inline SceneCatalogue fixCatalogue(bool recordsView) {
  SceneCatalogue c;
  c.state = &fixData();
  c.clipClass = "FixScene";
  c.slotClass = "FixSlot";
  c.flightClip = "FixFlight";
  c.itemNames = {"",    "Handle", "Lens", "Key",  "Paper", "Coin", "Torch",
                 "Map", "Stamp",  "Gem",  "Ring", "Cup",   "Bell", ""};
  c.innerViews = {{Paper, "iner1"}, {Map, "iner2"}};
  c.removals = {{{Map}, "map_read", {Stamp}}};
  for (const char* z : {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8",
                        "zoom9", "zoom10", "zoom11"})
    c.rooms[z] = "main1";
  c.viewClues = {{"iner1", "Clue7_saw"}, {"iner2", "map_read"}};
  c.resumeRecordedView = recordsView;
  c.rules = fixRules();
  return c;
}

// The test base: a platform on a virtual clock with the fixture library, and a minimal shell:
// `start` places the scene clip as the shell's scene frame would, `leave` tears it down and
// destroys it as the shell does before it shows the options page.
class EngineTest : public ::testing::Test {
 protected:
  SceneCatalogue cat = fixCatalogue(true);
  test::TestPlatform tp;
  std::shared_ptr<SceneClip> scene;
  bool startVar = false;
  bool soundOff = false;
  int levups = 0;

  void SetUp() override {
    auto problems = tp.lib().loadDirectory(TR_TEST_DATA_DIR "/engine");
    for (auto& p : problems) ADD_FAILURE() << p;
    bindSceneClip(tp.lib(), cat);
    bindClips(tp.lib(), fixData(), fixClips());
    shellLink().startVar = [this] { return startVar; };
    shellLink().soundVar = [this] { return soundOff; };
    shellLink().levup = [this] { ++levups; };
    fixData().resets();
    sharedCurrentLabel() = "main1";
  }
  void TearDown() override {
    if (scene) scene->removel1();
    shellLink() = ShellLink{};
    fixData().resets();
    sharedCurrentLabel() = "main1";
  }

  Store& store() { return *tp->stores.open("escape"); }

  // The shell enters the scene frame: fresh unless `resume`.
  void start(bool resume = false, const std::string& room = "main1") {
    startVar = resume;
    sharedCurrentLabel() = room;
    auto c = tp.lib().create("FixScene");
    c->name = "gameMc";
    scene = std::dynamic_pointer_cast<SceneClip>(c);
    ASSERT_TRUE(scene);
    tp->stage->addChild(c);
    tp.waitMs(2);  // the start runs 1 ms after the first frame
  }
  // The shell leaves the level for a page of its own (options, help, menu).
  void leave() {
    scene->removel1();
    scene->removeFromParent();
    scene.reset();
    startVar = true;
  }
  void resume() {
    ASSERT_FALSE(scene);
    start(true);
  }

  // A visible object on stage by instance name, searched depth first (null if none).
  ObjectPtr obj(const std::string& name, const ObjectPtr& in = nullptr) {
    std::function<ObjectPtr(const ObjectPtr&)> walk = [&](const ObjectPtr& o) -> ObjectPtr {
      if (!o->visible) return nullptr;
      if (o->name == name && o != in) return o;
      if (auto* c = o->asContainer())
        for (auto& k : c->children())
          if (auto f = walk(k)) return f;
      return nullptr;
    };
    return walk(in ? in : ObjectPtr(tp->stage));
  }
  ObjectPtr obj(const std::string& parent, const std::string& name) {
    auto p = obj(parent);
    return p ? obj(name, p) : nullptr;
  }
  std::shared_ptr<Clip> clipNamed(const std::string& name) {
    return std::dynamic_pointer_cast<Clip>(obj(name));
  }
  Point centre(const ObjectPtr& o) {
    Rect r = o->globalBounds();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void tapAt(Point p) { tp.tap(p); }
  void tap(const std::string& name) {
    auto o = obj(name);
    ASSERT_TRUE(o) << "nothing visible named " << name;
    tp.tap(centre(o));
  }
  void tap(const std::string& parent, const std::string& name) {
    auto o = obj(parent, name);
    ASSERT_TRUE(o) << "nothing visible named " << parent << "/" << name;
    tp.tap(centre(o));
  }
  // Press on one object, move, release over another (select a slot and use it in one go).
  void drag(const ObjectPtr& from, const ObjectPtr& to) {
    ASSERT_TRUE(from && to);
    tp->queuePointer(PointerAction::Down, centre(from));
    tp->tick();
    tp->queuePointer(PointerAction::Move, centre(to));
    tp->tick();
    tp->queuePointer(PointerAction::Up, centre(to));
    tp->tick();
  }
  ObjectPtr slotObj(int i) { return scene->slot(i); }
  void pressSlot(int i) {
    tp->queuePointer(PointerAction::Down, centre(slotObj(i)));
    tp->tick();
    tp->queuePointer(PointerAction::Up, centre(slotObj(i)));
    tp->tick();
  }
  // A tap on a drop target child: with an item selected, the release uses it there.
  void releaseOn(const std::string& parent, const std::string& hit = "hit") { tap(parent, hit); }
  // Lets animations, flights and delays run out.
  void settle(double ms = 1500) { tp.waitMs(ms); }
  bool played(const std::string& name) {
    for (auto& p : tp.sound().log())
      if (p.name == name) return true;
    return false;
  }
  // Takes an item from a pickup spot in the view shown and lets it land.
  void take(const std::string& spot) {
    tap(spot, "pt1");
    settle(600);
  }
  // Puts items straight into the store, as a level left earlier would have.
  void storeItems(const std::vector<std::pair<int, int>>& itemsAndCounts) {
    store().set("saved", "saved");
    int i = 1;
    for (auto [id, n] : itemsAndCounts) {
      store().set("inv" + std::to_string(i), Value::array({true, i, id, n}));
      ++i;
    }
  }
  Value record(int i) {
    auto v = store().get("inv" + std::to_string(i));
    return v ? *v : Value();
  }
};

}  // namespace tr::enginetest
