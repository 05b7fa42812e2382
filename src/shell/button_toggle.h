#pragma once

#include "shell/button_pressed.h"

namespace zerrow {

// A widget that every touch flips. Toggled, it holds its `blink` look or stays shrunk.
class ButtonToggle final : public ButtonPressed {
 public:
  bool IsToggled() const { return _toggled; }
  void SetPressedNoAnim(bool wantPressed);
  void SetUnpressedAnim();

 private:
  void Update() override;
  void OnPointerDownLogic(const PointerEvent& event) override;
  void OnPointerUpLogic(Node* releasedOver) override;

  bool _toggled = false;
};

}  // namespace zerrow
