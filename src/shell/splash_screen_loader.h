#pragma once

#include "platform/runtime/component.h"

namespace zerrow {

// Runs the scene "Splash", at launch and after a reload: it clears the stage, and goes on to "Home"
// once its time is up and the backend knows the player.
class SplashScreenLoader final : public Component {
 public:
  float splashScreenDuration = 2;

 private:
  void Awake() override;
  void Start() override { StartRoutine(LoadHomeWhenReady()); }
  Routine LoadHomeWhenReady();
};

}  // namespace zerrow
