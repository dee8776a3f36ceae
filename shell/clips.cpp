/*
 * Gives the shell's small clips their behaviour and registers a factory for each with the library.
 * Every init either acts at once or leaves the work to a frame script, which runs when the clip
 * reaches that frame. The buttons and tiles take their number from their instance name, the badge
 * and switches read the current Main, and the intro moves its parent on.
 */
#include "shell/clips.hpp"

#include <algorithm>

#include "shell/links.hpp"
#include "shell/main.hpp"
#include "shell/settings.hpp"

namespace tr {

void IntroClip::init() {
  // Stopping first keeps the intro from looping; a parent that is not a Clip is left alone.
  addFrameScript(kFrames, [this] {
    stop();
    if (auto* shell = dynamic_cast<Clip*>(parent())) shell->gotoAndStop("start");
  });
}

void LevelButton::showNumber() {
  // "N12" gives "12"; a name without a leading N, or a bare "N", blanks the fields.
  std::string digits = name.size() > 1 && name[0] == 'N' ? name.substr(1) : "";
  for (const char* field : {"num", "numLocked"})
    if (auto text = childAs<TextField>(field)) text->text = digits;
}

void LevelButton::init() {
  stop();
  mouseChildren = false;
  showNumber();
  // The open look's children are made when the button goes there.
  addFrameScript(1, [this] { showNumber(); });
  addFrameScript(2, [this] { showNumber(); });
}

void LevelBadge::init() {
  stop();
  addFrameScript(1, [this] {
    stop();
    auto shell = Main::current();
    // Without a shell the level is 0, which the clamp turns into frame 1.
    int level = shell ? shell->levSec : 0;
    gotoAndStop(std::clamp(level, 1, kFrames));
  });
}

void SettingSwitch::init() {
  mouseChildren = false;
  addFrameScript(1, [this] {
    stop();
    handCursor = true;
    if (settingOff_ && settingOff_()) gotoAndStop(2);
  });
}

void GalleryTile::init() {
  mouseChildren = false;
  int k = galleryButtonNumber(name);
  gotoAndStop(std::max(k, 1));
  if (auto title = childAs<TextField>("title")) title->text = settings::galleryTitle(k);
}

namespace {
ClipExpect frames(int n, std::vector<ChildExpect> children = {}) {
  ClipExpect ex;
  ex.minFrames = n;
  ex.children = std::move(children);
  return ex;
}
}  // namespace

void bindShellClips(Library& library) {
  library.bind(
      IntroClip::kClassName, [] { return std::make_shared<IntroClip>(); },
      frames(IntroClip::kFrames));
  library.bind(
      LevelButton::kClassName, [] { return std::make_shared<LevelButton>(); },
      frames(2, {{"num"}, {"numLocked"}}));
  library.bind(
      LevelBadge::kClassName, [] { return std::make_shared<LevelBadge>(); },
      frames(LevelBadge::kFrames));
  // These Main flags are true when the setting is off. The shell is looked up at each call, and
  // without one the switch stays on frame 1.
  auto off = [](bool Main::*setting) {
    return [setting] {
      auto shell = Main::current();
      return shell && (*shell).*setting;
    };
  };
  library.bind(
      SettingSwitch::kMusicClass,
      [off] { return std::make_shared<SettingSwitch>(off(&Main::musicVar)); }, frames(2));
  library.bind(
      SettingSwitch::kSoundClass,
      [off] { return std::make_shared<SettingSwitch>(off(&Main::soundVar)); }, frames(2));
  library.bind(
      GalleryTile::kClassName, [] { return std::make_shared<GalleryTile>(); },
      frames(GalleryTile::kFrames, {{"title"}}));
}

}  // namespace tr
