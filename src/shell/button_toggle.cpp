/*
 * Flips a flag on each touch and chooses the look from it on release. While toggled, the base
 * `Update` is skipped, so the look does not blink. The two setters change flag and look without
 * raising events.
 */
#include "shell/button_toggle.h"

namespace zerrow {

void ButtonToggle::Update() {
  if (!_toggled) ButtonPressed::Update();
}

void ButtonToggle::OnPointerDownLogic(const PointerEvent& event) {
  _toggled = !_toggled;
  ButtonPressed::OnPointerDownLogic(event);
}

void ButtonToggle::OnPointerUpLogic(Node*) {
  if (!pressedObjectId) return;
  if (!scaleOnclick) {
    Show(_toggled ? blink : normal);
  } else if (!_toggled) {
    TweenScale(enabledScaleSize);
  }
  SetButtonActive(true);
  isPressed = false;
  onReleased.Invoke();
}

void ButtonToggle::SetPressedNoAnim(bool wantPressed) {
  _toggled = wantPressed;
  // Keeps the untouched sprite as `normal` before the look changes, in case `Start` has not run.
  Init();
  if (scaleOnclick) {
    SetScale(wantPressed ? disabledScaleSize : enabledScaleSize);
  } else {
    Show(wantPressed ? blink : normal);
  }
}

void ButtonToggle::SetUnpressedAnim() {
  _toggled = false;
  Init();
  if (scaleOnclick) {
    TweenScale(enabledScaleSize);
  } else {
    Show(normal);
  }
}

}  // namespace zerrow
