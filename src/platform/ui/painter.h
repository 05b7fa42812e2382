#pragma once

#include <array>
#include <span>

#include "platform/runtime/math.h"
#include "platform/ui/text_layout.h"

namespace zerrow {

struct Picture;

// A picture at a size in pixels. Without a picture, plain white.
struct Raster {
  const Picture* picture = nullptr;
  int width = 0;

  friend auto operator<=>(const Raster&, const Raster&) = default;
};

// A letter at a size in pixels, fattened by `outline` pixels all round.
struct Glyph {
  Font font;
  int size;
  int outline;
  char32_t code;

  friend auto operator<=>(const Glyph&, const Glyph&) = default;
};

struct Vertex {
  Vec2 pixel;
  Vec2 uv;  // from the picture's top-left corner, 0 to 1
};

// Its corners in order round the edge.
using Quad = std::array<Vertex, 4>;

// What the UI draws with. It rasterises pictures and letters on first use and keeps them.
class Painter : public FontMetrics {
 public:
  virtual void SetClip(const Rect& pixels) = 0;
  virtual void Prepare(const Raster& raster) = 0;
  virtual void Draw(const Raster& raster, std::span<const Quad> quads, Color color) = 0;
  // `toScreen` starts from the glyph's own pixels, with the pen at the origin and y up.
  virtual void Draw(const Glyph& glyph, const Transform& toScreen, const ColorGradient& colors) = 0;
};

}  // namespace zerrow
