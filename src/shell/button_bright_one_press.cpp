/*
 * Runs two independent routines, one for the highlight and one for the pulse, and forwards presses
 * to `_buttonAction`. Each looks at `AnimateButton` only between cycles, so switching it off lets
 * the current cycle finish.
 */
#include "shell/button_bright_one_press.h"

namespace zerrow {

void ButtonBrightOnePress::Start() {
  ButtonOnePressWaitAction::Start();
  onPressed.Bind(*this, &ButtonBrightOnePress::OnPointerDownDelegate);
  MeasureSweep();
  _brightTrans->localPosition = {_finalXPos, 0};
  ApplyBright();
  ScaleButtonAnim();
}

void ButtonBrightOnePress::ApplyBright() {
  if (!_sweep) _sweep = StartRoutine(Sweep());
}

void ButtonBrightOnePress::ScaleButtonAnim() {
  if (!_pulse) _pulse = StartRoutine(Pulse());
}

void ButtonBrightOnePress::MeasureSweep() {
  // Half of both widths together: 40 and 200 give 120, where the highlight's edge just meets the
  // button's.
  _finalXPos = (_brightTrans->rect().size().x + node().rect().size().x) / 2;
  _initialXPos = -_finalXPos;
}

Routine ButtonBrightOnePress::Sweep() {
  MeasureSweep();  // it can be asked for ahead of `Start`
  while (AnimateButton) {
    MoveLocalX(*_brightTrans, _finalXPos, _brightSpeed);
    co_await WaitSeconds(_frequency);
    _brightTrans->localPosition.x = _initialXPos;
  }
}

Routine ButtonBrightOnePress::Pulse() {
  while (AnimateButton) {
    co_await Scale(buttonTrans(), _scalingSize, _scalingSpeed / 2);
    co_await Scale(buttonTrans(), 1, _scalingSpeed / 2);
    co_await WaitSeconds(_animationWaitTime);
  }
}

}  // namespace zerrow
