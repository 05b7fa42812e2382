#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/desktop/sdl_handles.h"
#include "platform/ui/painter.h"

namespace zerrow {

// How much of each pixel a letter covers, row by row from the top.
struct GlyphBitmap {
  int left = 0;  // from the pen
  int top = 0;   // above the baseline
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage = {};
};

// The game's typefaces: their measures, remembered, and their letters, rendered on request.
class FontLibrary final : public FontMetrics {
 public:
  float Advance(Font font, char32_t letter) override;
  float Kerning(Font font, char32_t left, char32_t right) override;
  float CapHeight(Font font) override { return FaceOf(font).capHeight; }

  GlyphBitmap Render(const Glyph& glyph);

 private:
  using FontPtr = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;

  struct Library {
    Library();
    ~Library() { TTF_Quit(); }
  };

  struct Face {
    TTF_Font* At(int pixelSize);

    FontPtr font;
    int size = 0;
    float capHeight = 0;
    std::map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
  };

  // Opening a font is slow, so each waits for its first use.
  Face& FaceOf(Font font);

  Library _library;
  std::array<Face, 3> _faces;
};

}  // namespace zerrow
