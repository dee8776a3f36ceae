// The small clip classes the shell's screens are built from.
#pragma once

#include <functional>

#include "platform/library.hpp"

namespace tr {

// The intro on the first frame of `Main`: plays once, then sends the shell to "start".
class IntroClip : public Clip {
 public:
  static constexpr const char* kClassName = "IntroAnim";
  static constexpr int kFrames = 105;

 protected:
  void init() override;
};

// A level button `N1`..`N20`: frame 1 the locked look, frame 2 the open one; both show the
// number that follows "N" in its instance name.
class LevelButton : public Clip {
 public:
  static constexpr const char* kClassName = "LevelButton";

 protected:
  void init() override;

 private:
  void showNumber();
};

// The level badge: one frame per level; whenever it is shown it stops on the current level.
class LevelBadge : public Clip {
 public:
  static constexpr const char* kClassName = "LevelBadge";
  static constexpr int kFrames = 20;

 protected:
  void init() override;
};

// A two-frame switch of the options page: frame 1 shows its setting on, frame 2 off. On its
// first frame it stops, shows a hand cursor and goes to frame 2 if the setting is off.
class SettingSwitch : public Clip {
 public:
  static constexpr const char* kMusicClass = "MusicSwitch";
  static constexpr const char* kSoundClass = "SoundSwitch";
  explicit SettingSwitch(std::function<bool()> settingOff) : settingOff_(std::move(settingOff)) {}

 protected:
  void init() override;

 private:
  std::function<bool()> settingOff_;
};

// A gallery tile `p1`..`p35`: frame k holds the icon of app k; its caption is that app's
// title from the build settings, so the art never disagrees with the link it opens.
class GalleryTile : public Clip {
 public:
  static constexpr const char* kClassName = "GalleryTile";
  static constexpr int kFrames = 35;

 protected:
  void init() override;
};

// Binds the classes above to their library symbols.
void bindShellClips(Library& library);

}  // namespace tr
