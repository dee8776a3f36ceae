// A small game-less platform for unit tests: virtual clock, memory stores, headless sound.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/headless/headless_sound.hpp"
#include "platform/platform.hpp"

namespace tr::test {

struct TestPlatform {
  VirtualClock clock;
  std::unique_ptr<Platform> platform;

  TestPlatform() {
    PlatformParts parts;
    parts.clock = &clock;
    platform = std::make_unique<Platform>(std::move(parts));
  }
  Platform& operator*() { return *platform; }
  Platform* operator->() { return platform.get(); }
  Library& lib() { return platform->library; }
  Stage& stage() { return *platform->stage; }
  HeadlessSound& sound() { return static_cast<HeadlessSound&>(platform->sound()); }

  // Loads library JSON text; fails the test on any problem.
  void load(const std::string& json) {
    auto problems = lib().loadText(json, "test.json");
    for (auto& p : problems) ADD_FAILURE() << p;
  }
  // Creates a clip and puts it on stage.
  std::shared_ptr<Clip> place(const std::string& className, const std::string& name = "") {
    auto c = lib().create(className);
    c->name = name.empty() ? className : name;
    platform->stage->addChild(c);
    return c;
  }
  // Moves the virtual clock on by whole frames, ticking each.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(kFrameMs);
      platform->tick();
    }
  }
  void waitMs(double ms) {
    double end = clock.nowMs() + ms;
    while (clock.nowMs() + kFrameMs <= end + 1e-9) frames(1);
    if (clock.nowMs() < end) {
      clock.set(end);
      platform->tick();
    }
  }
  void tap(Point p) {
    platform->queuePointer(PointerAction::Down, p);
    platform->tick();
    platform->queuePointer(PointerAction::Up, p);
    platform->tick();
  }
};

}  // namespace tr::test
