#pragma once

#include "shell/button_pressed.h"

namespace zerrow {

// A one-press widget that calls for attention while `AnimateButton` is on: a highlight sweeps
// across it and it pulses. Every touch raises `_buttonAction`.
class ButtonBrightOnePress final : public ButtonOnePressWaitAction {
 public:
  Node* _brightTrans = nullptr;  // the highlight, under a mask
  float _frequency = 1.5f;       // seconds between sweeps
  float _brightSpeed = 0.2f;
  bool AnimateButton = false;
  Vec2 _scalingSize{1.1f, 1.1f};
  float _scalingSpeed = 0.5f;
  float _animationWaitTime = 1;
  Event<> _buttonAction;

  // Start the sweep and the pulse unless they are running. Each ends when it finds `AnimateButton`
  // off.
  void ApplyBright();
  void ScaleButtonAnim();

  void OnPointerDownDelegate() { _buttonAction.Invoke(); }

 private:
  void Start() override;
  void MeasureSweep();
  Routine Sweep();
  Routine Pulse();

  // Where the highlight is just out of sight, to the left and to the right.
  float _initialXPos = 0;
  float _finalXPos = 0;
  RoutineHandle _sweep;
  RoutineHandle _pulse;
};

}  // namespace zerrow
