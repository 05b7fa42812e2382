/*
 * Draws its own sprite unless a button on the same node has one due. The button is asked at each
 * draw, so a change of state needs no signal.
 */
#include "platform/ui/image.h"

#include "platform/ui/button.h"
#include "platform/ui/drawing.h"

namespace zerrow {

void Image::SetNativeSize() {
  if (sprite) node().size = sprite.nativeSize();
}

void Image::Draw(const DrawContext& context) const {
  const Button* button = node().Get<Button>();
  const Sprite state = button ? button->OverrideSprite() : Sprite();
  const Sprite& shown = state ? state : sprite;
  if (!shown) return;

  Rect rect = node().rect();
  if (preserveAspect) {
    const Vec2 native = shown.nativeSize();
    // The smaller ratio fits both sides: 100 by 50 in 300 by 100 becomes 200 by 100.
    rect = Rect::Around(rect.centre(),
                        native * std::min(rect.size().x / native.x, rect.size().y / native.y));
  }
  DrawSprite(context, shown, rect, color, {fillMethod, fillAmount});
}

}  // namespace zerrow
