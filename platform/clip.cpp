#include "platform/clip.hpp"

#include <algorithm>
#include <iostream>

#include "platform/library.hpp"

namespace tr {

Clip::Clip() = default;
Clip::~Clip() = default;

int Clip::totalFrames() const {
  return def_ ? def_->frames : 1;
}

int Clip::clampFrame(int frame) const {
  return std::clamp(frame, 1, totalFrames());
}

int Clip::frameOf(const std::string& label) const {
  if (!def_) return 0;
  auto it = def_->labels.find(label);
  return it == def_->labels.end() ? 0 : it->second;
}

std::string Clip::currentLabel() const {
  if (!def_) return "";
  std::string best;
  int bestFrame = 0;
  for (auto& [l, f] : def_->labels) {
    if (f <= currentFrame_ && f > bestFrame) {
      best = l;
      bestFrame = f;
    }
  }
  return best;
}

std::string Clip::currentFrameLabel() const {
  if (!def_) return "";
  for (auto& [l, f] : def_->labels)
    if (f == currentFrame_) return l;
  return "";
}

void Clip::addFrameScript(int frame, std::function<void()> fn) {
  if (fn)
    scripts_[frame] = std::move(fn);
  else
    scripts_.erase(frame);
}

void Clip::addFrameScript(const std::string& label, std::function<void()> fn) {
  int f = frameOf(label);
  if (f > 0) addFrameScript(f, std::move(fn));
}

void Clip::gotoLabel(const std::string& label, bool play) {
  int f = frameOf(label);
  if (f == 0) {
    // Unknown label: stay on this frame, but honour the stop / play part.
    std::cerr << "twentyrooms: clip " << className << " '" << name << "' has no label '" << label
              << "'\n";
    playing_ = play;
    return;
  }
  requestGoto(f, play);
}

void Clip::requestGoto(int frame, bool play) {
  frame = clampFrame(frame);
  if (scriptDepth_ > 0) {
    // A goto from inside this clip's own script waits until the script returns.
    deferred_ = DeferredGoto{frame, play};
    return;
  }
  gotoNow(frame, play);
}

void Clip::gotoNow(int frame, bool play) {
  playing_ = play;
  if (frame == currentFrame_) return;  // already shown: nothing runs
  if (buildQueue_) {
    enterFrame(frame, *buildQueue_);
    return;
  }
  auto keep = shared_from_this();  // scripts may drop the last other reference
  Queue q;
  enterFrame(frame, q);
  runQueue(q, this);
}

bool Clip::step() {
  if (!playing_ || totalFrames() <= 1) return false;
  int next = currentFrame_ + 1;
  if (next > totalFrames()) next = 1;
  auto keep = shared_from_this();
  Queue q;
  enterFrame(next, q);
  runQueue(q, this);
  return true;
}

void Clip::enterFrame(int frame, Queue& queue) {
  auto self = std::static_pointer_cast<Clip>(shared_from_this());
  currentFrame_ = frame;
  Queue childScripts;
  if (def_ && lib_) {
    int total = def_->frames;
    if (placed_.size() != def_->children.size()) {
      placed_.resize(def_->children.size());
      inSpan_.resize(def_->children.size(), false);
    }
    // Children whose span ends go first.
    for (size_t i = 0; i < def_->children.size(); ++i) {
      const ChildDef& cd = def_->children[i];
      if (cd.activeOn(frame, total)) continue;
      if (auto inst = placed_[i].lock()) {
        if (inst->parent() == this) removeChild(inst);
      }
      placed_[i].reset();
      inSpan_[i] = false;
    }
    // Then every child whose span begins is built, all of them before any script runs.
    for (size_t i = 0; i < def_->children.size(); ++i) {
      const ChildDef& cd = def_->children[i];
      if (!cd.activeOn(frame, total)) continue;
      auto inst = placed_[i].lock();
      if (inSpan_[i]) {
        if (!inst) continue;  // removed by code: stays gone until its span ends
        // Stays within its span: same instance, same properties; the timeline only drives
        // what it tweens.
        if (!cd.keys.empty() && inst->parent() == this) applyKeys(*inst, cd, frame);
        continue;
      }
      inst = lib_->createChild(cd, childScripts);
      if (!cd.keys.empty()) applyKeys(*inst, cd, frame);
      placed_[i] = inst;
      inSpan_[i] = true;
      // Keep placed children in placement order, below anything added by code.
      int at = 0;
      for (size_t j = 0; j < i; ++j) {
        if (auto prev = placed_[j].lock()) {
          int idx = childIndex(prev.get());
          if (idx >= 0) at = std::max(at, idx + 1);
        }
      }
      addChildAt(inst, at);
    }
  }
  queue.push_back({self, frame});
  for (auto& p : childScripts) queue.push_back(p);
}

void Clip::runQueue(Queue& queue, const Clip* anchor) {
  for (auto& p : queue) {
    auto c = p.clip.lock();
    if (!c) continue;
    // A clip removed meanwhile (or whose frame changed) does not run the old script, and
    // nothing runs in a tree that is no longer attached.
    if (!anchor->parent()) return;
    const DisplayObject* o = c.get();
    while (o && o != anchor) o = o->parent();
    if (!o) continue;
    if (c->currentFrame_ != p.frame) continue;
    c->runScript(p.frame);
  }
}

void Clip::runScript(int frame) {
  auto it = scripts_.find(frame);
  auto self = std::static_pointer_cast<Clip>(shared_from_this());
  if (it != scripts_.end()) {
    auto fn = it->second;  // the script may replace itself
    ++scriptDepth_;
    fn();
    --scriptDepth_;
  }
  if (scriptDepth_ == 0 && deferred_) {
    auto d = *deferred_;
    deferred_.reset();
    gotoNow(d.frame, d.play);
  }
}

void Clip::runPendingScripts() {
  if (initialTaken_) return;
  initialTaken_ = true;
  auto keep = shared_from_this();
  Queue q = std::move(initialScripts_);
  initialScripts_.clear();
  runQueue(q, this);
}

}  // namespace tr
