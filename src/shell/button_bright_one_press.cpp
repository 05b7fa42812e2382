#include "shell/button_bright_one_press.h"

namespace zerrow {

void ButtonBrightOnePress::Start() {
  ButtonOnePressWaitAction::Start();
  onPressed.Bind(*this, &ButtonBrightOnePress::OnPointerDownDelegate);
  _brightTrans->localPosition = {SweepReach(), 0};
  ApplyBright();
  ScaleButtonAnim();
}

void ButtonBrightOnePress::ApplyBright() {
  if (!_sweep) _sweep = StartRoutine(Sweep());
}

void ButtonBrightOnePress::ScaleButtonAnim() {
  if (!_pulse) _pulse = StartRoutine(Pulse());
}

float ButtonBrightOnePress::SweepReach() const {
  return (_brightTrans->rect().size().x + node().rect().size().x) / 2;
}

Routine ButtonBrightOnePress::Sweep() {
  while (AnimateButton) {
    MoveLocalX(*_brightTrans, SweepReach(), _brightSpeed);
    co_await WaitSeconds(_frequency);
    _brightTrans->localPosition.x = -SweepReach();
  }
}

Routine ButtonBrightOnePress::Pulse() {
  while (AnimateButton) {
    co_await Scale(node(), _scalingSize, _scalingSpeed / 2);
    co_await Scale(node(), 1, _scalingSpeed / 2);
    co_await WaitSeconds(_animationWaitTime);
  }
}

}  // namespace zerrow
