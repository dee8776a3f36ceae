#include "engine/kind_support.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

namespace tr {

void reportKindProblem(std::vector<std::string>& problems, const std::string& problem) {
  problems.push_back(problem);
  std::cerr << "twentyrooms: " << problem << "\n";
}

void checkKindFlags(const std::string& className, const std::vector<std::string>& flags,
                    const StateClass& state, std::vector<std::string>& problems) {
  for (auto& f : flags) {
    if (f.empty() || state.has(f)) continue;
    reportKindProblem(
        problems, "clip '" + className + "': flag '" + f + "' is not a flag of " + state.name());
  }
}

int lastCueFrame(const Cues& cues, int atLeast) {
  for (auto& c : cues) atLeast = std::max(atLeast, c.frame);
  return atLeast;
}

ObjectPtr TileSwap::tile(int n) const {
  for (auto& t : tiles)
    if (buttonValue(t->name) == n) return t;
  return nullptr;
}

void TileSwap::tap(int n) {
  // The picked tile glows (as a selected bar slot does) until it trades places; a tap on the
  // picked tile itself keeps it picked.
  if (picked == 0) {
    picked = n;
    if (auto a = tile(n)) a->glow = Glow{.color = 0xFFF3C4, .blurX = 8, .blurY = 8, .strength = 6};
  } else if (picked != n) {
    auto a = tile(picked), b = tile(n);
    if (a) a->glow.reset();
    if (a && b) {
      std::swap(a->x, b->x);
      std::swap(a->y, b->y);
      std::swap(place[size_t(picked)], place[size_t(n)]);
    }
    picked = 0;
  }
}

bool TileSwap::allHome() const {
  bool home = true;
  for (size_t i = 1; i < place.size() && home; ++i) home = place[i] == int(i);
  return home;
}

bool sequencePress(size_t& count, const std::vector<int>& code, int v) {
  if (count < code.size() && v == code[count])
    ++count;
  else
    count = 0;
  return count == code.size();
}

void KeypadEntry::clear(const Clip& pad) {
  count_ = 0;
  if (auto t = pad.childAs<TextField>("txt")) t->text = "";
}

void KeypadEntry::digit(const Clip& pad, const std::vector<int>& code, int v) {
  auto t = pad.childAs<TextField>("txt");
  std::string s = (t ? t->text : "") + std::to_string(v);
  if (count_ < code.size() && v == code[count_])
    ++count_;
  else
    count_ = 0;
  if (s.size() > code.size()) {
    count_ = 0;
    s.clear();
  }
  if (t) t->text = s;
}

}  // namespace tr
