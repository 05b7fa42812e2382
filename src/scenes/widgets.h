#pragma once

#include <string>

#include "scenes/theme.h"
#include "shell/button_pressed.h"

// Controls with a press widget: one node with an `Image` at the sprite's native size, a `Button`
// (`widget.thisButton()`) that goes dull when it is not interactable, and the widget.
namespace zerrow::theme {

// The image and the button alone, with no press feedback of their own.
Node& WidgetNode(Node& parent, std::string name, Sprite sprite, Vec2 position);

// Shrinks while it is pressed.
template <class Widget = ButtonPressed>
Widget& ScaleWidget(Node& parent, std::string name, Sprite sprite, Vec2 position) {
  auto& widget = WidgetNode(parent, std::move(name), sprite, position).template Add<Widget>();
  widget.scaleOnclick = true;
  widget.disabledScaleSize = 0.92f;
  widget.scaleSpeed = 0.1f;
  return widget;
}

// Darkens while it is pressed and blinks while it waits; clear `blink` for a steady one.
template <class Widget = ButtonPressed>
Widget& SpriteWidget(Node& parent, std::string name, Sprite sprite, Vec2 position) {
  auto& widget = WidgetNode(parent, std::move(name), sprite, position).template Add<Widget>();
  widget.blink = sprite.Filtered(kShining);
  widget.press = sprite.Filtered(kPressed);
  widget.disabled = sprite.Filtered(kDimmed);
  return widget;
}

}  // namespace zerrow::theme
