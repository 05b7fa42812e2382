/*
 * Turns a letter into a place on a texture, rendering it once and remembering the result. Get
 * looks the glyph up and, when it is new, has Pack copy its pixels to the spot that Reserve finds.
 * Trim has to run before the first Get, since it sets the page size that Pack and Reserve rely on.
 */
#include "platform/desktop/glyph_atlas.h"

#include <utility>

namespace zerrow {
namespace {

constexpr size_t kMostPages = 8;
// Clear pixels round each letter, so that filtering never picks up a neighbour.
constexpr int kPadding = 2;
// White even where it is clear, so that filtering at a letter's edge blends the alpha and not the
// colour.
constexpr Uint32 kClearWhite = 0x00ffffff;

}  // namespace

void GlyphAtlas::Trim(Vec2 screenSize) {
  // Letters grow with the screen, and the largest must fit on a page.
  const int pageSide = screenSize.y > 1024 ? 1024 : 512;
  // The new size is stored even when nothing is cleared. The page count is tested only here, so a
  // frame may go past the limit and keep its entries until the next call.
  if (std::exchange(_pageSide, pageSide) == pageSide && _pages.size() <= kMostPages) return;
  _pages.clear();
  _entries.clear();
}

GlyphAtlas::Entry GlyphAtlas::Get(const Glyph& glyph) {
  if (const auto known = _entries.find(glyph); known != _entries.end()) return known->second;
  ++_rendered;
  const Entry entry = Pack(_fonts.Render(glyph));
  return _entries[glyph] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kPadding;
  const int height = bitmap.height + 2 * kPadding;
  if (bitmap.coverage.empty() || std::max(width, height) > _pageSide) return {};

  std::vector<Uint32> pixels(static_cast<size_t>(width) * height, kClearWhite);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      pixels[(y + kPadding) * width + x + kPadding] |= Uint32{bitmap.coverage[y * bitmap.width + x]}
                                                       << 24;
    }
  }
  // Reserve may add a page, so the last page is looked up only afterwards.
  const SDL_Rect place = Reserve(width, height);
  SDL_UpdateTexture(_pages.back().get(), &place, pixels.data(), width * 4);

  // What is drawn takes in one pixel of the padding, for a soft edge.
  const Vec2 size{bitmap.width + 2.f, bitmap.height + 2.f};
  // With left 3, top 10 and a bitmap of 8 by 10, size is 10 by 12 and the corner is (2, -1).
  const Vec2 corner{bitmap.left - 1.f, bitmap.top + 1.f - size.y};
  const Vec2 texel{place.x + kPadding - 1.f, place.y + kPadding - 1.f};
  return {_pages.back().get(),
          {corner, corner + size},
          {texel / _pageSide, (texel + size) / _pageSide}};
}

SDL_Rect GlyphAtlas::Reserve(int width, int height) {
  if (_row.w + width > _pageSide) _row = {0, _row.y + _row.h, 0, 0};
  // After a trim _row is stale, but the lack of pages leads here and resets it.
  if (_pages.empty() || _row.y + height > _pageSide) {
    SDL_Texture* page = Checked(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_STATIC, _pageSide, _pageSide),
                                "cannot make a texture");
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    _pages.emplace_back(page);
    _row = {};
  }
  const SDL_Rect place{_row.w, _row.y, width, height};
  _row.w += width;
  _row.h = std::max(_row.h, height);
  return place;
}

}  // namespace zerrow
