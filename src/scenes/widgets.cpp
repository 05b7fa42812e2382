/*
 * Makes a picture button with its own sinking cancelled, because the widget gives the feedback.
 */
#include "scenes/widgets.h"

namespace zerrow::theme {

Node& WidgetNode(Node& parent, std::string name, Sprite sprite, Vec2 position) {
  Button& button = PictureButton(parent, std::move(name), std::move(sprite), position);
  button.pressedScale = 1;
  return button.node();
}

}  // namespace zerrow::theme
