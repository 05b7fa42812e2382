#pragma once

#include <map>
#include <vector>

#include "platform/desktop/font_library.h"

namespace zerrow {

// Rendered letters, packed in rows on a few textures. When they grow too many it starts afresh,
// so its memory is bounded whatever is shown.
class GlyphAtlas {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // none for a letter without ink
    Rect box = {};                   // in the glyph's pixels from the pen, y up
    Rect uv = {};
  };

  GlyphAtlas(SDL_Renderer* renderer, FontLibrary& fonts) : _renderer(renderer), _fonts(fonts) {}

  // Called before each frame. Entries are good until the next call.
  void Trim(Vec2 screenSize);
  Entry Get(const Glyph& glyph);

  size_t rendered() const { return _rendered; }

 private:
  Entry Pack(const GlyphBitmap& bitmap);
  SDL_Rect Reserve(int width, int height);

  SDL_Renderer* _renderer;
  FontLibrary& _fonts;
  std::vector<TexturePtr> _pages;
  std::map<Glyph, Entry> _entries;
  int _pageSide = 0;
  SDL_Rect _row = {};  // the part of the last page's last row that is in use
  size_t _rendered = 0;
};

}  // namespace zerrow
