#pragma once

#include "shell/button_pressed.h"

namespace zerrow {

// The play and stop button, whose look follows the lock on the controls.
class PlayBtn final : public ButtonOnePressWaitAction {
 public:
  Sprite normalSprite;
  Sprite pressedSprite;
  Sprite inactiveSprite;

  void SetInteractable(bool isInteractable);
  // Changes all three looks and shows the first.
  void SetSprites(Sprite resting, Sprite inactive, Sprite pressed);

  bool IsOffered() const override { return IsInteractable(); }

 private:
  void Start() override;
  void OnPointerDownLogic(const PointerEvent& event) override;
  void OnPointerUpLogic(Node* releasedOver) override;

  bool _canChangeSprite = false;
};

}  // namespace zerrow
