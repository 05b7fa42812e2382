#pragma once

#include "platform/ui/image.h"
#include "platform/ui/painter.h"

namespace zerrow {

// What a graphic inherits from the nodes above it.
struct DrawContext {
  Painter& painter;
  Transform toScreen;  // from the node's own space
  Transform worldToScreen;
  Color tint;

  // The pixels per unit to rasterise at. Scaling counts only in big steps, so that a pulse or a
  // pop reuses one raster.
  float RasterDensity() const;
  // One pixel of such a raster lands on one pixel of the screen.
  bool IsPixelExact() const;
};

struct SpriteFill {
  Image::FillMethod method = Image::FillMethod::FromLeft;
  float amount = 1;
};

void DrawSprite(const DrawContext& context, const Sprite& sprite, const Rect& rect, Color color,
                SpriteFill fill = {});
void DrawText(const DrawContext& context, const TextLayout& layout, const TextStyle& style);

}  // namespace zerrow
