/*
 * Picks the sprite due for the button's state, where disabled wins over pressed, and raises its
 * clicks.
 */
#include "platform/ui/button.h"

namespace zerrow {

Sprite Button::OverrideSprite() const {
  if (!interactable) return spriteState.disabled;
  return _down ? spriteState.pressed : Sprite();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Invoke();
}

}  // namespace zerrow
