// `Main`: creation, start-up and the screens with their controls.
#include "shell/main.hpp"

#include <algorithm>
#include <iostream>

#include "engine/scene_clip.hpp"
#include "engine/shell_link.hpp"
#include "platform/platform.hpp"
#include "platform/probe.hpp"
#include "shell/adverts.hpp"
#include "shell/links.hpp"

namespace tr {

namespace {
std::weak_ptr<Main>& currentMain() {
  static std::weak_ptr<Main> m;
  return m;
}

// Every screen is reached by its label; the intro holds the first frame.
const std::vector<std::string> kScreens = {
    "intro",    "start",   "levelpage", "optionpage", "instpage", "helppage", "menupage",
    "ratepage", "levelup", "endpage",   "game1",      "game2",    "game3",    "game4"};
}  // namespace

Main::Main() {
  buildLevelMap();
}

Main::~Main() = default;

std::shared_ptr<Main> Main::current() {
  return currentMain().lock();
}

ClipExpect Main::expectations() {
  ClipExpect ex;
  ex.labels = kScreens;
  ex.children = {{"intro", 105}, {"adblock", 2},     {"playbtn"},     {"optionbtn"},
                 {"bck_btn3"},   {"mscbtn", 2},      {"sndbtn", 2},   {"selectbtn"},
                 {"instbtn"},    {"ratbtn"},         {"bck_btn4"},    {"video_button"},
                 {"bck_btn"},    {"bck_btn2"},       {"closebtn"},    {"fwd"},
                 {"bwd"},        {"spot", 7},        {"bck_btn1"},    {"plagain"},
                 {"more"},       {"rate"},           {"setbtn"},      {"walkbtn"},
                 {"menubtn"},    {"levelbadge", 20}, {"scenenote"},   {"hintbtn", 2},
                 {"hintHead"},   {"hintText"},       {"continuebtn"}, {"savenote"}};
  for (int i = 1; i <= kLevels; ++i) ex.children.push_back({"N" + std::to_string(i), 2});
  for (int s = 1; s <= kScenes; ++s) ex.children.push_back({kSceneInstance[s]});
  ex.children.push_back({"spotsbtn"});
  return ex;
}

void Main::init() {
  auto self = std::static_pointer_cast<Main>(shared_from_this());
  currentMain() = self;
  std::weak_ptr<Main> weak = self;

  // What the scenes read of the shell, and what the runner asks of it.
  shellLink().startVar = [weak] {
    auto m = weak.lock();
    return m && m->startVar;
  };
  shellLink().soundVar = [weak] {
    auto m = weak.lock();
    return m && m->soundVar;
  };
  shellLink().levup = [weak] {
    if (auto m = weak.lock()) m->levup();
  };
  shellLink().exitOpen = [weak] {
    if (auto m = weak.lock()) m->hintNextLevel();
  };
  probe().screen = [weak] {
    auto m = weak.lock();
    return m ? m->currentLabel() : std::string();
  };
  probe().hint = [weak]() -> std::optional<std::string> {
    auto m = weak.lock();
    auto offer = m ? m->hintOffered() : std::nullopt;
    if (!offer) return std::nullopt;
    return offer->step < offer->steps ? offer->look : std::string();
  };
  probe().scene = [weak]() -> std::shared_ptr<Clip> {
    auto m = weak.lock();
    return m ? m->runningScene() : nullptr;
  };

  // Touches already arrive as single-point pointer events. The shield lies above every
  // screen; it waits on its empty first frame until the advert cycle needs it.
  auto adblock = childAs<Clip>("adblock");
  if (adblock) adblock->stop();
  shield_ = std::make_unique<AdShield>(adblock);
  registerPush();

  // The notice lies above every screen; the store system says when it changes.
  pf().stores.onSaveNotice = [weak](const std::string& text) {
    if (auto m = weak.lock()) m->showSaveNotice(text);
  };
  showSaveNotice(pf().stores.saveNotice());

  addScreenScripts();
}

void Main::showSaveNotice(const std::string& text) {
  auto note = childAs<Clip>("savenote");
  if (!note) return;
  note->visible = !text.empty();
  if (auto t = note->childAs<TextField>("txt"); t && !text.empty()) t->text = text;
}

void Main::startUp() {
  stop();
  auto& life = pf().lifecycle;
  life.setIdleThreshold(kIdleSeconds);
  std::weak_ptr<Main> weak = std::static_pointer_cast<Main>(shared_from_this());
  life.onIdle = [weak] {
    if (auto m = weak.lock()) m->onIdle();
  };
  life.onDeactivate = [weak] {
    if (auto m = weak.lock()) m->onDeactivate();
  };
  life.onActivate = [weak] {
    if (auto m = weak.lock()) m->onActivate();
  };
  // The intro clip plays on this frame and sends the shell on to "start" when it ends.
}

void Main::onClick(const std::string& name, std::function<void(PointerEvent&)> fn) {
  auto obj = child(name);
  if (!obj) {
    std::cerr << "twentyrooms: Main: frame '" << currentLabel() << "' has no control '" << name
              << "'\n";
    return;
  }
  obj->handCursor = true;
  obj->addEventListener(PointerType::Click, std::move(fn));
}

void Main::clickTo(const std::string& name, const std::string& label) {
  std::weak_ptr<Main> weak = std::static_pointer_cast<Main>(shared_from_this());
  onClick(name, [weak, label](PointerEvent&) {
    auto m = weak.lock();
    if (!m) return;
    m->playsound1("but1");
    m->gotoAndStop(label);
  });
}

void Main::addScreenScripts() {
  std::weak_ptr<Main> weak = std::static_pointer_cast<Main>(shared_from_this());
  // A frame script runs on the shell itself; the weak handle keeps it from outliving it.
  auto script = [this, weak](const std::string& label, std::function<void(Main&)> body) {
    addFrameScript(label, [weak, body] {
      if (auto m = weak.lock()) body(*m);
    });
  };
  // Handlers close over a weak handle: a control may outlive its screen for a moment.
  auto handler = [weak](void (Main::*member)(PointerEvent&)) {
    return [weak, member](PointerEvent& ev) {
      if (auto m = weak.lock()) ((*m).*member)(ev);
    };
  };
  auto action = [weak](std::function<void(Main&)> body) {
    return [weak, body](PointerEvent&) {
      if (auto m = weak.lock()) body(*m);
    };
  };
  auto resume = [](Main& m) {
    m.bgsngfun();
    m.enterCurrentLevel();
  };

  addFrameScript(1, [weak] {
    if (auto m = weak.lock()) m->startUp();
  });

  script("start", [=](Main& m) {
    m.stop();
    m.opVar = false;
    m.clickTo("playbtn", "levelpage");
    m.clickTo("optionbtn", "optionpage");
    // A level quit unfinished is offered again; every other way in still starts fresh.
    int level = m.unfinishedLevel();
    if (auto cont = m.childAs<Clip>("continuebtn")) {
      cont->visible = level > 0;
      if (auto room = cont->childAs<TextField>("room"))
        room->text = level > 0 ? "Room " + std::to_string(level) : "";
      if (level > 0) m.onClick("continuebtn", action([](Main& s) { s.continueLevel(); }));
    }
  });

  script("levelpage", [](Main& m) {
    m.stop();
    m.levelPageSetUp();
  });

  script("optionpage", [=](Main& m) {
    m.stop();
    m.startVar = true;
    // The two switches show the current settings from their own first frame.
    m.onClick("mscbtn", handler(&Main::mute_fun));
    m.onClick("sndbtn", handler(&Main::sound_fun));
    m.clickTo("selectbtn", "levelpage");
    m.clickTo("instbtn", "instpage");
    m.onClick("ratbtn", action([](Main& s) {
                s.playsound1("but1");
                openRatingLink();
              }));
    // No click here: back into the level if one was left, else to the start screen.
    m.onClick("bck_btn4", action([=](Main& s) {
                if (s.opVar)
                  resume(s);
                else
                  s.gotoAndStop("start");
              }));
  });

  script("instpage", [](Main& m) {
    m.stop();
    m.clickTo("bck_btn2", "optionpage");
  });

  script("helppage", [=](Main& m) {
    m.stop();
    m.startVar = true;
    // Back into the room, where every spot that takes a tap is outlined for a moment.
    m.onClick("spotsbtn", action([=](Main& s) {
                s.playsound1("but1");
                SceneClip::showTappableOnStart();
                resume(s);
              }));
    m.onClick("video_button", action([](Main& s) {
                s.playsound1("but1");
                openWalkthrough(s.levSec);
              }));
    m.onClick("bck_btn", action(resume));
    m.onClick("hintbtn", action([](Main& s) {
                s.playsound1("but1");
                s.hintTier = std::min(s.hintTier + 1, 2);
                s.showHint();
              }));
    m.helpPageSetUp();
  });

  script("menupage", [=](Main& m) {
    m.stop();
    m.startVar = true;
    if (auto bwd = m.child("bwd")) bwd->visible = false;
    if (auto spot = m.childAs<Clip>("spot")) {
      spot->gotoAndStop(1);
      wireGallery(*spot);
    }
    m.onClick("closebtn", action([=](Main& s) {
                s.playsound1("but1");
                resume(s);
              }));
    m.onClick("fwd", handler(&Main::nxt_fun1));
    m.onClick("bwd", handler(&Main::nxt_fun1));
  });

  script("ratepage", [=](Main& m) {
    m.stop();
    m.onClick("ratbtn", action([](Main& s) {
                s.playsound1("but1");
                openRatingLink();
              }));
    m.onClick("bck_btn1", action([=](Main& s) {
                s.playsound1("but1");
                resume(s);
              }));
  });

  script("levelup", [](Main& m) {
    m.stop();
    m.levelUpLogic();
  });

  script("endpage", [=](Main& m) {
    m.stop();
    m.stopAllSound();
    m.clickTo("plagain", "start");
    m.onClick("more", action([](Main& s) {
                s.playsound1("but1");
                openDeveloperLink();
              }));
    m.onClick("rate", action([](Main& s) {
                s.playsound1("but1");
                openRatingLink();
              }));
  });

  for (int s = 1; s <= kScenes; ++s) {
    script("game" + std::to_string(s), [s](Main& m) {
      m.stop();
      m.sceneFrameSetUp(s);
    });
  }
}

void Main::sceneFrameSetUp(int scene) {
  std::weak_ptr<Main> weak = std::static_pointer_cast<Main>(shared_from_this());
  auto leave = [weak](PointerEvent& ev) {
    if (auto m = weak.lock()) m->setfun(ev);
  };
  onClick("setbtn", leave);
  onClick("walkbtn", longPressOr(leave));
  watchLongPress("walkbtn");
  onClick("menubtn", leave);
  // A scene whose clip class is not drawn yet runs as an empty clip; say so on screen
  // rather than show a blank room.
  bool built = library() && library()->has(kSceneClass[scene]);
  if (auto note = child("scenenote")) note->visible = !built;
  if (!built)
    std::cerr << "twentyrooms: scene " << scene << " (" << kSceneClass[scene]
              << ") is not in the library yet\n";
}

void Main::setfun(PointerEvent& ev) {
  std::string pressed = ev.currentTarget ? ev.currentTarget->name : "";
  playsound1("but1");
  lastPosition = musicPosition();
  stopAllSound();
  opVar = true;
  sceneTeardown();
  if (pressed == "setbtn")
    gotoAndStop("optionpage");
  else if (pressed == "walkbtn")
    gotoAndStop("helppage");
  else
    gotoAndStop("menupage");
}

void Main::nxt_fun1(PointerEvent& ev) {
  auto fwd = child("fwd");
  auto bwd = child("bwd");
  auto spot = childAs<Clip>("spot");
  if (fwd) fwd->visible = true;
  if (bwd) bwd->visible = true;
  playsound1("but1");
  if (!spot) return;
  if (ev.currentTarget && ev.currentTarget->name == "fwd")
    spot->nextFrame();
  else
    spot->prevFrame();
  if (spot->currentFrame() == 1) {
    if (bwd) bwd->visible = false;
  } else if (spot->currentFrame() == spot->totalFrames()) {
    if (fwd) fwd->visible = false;
  }
}

void Main::enterCurrentLevel() {
  int scene = fn(levSec);
  if (scene == 0) {
    // No level has been chosen (or the store held nonsense): the level page is the way in.
    std::cerr << "twentyrooms: level " << levSec << " is not a level; showing the level page\n";
    gotoAndStop("levelpage");
    return;
  }
  gotoAndStop("game" + std::to_string(scene));
  hintEscapeCard(levSec);
  if (Stage* st = stage()) st->hintView("next level", {});
}

int Main::sceneOfFrame() const {
  std::string label = currentLabel();
  for (int s = 1; s <= kScenes; ++s)
    if (label == "game" + std::to_string(s)) return s;
  return 0;
}

std::shared_ptr<Clip> Main::runningScene() const {
  int s = sceneOfFrame();
  if (s == 0) return nullptr;
  return childAs<Clip>(kSceneInstance[s]);
}

void Main::sceneTeardown() {
  int scene = fn(levSec);
  if (scene == 0) return;
  auto clip = child(kSceneInstance[scene]);
  if (auto* teardown = dynamic_cast<SceneTeardown*>(clip.get())) teardown->removel1();
}

}  // namespace tr
