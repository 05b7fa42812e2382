#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "tests/support/captured_log.h"

namespace zerrow {

// A bare runtime on a 1080x1920 screen, with one canvas and none of the game.
class RuntimeTest : public testing::Test {
 protected:
  RuntimeTest() {
    canvas.Add<Canvas>();
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Step(1.f / 60);
  }
  void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

  // Positions are in the world.
  Vec2 PixelOf(Vec2 position) const { return canvas.Get<Canvas>()->ToScreen().Point(position); }
  void Down(Vec2 position) {
    runtime.PointerDown(PixelOf(position));
    Step();
  }
  void Move(Vec2 position) {
    runtime.PointerMove(PixelOf(position));
    Step();
  }
  void Up() {
    runtime.PointerUp();
    Step();
  }
  void Tap(Vec2 position) {
    Down(position);
    Up();
  }

  CapturedLog log;
  Runtime runtime{{}};
  Node& canvas = Scenes::ActiveRoot().AddChild("Canvas");
};

}  // namespace zerrow
