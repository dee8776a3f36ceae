/*
 * Keeps a scene's flags in a table whose names are fixed at construction; reading or writing any
 * other name logs and changes nothing. The input lock acts on the clip in stageIns and does
 * nothing once that clip is gone.
 */
#include "engine/state.hpp"

#include <iostream>

#include "engine/shell_link.hpp"

namespace tr {

StateClass::StateClass(StateClassDef def) : def_(std::move(def)) {
  for (auto& f : def_.flags) values_[f] = false;
  // The registered function holds this, so the object must live as long as resetAllStates can be
  // called.
  if (def_.scene >= 1 && def_.scene <= 4) registerStateResets(def_.scene, [this] { resets(); });
}

bool StateClass::get(const std::string& flag) const {
  auto it = values_.find(flag);
  if (it == values_.end()) {
    std::cerr << "twentyrooms: " << def_.name << " has no flag '" << flag << "'\n";
    return false;
  }
  return it->second;
}

void StateClass::set(const std::string& flag, bool value) {
  auto it = values_.find(flag);
  if (it == values_.end()) {
    std::cerr << "twentyrooms: " << def_.name << " has no flag '" << flag << "'\n";
    return;
  }
  it->second = value;
}

std::string& StateClass::currentlabel() {
  return def_.sharesCurrentLabel ? sharedCurrentLabel() : ownLabel_;
}

void StateClass::resets() {
  for (auto& [k, v] : values_) v = false;
  currentlabel() = "main1";
  if (extraResets) extraResets();
}

void StateClass::enablefalse() {
  if (auto s = stageIns.lock()) {
    s->mouseEnabled = false;
    s->mouseChildren = false;
  }
}

void StateClass::enabletrue() {
  if (auto s = stageIns.lock()) {
    s->mouseEnabled = true;
    s->mouseChildren = true;
  }
}

// Either switch being off counts as locked; with no clip there is no lock.
bool StateClass::inputLocked() const {
  auto s = stageIns.lock();
  return s && (!s->mouseEnabled || !s->mouseChildren);
}

}  // namespace tr
