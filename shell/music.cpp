// `Main`: effects, the looping music, the two switches of the options page, and what the
// app does when it goes idle, to the background and back.
#include "platform/platform.hpp"
#include "shell/main.hpp"

namespace tr {

void Main::playsound1(const std::string& name) {
  if (soundVar) return;
  // A new channel each time: effects overlap freely.
  pf().sound().play(name, 0, kEffectLoops, kEffectVolume);
}

void Main::bgsngfun() {
  if (musicVar) return;
  bgchannel = pf().sound().play(bgsndobj, 0, kMusicLoops, kMusicVolume);
}

void Main::stopAllSound() {
  pf().sound().stopAll();
}

double Main::musicPosition() const {
  // A stopped track stays where it was stopped; not every backend can still tell.
  SoundSystem& sound = pf().sound();
  if (bgchannel != 0 && sound.isPlaying(bgchannel)) return sound.position(bgchannel);
  return lastPosition;
}

void Main::mute_fun(PointerEvent&) {
  // The click comes first.
  playsound1("but1");
  auto button = childAs<Clip>("mscbtn");
  if (!musicVar) {
    musicVar = true;
    if (button) button->gotoAndStop(2);
  } else {
    musicVar = false;
    if (button) button->gotoAndStop(1);
  }
}

void Main::sound_fun(PointerEvent&) {
  // Before the flip: switching effects off still clicks, switching them on does not.
  playsound1("but1");
  auto button = childAs<Clip>("sndbtn");
  if (!soundVar) {
    soundVar = true;
    if (button) button->gotoAndStop(2);
  } else {
    soundVar = false;
    if (button) button->gotoAndStop(1);
  }
}

void Main::onIdle() {
  lastPosition = musicPosition();
  stopAllSound();
}

void Main::onDeactivate() {
  lastPosition = musicPosition();
  stopAllSound();
}

void Main::onActivate() {
  // Only a running level has music to resume, and it goes on where it was stopped.
  if (musicVar) return;
  if (currentLabel().find("game") == std::string::npos) return;
  bgchannel = pf().sound().play(bgsndobj, lastPosition, kMusicLoops, kMusicVolume);
}

}  // namespace tr
