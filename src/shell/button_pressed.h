#pragma once

#include "platform/runtime/event.h"
#include "shell/button_base.h"

namespace zerrow {

// A widget that reports its touches. `onPressed` is raised by every touch, even while the widget
// is inactive or its button is not interactable: listeners check the state they need.
class ButtonPressed : public ButtonBase {
 public:
  bool isPressed = false;
  Event<> onPressed;
  Event<> onReleased;

  bool IsPressed() const { return isPressed; }

 protected:
  void OnPointerDownLogic(const PointerEvent& event) override;
  void OnPointerUpLogic(Node* releasedOver) override;
  // Takes the button's own pressed sprite off again.
  void ReleasePressedSprite();

 private:
  bool _isSpritePressed = false;
};

// Stays inactive after one press, until `SetButtonActive(true)`.
class ButtonOnePressWaitAction : public ButtonPressed {
 public:
  void SetButtonActive(bool pActive) override;

 protected:
  void OnPointerUpLogic(Node* releasedOver) override;
};

}  // namespace zerrow
