// The app shell `Main`: the top-level timeline whose labelled frames are the game's screens.
//
// Screens are frames; moving between them is a gotoAndStop to a label. The four scene
// frames "game1".."game4" hold the scene clips; "levelup" is the frame every finished level
// passes through. Navigation, level progression and sound live in main.cpp, levels.cpp and
// music.cpp.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/library.hpp"
#include "platform/scheduler.hpp"
#include "platform/sound.hpp"
#include "shell/hints.hpp"

namespace tr {

class AdShield;

class Main : public Clip {
 public:
  static constexpr const char* kClassName = "Main";
  static constexpr int kLevels = 20;
  static constexpr int kScenes = 4;
  // Library classes and instance names of the scene clips, by scene number 1..4.
  static constexpr std::array<const char*, kScenes + 1> kSceneClass = {
      "", "gameMc_34", "gameMc1_285", "gameMc2_526", "gameMc3_774"};
  static constexpr std::array<const char*, kScenes + 1> kSceneInstance = {"", "gameMc", "gameMc1",
                                                                          "gameMc2", "gameMc3"};
  static constexpr int kEffectLoops = 0;
  static constexpr int kMusicLoops = 2147483647;  // the largest signed 32-bit count: for good
  static constexpr double kEffectVolume = 0.4;
  static constexpr double kMusicVolume = 0.5;
  static constexpr double kIdleSeconds = 40;

  Main();
  ~Main() override;

  // The shell created last that is still alive (null before the app has started).
  static std::shared_ptr<Main> current();
  // What the checker verifies of the library symbol `Main`.
  static ClipExpect expectations();

  // --- navigation ------------------------------------------------------------------------
  bool opVar = false;     // a running level was left for the options, help or menu page
  bool startVar = false;  // the next scene entry resumes from the scene store
  // --- level progression -----------------------------------------------------------------
  int levVar = 1;  // highest unlocked level
  int levSec = 0;  // current level; 0 until the level page has read the store
  // Level map: entry 0 is empty, entry s lists the levels of scene s in room order.
  std::vector<std::vector<int>> arr;
  // --- sound -----------------------------------------------------------------------------
  bool musicVar = false;  // true: music switched off
  bool soundVar = false;  // true: effects switched off
  double lastPosition = 0;
  std::string bgsndobj = "bgSound";
  ChannelId bgchannel = 0;

  // Plays a library sound once as an effect, unless effects are off.
  void playsound1(const std::string& name);
  // Starts the music from its beginning, unless it is switched off.
  void bgsngfun();
  // Stops every channel, music and effects.
  void stopAllSound();
  // Where the music is now (or where it was stopped).
  double musicPosition() const;

  // Scene of a level (1..4, 0 if the level is not in the map); writes the level's room
  // label into `Data.currentlabel`.
  int fn(int level);
  // Tells whoever draws the stage which level's first view the open exit door leads to.
  void hintNextLevel();
  // Goes to the scene frame of `levSec`, with its room label written first.
  void enterCurrentLevel();
  // Calls `removel1` on the scene clip of the current level, if it runs.
  void sceneTeardown();
  // The scene clip of the current scene frame, or null on any other screen.
  std::shared_ptr<Clip> runningScene() const;
  // Scene number of the frame shown (1..4), 0 when it is not a scene frame.
  int sceneOfFrame() const;

  // Pointer handlers.
  void setfun(PointerEvent& ev);
  void selectfun(PointerEvent& ev);
  void nxt_fun1(PointerEvent& ev);
  void mute_fun(PointerEvent& ev);
  void sound_fun(PointerEvent& ev);
  // Called by the exit door of every room: ends the current level.
  void levup();

  // Lifecycle notices.
  void onIdle();
  void onDeactivate();
  void onActivate();

  // The level a relaunch can continue: `levSec` of the progress store when the scene store
  // holds its state (a level quit unfinished), else 0.
  int unfinishedLevel();
  // Continue on the start screen: enters that level resuming from the scene store.
  void continueLevel();
  // Shows (text) or hides ("") the notice that progress cannot be written.
  void showSaveNotice(const std::string& text);
  // --- hints (help page) -----------------------------------------------------------------
  // The step of the current level that comes next, judged by the flags in the scene store.
  struct HintOffer {
    size_t step = 0;   // index of the step; == steps when every step is done
    size_t steps = 0;  // steps of the level
    std::string look, what;
  };
  // nullopt when the current level has no usable steps (the reason went to stderr once).
  std::optional<HintOffer> hintOffered();
  int hintTier = 0;  // help page: 0 no hint shown yet, 1 where to look, 2 what to do

  // Progress store "level": reads both keys (on every entry to the level page).
  void readProgress();
  void writeLevVar();
  void writeLevSec();

 protected:
  void init() override;

 private:
  void buildLevelMap();
  void addScreenScripts();
  void startUp();
  void levelPageSetUp();
  void levelUpLogic();
  void sceneFrameSetUp(int scene);
  void helpPageSetUp();
  void showHint();
  // Adds a click handler to a child of the frame shown and gives it a hand cursor.
  void onClick(const std::string& child, std::function<void(PointerEvent&)> fn);
  // A click handler that clicks, then goes to a screen.
  void clickTo(const std::string& child, const std::string& label);

  // --- moments (moments.cpp) ---------------------------------------------------------------
 public:
  static constexpr double kEscapeCardMs = 1500;
  static constexpr double kLongPressMs = 600;
  // "Room N escaped" (or the scene complete, after a fifth room) over whatever screen comes
  // next, with a chime; it goes by itself or at a tap. It changes no page and no store.
  void showEscapeCard(int level);
  // Tells whoever draws the stage what the card at the end of the level will show.
  void hintEscapeCard(int level);
  void dismissEscapeCard();
  bool escapeCardShown() const;

 private:
  // A long press on the child shows what can be tapped in the level; its release then does
  // not count as a tap of the handler that `longPressOr` wraps.
  void watchLongPress(const std::string& child);
  std::function<void(PointerEvent&)> longPressOr(std::function<void(PointerEvent&)> tap);
  std::weak_ptr<DisplayObject> escapeCard_;
  TimerId escapePop_ = 0, escapeHold_ = 0, longPressTimer_ = 0;
  bool longPressed_ = false;

  std::unique_ptr<AdShield> shield_;
  // Steps files read so far, by level (nullopt: the file was missing or faulty).
  std::map<int, std::optional<LevelSteps>> steps_;
  // The hint tier reached, kept while the same step of the same level is offered.
  int hintLevel_ = 0;
  size_t hintStep_ = 0;
  double hintTextSize_ = 0;  // the hint box's own text size, before any fitting
};

}  // namespace tr
