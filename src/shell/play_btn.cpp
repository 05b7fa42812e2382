/*
 * Swaps the button's sprite as it is locked, unlocked, pressed and released. A lock that arrives
 * during a press leaves the pressed look until the finger lifts.
 */
#include "shell/play_btn.h"

#include <utility>

namespace zerrow {

void PlayBtn::Start() {
  ButtonOnePressWaitAction::Start();
  normal = normalSprite;
}

void PlayBtn::SetInteractable(bool isInteractable) {
  thisButton()->interactable = isInteractable;
  if (isInteractable) {
    Show(normal);
  } else {
    // While the finger is still down the inactive look is put off, and the release shows it.
    Show(isPressed ? pressedSprite : inactiveSprite);
  }
}

void PlayBtn::SetSprites(Sprite resting, Sprite inactive, Sprite pressed) {
  normal = normalSprite = std::move(resting);
  inactiveSprite = std::move(inactive);
  pressedSprite = std::move(pressed);
  Show(normal);
}

void PlayBtn::OnPointerDownLogic(const PointerEvent& event) {
  // Noted before the base class handles the press, since by the release the button may be locked.
  if (IsInteractable()) _canChangeSprite = true;
  ButtonOnePressWaitAction::OnPointerDownLogic(event);
}

void PlayBtn::OnPointerUpLogic(Node* releasedOver) {
  ButtonOnePressWaitAction::OnPointerUpLogic(releasedOver);
  isPressed = false;
  // The press began a play, which has locked the controls.
  if (_canChangeSprite && !IsInteractable()) {
    _canChangeSprite = false;
    Show(inactiveSprite);
  }
}

}  // namespace zerrow
