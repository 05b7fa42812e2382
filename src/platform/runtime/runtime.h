#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/animation/tween_player.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/scene_loader.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/services.h"
#include "platform/runtime/world.h"
#include "platform/ui/touch_router.h"

namespace zerrow {

class Painter;
class Pollable;

struct RuntimeOptions {
  Services services = {};
  std::vector<Pollable*> pollables = {};
  Vec2 screenSize{1080, 1920};
  uint64_t seed = 1;
  Painter* painter = nullptr;  // prepares pictures during scene loads; none for a headless run
};

// One run of the program: all that lives in scenes, and the frame that moves it. Its host, a
// window or a headless driver, feeds it input and time. There is at most one at any moment.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Get();

  // Runs one frame, all but its drawing. In the background it only serves the services.
  void Step(float seconds);

  // Input waits for the next frame. Positions are pixels from the top-left corner.
  void PointerDown(Vec2 pixel);
  void PointerMove(Vec2 pixel);
  void PointerUp();
  void BackKey(bool down);
  void Type(std::string text);

  void SetFocus(bool hasFocus);
  bool hasFocus() const { return _hasFocus; }
  void Resize(Vec2 screenSize);

  // What the running frame knows; game code reads it through frame.h.
  struct FrameState {
    uint64_t count = 0;
    double now = 0;
    float delta = 0;
    bool backPressed = false;
    bool backHeld = false;
    bool multiTouch = true;
    int targetFrameRate = 60;
    bool quitRequested = false;
  };

  FrameState& frame() { return _frame; }
  const RuntimeOptions& options() const { return _options; }
  std::mt19937_64& random() { return _random; }
  Resources& resources() { return _resources; }
  Scheduler& scheduler() { return _scheduler; }
  TweenPlayer& tweens() { return _tweens; }
  World& world() { return *_world; }
  SceneLoader& sceneLoader() { return _sceneLoader; }

 private:
  void PollServices();

  RuntimeOptions _options;
  FrameState _frame;
  bool _hasFocus = true;
  std::mt19937_64 _random;
  std::vector<std::function<void()>> _input;
  Resources _resources;
  Scheduler _scheduler;
  TweenPlayer _tweens;
  TouchRouter _touch;
  SceneLoader _sceneLoader;
  std::unique_ptr<World> _world = std::make_unique<World>();
};

}  // namespace zerrow
