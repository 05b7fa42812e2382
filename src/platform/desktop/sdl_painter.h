#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/desktop/glyph_atlas.h"
#include "platform/desktop/sdl_handles.h"
#include "platform/ui/painter.h"

namespace zerrow {

// The picture drawn at the raster's width, in its own proportions, with its filters applied.
SurfacePtr Rasterise(const Raster& raster);

// Draws with an SDL renderer. Pictures stay on textures until they add up to more than a budget
// that follows the screen's size; then those unused for longest go.
class SdlPainter final : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);

  void Clear();
  // Clears the target and draws the stage on it.
  void DrawFrame();

  // How many pictures and letters have been rasterised so far.
  size_t rasterisations() const { return _picturesRasterised + _glyphs.rendered(); }

  float Advance(Font font, char32_t letter) override { return _fonts.Advance(font, letter); }
  float Kerning(Font font, char32_t a, char32_t b) override { return _fonts.Kerning(font, a, b); }
  float CapHeight(Font font) override { return _fonts.CapHeight(font); }

  void SetClip(const Rect& pixels) override { _clip = pixels; }
  void Prepare(const Raster& raster) override { TextureOf(raster); }
  void Draw(const Raster& raster, std::span<const Quad> quads, Color color) override;
  void Draw(const Glyph& glyph, const Transform& toScreen, const ColorGradient& colors) override;

 private:
  struct Cached {
    TexturePtr texture;
    size_t pixels = 0;
    uint64_t lastUsed = 0;
  };

  SDL_Texture* TextureOf(const Raster& raster);
  void Evict();
  bool IsInSight(const Quad& quad) const;
  void UseFilter(SDL_Texture* texture, SDL_ScaleMode wanted);
  void Submit(SDL_Texture* texture, const Quad& quad, Color top, Color bottom);
  // Draws what has been submitted since the last flush.
  void Flush();

  SDL_Renderer* _renderer;
  FontLibrary _fonts;
  GlyphAtlas _glyphs;
  std::map<Raster, Cached> _pictures;
  size_t _cachedPixels = 0;
  size_t _picturesRasterised = 0;
  uint64_t _frame = 0;
  Rect _clip;
  Rect _appliedClip;
  // Quads in a row that share a texture and a clip go to the driver as one draw, since each draw
  // has a set-up of its own: a slot frame takes about 145 draws in place of 1,100.
  SDL_Texture* _batchTexture = nullptr;
  std::vector<SDL_Vertex> _batchVertices;
  std::vector<int> _batchIndices;
};

}  // namespace zerrow
