// `Main`: the level map, the level page, choosing and finishing a level, and the progress
// store "level" that keeps the highest unlocked and the current level across launches.
#include <cmath>
#include <iostream>

#include "engine/shell_link.hpp"
#include "platform/json_read.hpp"
#include "platform/platform.hpp"
#include "shell/main.hpp"

namespace tr {

namespace {
constexpr const char* kProgressStore = "level";
constexpr const char* kSceneStore = "escape";

// A level number read from the store: a whole number in lo..hi, else nullopt.
std::optional<int> levelValue(const Value& v, int lo, int hi) {
  if (!v.is_number()) return std::nullopt;
  double d = v.get<double>();
  if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return std::nullopt;
  return static_cast<int>(d);
}

// The number after the first letter of an instance name ("N7" gives 7); 0 if there is none.
int numberAfterLetter(const std::string& name) {
  if (name.size() < 2 || name.size() > 3) return 0;
  int n = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

bool isRatingLevel(int level) {
  return level % 4 == 0;
}
}  // namespace

void Main::buildLevelMap() {
  arr.assign(kScenes + 1, {});
  for (int s = 1; s <= kScenes; ++s)
    for (int room = 1; room <= 5; ++room) arr[s].push_back((s - 1) * 5 + room);
}

int Main::fn(int level) {
  for (int s = 1; s < static_cast<int>(arr.size()); ++s) {
    for (size_t room = 0; room < arr[s].size(); ++room) {
      if (arr[s][room] == level) {
        sharedCurrentLabel() = "main" + std::to_string(room + 1);
        return s;
      }
    }
  }
  return 0;
}

void Main::readProgress() {
  auto store = pf().stores.open(kProgressStore);
  levVar = 1;
  if (auto v = store->get("levVar")) {
    if (auto level = levelValue(*v, 1, kLevels)) {
      levVar = *level;
    } else {
      // A damaged save must not lock the player out: start over from level 1 and repair it.
      std::cerr << "twentyrooms: progress store 'level': levVar holds "
                << shownCut(v->dump(-1, ' ', false, Value::error_handler_t::replace))
                << ", not a level 1.." << kLevels << "; levels open from 1 again\n";
      writeLevVar();
    }
  }
  if (auto v = store->get("levSec")) {
    if (auto level = levelValue(*v, 1, levVar)) {
      levSec = *level;
    } else {
      std::cerr << "twentyrooms: progress store 'level': levSec holds "
                << shownCut(v->dump(-1, ' ', false, Value::error_handler_t::replace))
                << ", not an open level 1.." << levVar << "; it is dropped\n";
      store->remove("levSec");
    }
  }
}

void Main::writeLevVar() {
  pf().stores.open(kProgressStore)->set("levVar", levVar);
}

void Main::writeLevSec() {
  pf().stores.open(kProgressStore)->set("levSec", levSec);
}

void Main::levelPageSetUp() {
  startVar = false;
  buildLevelMap();
  readProgress();
  std::weak_ptr<Main> weak = std::static_pointer_cast<Main>(shared_from_this());
  for (int i = 1; i <= kLevels; ++i) {
    auto button = childAs<Clip>("N" + std::to_string(i));
    if (!button) continue;
    if (i <= levVar) {
      // Frame 1 is the locked look, frame 2 the open one.
      button->gotoAndStop(2);
      // A tick tells the rooms already finished from the one open to play next.
      if (auto done = button->childAs<DisplayObject>("done")) done->visible = i < levVar;
      button->handCursor = true;
      button->addEventListener(PointerType::Click, [weak](PointerEvent& ev) {
        if (auto m = weak.lock()) m->selectfun(ev);
      });
    } else {
      button->gotoAndStop(1);
      button->handCursor = false;
    }
  }
  onClick("bck_btn3", [weak](PointerEvent&) {
    auto m = weak.lock();
    if (!m) return;
    m->playsound1("but1");
    m->gotoAndStop(m->opVar ? "optionpage" : "start");
  });
}

int Main::unfinishedLevel() {
  readProgress();
  if (levSec < 1 || levSec > kLevels) return 0;
  return pf().stores.open(kSceneStore)->keys().empty() ? 0 : levSec;
}

void Main::continueLevel() {
  int level = unfinishedLevel();
  if (level == 0) return;
  playsound1("but1");
  resetAllStates();
  // The scene reads startVar true and resumes from the scene store.
  startVar = true;
  bgsngfun();
  enterCurrentLevel();
}

void Main::selectfun(PointerEvent& ev) {
  int level = ev.currentTarget ? numberAfterLetter(ev.currentTarget->name) : 0;
  if (level < 1 || level > kLevels) return;
  playsound1("but1");
  resetAllStates();
  levSec = level;
  writeLevSec();
  bgsngfun();
  // The level page set startVar false, so the scene starts the level fresh.
  enterCurrentLevel();
}

void Main::levup() {
  // Only a running level can be finished; a late call from a scene that is already gone
  // must not skip a level.
  if (sceneOfFrame() == 0) {
    std::cerr << "twentyrooms: levup outside a level (screen '" << currentLabel()
              << "') is ignored\n";
    return;
  }
  startVar = false;
  lastPosition = musicPosition();
  stopAllSound();
  sceneTeardown();
  resetAllStates();
  // A finished level leaves nothing to continue after a relaunch (the next one starts fresh
  // and would clear the store anyway; this covers a quit on the rating or end page).
  pf().stores.open(kSceneStore)->clear();
  int escaped = levSec;
  gotoAndStop("levelup");
  showEscapeCard(escaped);
}

void Main::hintNextLevel() {
  // The level the open exit door leads to (levelUpLogic goes there), or none: the end page.
  int next = levSec + 1;
  Stage* st = stage();
  if (!st) return;
  Stage::ViewHint hint;
  for (int s = 1; s < static_cast<int>(arr.size()) && next <= kLevels; ++s)
    for (size_t room = 0; room < arr[s].size(); ++room)
      if (arr[s][room] == next && hasLabel("game" + std::to_string(s))) {
        hint.clip = std::static_pointer_cast<Clip>(shared_from_this());
        hint.label = "game" + std::to_string(s);
        hint.inner = kSceneInstance[s];
        hint.innerLabel = "main" + std::to_string(room + 1);
      }
  st->hintView("next level", std::move(hint));
}

void Main::hintLevelPage(bool on) {
  Stage* st = stage();
  if (!st) return;
  Stage::ViewHint page;
  if (on && hasLabel("levelpage")) {
    page.clip = std::static_pointer_cast<Clip>(shared_from_this());
    page.label = "levelpage";
    page.inner = "N1";  // every button looks alike but for its number
    page.innerLabel = "open";
  }
  st->hintView("level page", std::move(page));
  st->hintPictures("level page",
                   on ? std::vector<Stage::PictureHint>{{"shell/level_done.svg", 28, 28}}
                      : std::vector<Stage::PictureHint>{});
}

void Main::levelUpLogic() {
  if (levSec == kLevels) {
    gotoAndStop("endpage");
    return;
  }
  if (levSec == levVar) {
    levVar += 1;
    writeLevVar();
    levSec += 1;
    writeLevSec();
  } else if (levSec < levVar) {
    levSec += 1;
    writeLevSec();
  }
  if (isRatingLevel(levSec)) {
    gotoAndStop("ratepage");
    return;
  }
  bgsngfun();
  enterCurrentLevel();
}

}  // namespace tr
