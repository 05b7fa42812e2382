/*
 * Adds the button's own pressed sprite and two events to the base feedback. Both events are raised
 * last, so listeners see the updated state.
 */
#include "shell/button_pressed.h"

#include <utility>

namespace zerrow {

void ButtonPressed::OnPointerDownLogic(const PointerEvent& event) {
  isPressed = true;
  if (const Button* button = thisButton(); button && button->spriteState.pressed) {
    Show(button->spriteState.pressed);
    _isSpritePressed = true;
  }
  // For an active sprite widget with a `press` look, this replaces the sprite just shown.
  ButtonBase::OnPointerDownLogic(event);
  onPressed.Invoke();
}

void ButtonPressed::OnPointerUpLogic(Node* releasedOver) {
  isPressed = false;
  ReleasePressedSprite();
  ButtonBase::OnPointerUpLogic(releasedOver);
  onReleased.Invoke();
}

void ButtonPressed::ReleasePressedSprite() {
  if (std::exchange(_isSpritePressed, false)) Show(normal);
}

void ButtonOnePressWaitAction::SetButtonActive(bool pActive) {
  Show(normal);
  ButtonPressed::SetButtonActive(pActive);
  if (pActive) ScaleButton();
}

void ButtonOnePressWaitAction::OnPointerUpLogic(Node*) {
  ReleasePressedSprite();
  // The base release is left out on purpose: it would make the widget active again.
  if (!pressedObjectId) return;
  if (!scaleOnclick) Show(normal);
  isPressed = false;
  onReleased.Invoke();
}

}  // namespace zerrow
