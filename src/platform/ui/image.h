#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace zerrow {

// Shows a sprite stretched over the node, in nine slices when the picture has a border. Without a
// sprite it shows nothing.
class Image final : public Graphic {
 public:
  enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

  Image() = default;
  explicit Image(Sprite sprite) : sprite(std::move(sprite)) {}

  Sprite sprite;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::FromLeft;
  bool preserveAspect = false;

  void SetNativeSize();

  void Draw(const DrawContext& context) const override;
};

}  // namespace zerrow
