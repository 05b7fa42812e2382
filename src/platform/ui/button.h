#pragma once

#include "platform/runtime/event.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/sprite.h"

namespace zerrow {

// Shown in place of the node's own sprite, which stays as it is. A missing one changes nothing.
// A touch screen has no hover or selection, so `highlighted` and `selected` are only kept.
struct SpriteState {
  Sprite highlighted = {};
  Sprite pressed = {};
  Sprite selected = {};
  Sprite disabled = {};
};

// Raises `onClick` when a touch goes down and up on its node while it is interactable.
class Button final : public PointerHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  SpriteState spriteState;
  // Looks that apply to the node and all below it, without changing their values.
  float pressedScale = 1;
  Color disabledTint = kWhite;

  bool isPressed() const { return _down && interactable; }
  // The state's sprite that is due now, if any.
  Sprite OverrideSprite() const;

  void OnPointerDown(const PointerEvent&) override { _down = true; }
  void OnPointerUp(const PointerEvent&) override { _down = false; }
  void OnPointerClick(const PointerEvent&) override;
  bool IsOffered() const override { return interactable; }

 private:
  bool _down = false;
};

}  // namespace zerrow
