// The shell's moments of feedback: the card that marks a room escaped, and the ways to ask
// what can be tapped (a long press on the bulb, the help page's button).
#include <iostream>

#include "engine/scene_clip.hpp"
#include "platform/platform.hpp"
#include "shell/main.hpp"

namespace tr {

namespace {
constexpr double kCardPopMs = 300;
constexpr const char* kCardName = "escapecard";

std::shared_ptr<TextField> cardText(const std::string& name, const std::string& text, double y,
                                    double size, uint32_t color) {
  auto t = std::make_shared<TextField>();
  t->name = name;
  t->text = text;
  t->x = 200;
  t->y = y;
  t->width = 560;
  t->height = size * 1.4;
  t->size = size;
  t->color = color;
  t->bold = true;
  t->align = TextAlign::Center;
  t->mouseEnabled = false;
  return t;
}

std::shared_ptr<Picture> cardPicture(const std::string& source, double x, double y, double w,
                                     double h) {
  auto p = std::make_shared<Picture>();
  p->source = source;
  p->x = x;
  p->y = y;
  p->width = w;
  p->height = h;
  p->mouseEnabled = false;
  return p;
}

// The card's pictures: the dimmed stage, the panel and its star(s).
struct CardPictures {
  std::shared_ptr<Picture> dim, panel, star;
};

CardPictures cardPictures(int level) {
  bool sceneDone = level % 5 == 0;
  CardPictures c;
  c.dim = cardPicture("shell/dark.svg", 0, 0, 960, 540);
  // The panel keeps its picture's proportions (640 x 380), so the words stay on it.
  c.panel = cardPicture("shell/panel_640x380.svg", 220, 126, 520, 309);
  c.star =
      cardPicture(sceneDone ? "shell/stars_won.svg" : "shell/icon_star.svg", sceneDone ? 288 : 450,
                  sceneDone ? 150 : 154, sceneDone ? 384 : 60, sceneDone ? 84 : 60);
  return c;
}

// The card's two lines: what was escaped, and what comes next.
struct CardTexts {
  std::shared_ptr<TextField> title, sub;
};

CardTexts cardTexts(int level) {
  int scene = (level - 1) / 5 + 1;
  bool sceneDone = level % 5 == 0;
  double titleY = sceneDone ? 250 : 236;
  std::string title = sceneDone ? "Scene " + std::to_string(scene) + " complete!"
                                : "Room " + std::to_string(level) + " escaped!";
  std::string sub = sceneDone ? "Room " + std::to_string(level) + " escaped: all five rooms done"
                              : "Tap to go on";
  return {cardText("escapetitle", title, titleY, 38, 0x3a2430),
          cardText("escapesub", sub, titleY + 64, 22, 0x6b4a3a)};
}
}  // namespace

void Main::hintEscapeCard(int level) {
  Stage* st = stage();
  if (!st) return;
  std::vector<Stage::PictureHint> hint;
  CardPictures c = cardPictures(level);
  for (auto& p : {c.dim, c.panel, c.star}) hint.push_back({p->source, p->width, p->height});
  st->hintPictures("escape card", std::move(hint));
  CardTexts t = cardTexts(level);
  st->hintTexts("escape card", {t.title, t.sub});
}

void Main::showEscapeCard(int level) {
  dismissEscapeCard();
  auto card = std::make_shared<Container>();
  card->name = kCardName;
  // The whole stage takes the tap that skips the card; nothing under it is reached.
  auto skip = std::make_shared<HitArea>();
  skip->name = "escapeskip";
  skip->width = 960;
  skip->height = 540;
  skip->handCursor = true;
  CardPictures pictures = cardPictures(level);
  auto dim = pictures.dim;
  dim->alpha = 0.55;
  card->addChild(dim);
  auto panel = std::make_shared<Container>();
  panel->name = "escapepanel";
  panel->addChild(pictures.panel);
  panel->addChild(pictures.star);
  CardTexts texts = cardTexts(level);
  panel->addChild(texts.title);
  panel->addChild(texts.sub);
  card->addChild(panel);
  card->addChild(skip);
  // Above every screen, below the advert shield.
  auto shield = child("adblock");
  int at = shield ? childIndex(shield.get()) : -1;
  if (at >= 0)
    addChildAt(card, at);
  else
    addChild(card);
  escapeCard_ = card;
  std::weak_ptr<Main> weak = std::static_pointer_cast<Main>(shared_from_this());
  skip->addEventListener(PointerType::Click, [weak](PointerEvent&) {
    if (auto m = weak.lock()) m->dismissEscapeCard();
  });
  // It pops up, stays, and goes: tweens all the way, so the card counts as animation.
  panel->y = 30;
  auto& sch = pf().scheduler;
  std::weak_ptr<DisplayObject> wdim = dim;
  escapePop_ = sch.tweenTo(panel, 0, 0, kCardPopMs, Ease::OutQuad, [weak, wdim] {
    auto d = wdim.lock();
    auto m = weak.lock();
    if (!d || !m) return;
    m->escapePop_ = 0;
    m->escapeHold_ =
        pf().scheduler.tweenTo(d, 0, 0, kEscapeCardMs - kCardPopMs, Ease::Linear, [weak] {
          if (auto mm = weak.lock()) {
            mm->escapeHold_ = 0;
            mm->dismissEscapeCard();
          }
        });
  });
  // The end page is silent from its first frame: the last room's card shows without a chime.
  if (currentLabel() != "endpage") playsound1("escaped");
}

void Main::dismissEscapeCard() {
  auto card = escapeCard_.lock();
  escapeCard_.reset();
  if (!card) return;
  for (TimerId* id : {&escapePop_, &escapeHold_}) {
    if (*id && Platform::exists()) pf().scheduler.cancel(*id);
    *id = 0;
  }
  card->removeFromParent();
}

bool Main::escapeCardShown() const {
  return escapeCard_.lock() != nullptr;
}

// ---- what can be tapped ---------------------------------------------------------------------

std::function<void(PointerEvent&)> Main::longPressOr(std::function<void(PointerEvent&)> tap) {
  std::weak_ptr<Main> weak = std::static_pointer_cast<Main>(shared_from_this());
  return [weak, tap](PointerEvent& ev) {
    auto m = weak.lock();
    if (!m) return;
    if (m->longPressed_) {  // the press already showed the spots; its release opens nothing
      m->longPressed_ = false;
      return;
    }
    tap(ev);
  };
}

void Main::watchLongPress(const std::string& button) {
  auto b = child(button);
  if (!b) return;
  std::weak_ptr<Main> weak = std::static_pointer_cast<Main>(shared_from_this());
  longPressed_ = false;
  b->addEventListener(PointerType::Down, [weak](PointerEvent&) {
    auto m = weak.lock();
    if (!m) return;
    m->longPressed_ = false;
    if (m->longPressTimer_) pf().scheduler.cancel(m->longPressTimer_);
    m->longPressTimer_ = pf().scheduler.setTimeout(kLongPressMs, [weak] {
      auto mm = weak.lock();
      if (!mm) return;
      mm->longPressTimer_ = 0;
      if (!pf().stage->pointerIsDown()) return;
      mm->longPressed_ = true;
      if (auto s = SceneClip::running()) s->showTappable();
    });
  });
  // Let go before the time is up: an ordinary tap.
  b->addEventListener(PointerType::Up, [weak](PointerEvent&) {
    auto m = weak.lock();
    if (m && m->longPressTimer_) {
      pf().scheduler.cancel(m->longPressTimer_);
      m->longPressTimer_ = 0;
    }
  });
  b->addEventListener(PointerType::Out, [weak](PointerEvent&) {
    auto m = weak.lock();
    if (m && m->longPressTimer_) {
      pf().scheduler.cancel(m->longPressTimer_);
      m->longPressTimer_ = 0;
    }
  });
}

}  // namespace tr
