/*
 * Measures and renders single glyphs with SDL_ttf. Each face is opened on first use and shared by
 * measuring and rendering, which switch its size through `Face::At`. Advances, kernings and cap
 * heights are measured at one large size, stored as fractions of it and so fit every text size.
 * Glyph bitmaps are made anew at each call and thickened when an outline is wanted.
 */
#include "platform/desktop/font_library.h"

#include <utility>

#include "platform/runtime/assets.h"

namespace zerrow {
namespace {

// In the order of `Font`.
constexpr const char* kFontFiles[] = {"fonts/LeagueSpartan-Black.otf", "fonts/Dosis-ExtraBold.otf",
                                      "fonts/Dosis-SemiBold.otf"};
// Measurements are whole pixels, so a large size keeps rounding small: an advance of 600 is stored
// as 0.6.
constexpr int kMeasuringSize = 1000;
// The display face is set so tight that its letters would run together.
constexpr float kDisplayTracking = 0.022f;

struct Extents {
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int advance = 0;
};

Extents ExtentsOf(TTF_Font* font, char32_t letter) {
  Extents e;
  TTF_GlyphMetrics32(font, letter, &e.minX, &e.maxX, &e.minY, &e.maxY, &e.advance);
  return e;
}

// Between spaces, so that ink which overhangs the ends does not count.
int ShapedWidth(TTF_Font* font, std::u32string_view letters) {
  std::vector<Uint16> text{' '};
  // The text is passed in 16-bit units, and surrogates start at 0xd800. Letters from there on are
  // measured as a question mark.
  for (const char32_t letter : letters) text.push_back(letter < 0xd800 ? letter : '?');
  text.insert(text.end(), {' ', 0});
  int width = 0;
  TTF_SizeUNICODE(font, text.data(), &width, nullptr);
  return width;
}

// Grows the shape by stamping a soft-edged disc on every pixel of its rim.
GlyphBitmap Fatten(const GlyphBitmap& thin, int radius) {
  // One pixel more than the radius leaves room for the soft edge. Radius 2 gives a reach of 3 and
  // a disc 7 pixels wide, and the result grows by 3 on each side.
  const int reach = radius + 1;
  const int side = 2 * reach + 1;
  GlyphBitmap fat{thin.left - reach, thin.top + reach, thin.width + 2 * reach,
                  thin.height + 2 * reach};
  fat.coverage.resize(static_cast<size_t>(fat.width) * fat.height);

  std::vector<int> disc(static_cast<size_t>(side) * side);
  for (int i = 0; i < side * side; ++i) {
    // Falls by 255 per pixel from the centre and goes below zero outside the radius. With radius
    // 2, a fully covered rim pixel gives 0 + 255 = 255 at distance 2, -60 + 255 = 195 at distance
    // 2.24, and 0 at distance 3.
    disc[i] = static_cast<int>(255 * (radius - std::hypot(i % side - reach, i / side - reach)));
  }
  const auto at = [&](int x, int y) -> int {
    const bool inside = x >= 0 && y >= 0 && x < thin.width && y < thin.height;
    return inside ? thin.coverage[y * thin.width + x] : 0;
  };
  // Here x and y are the disc's top left corner in the larger bitmap, which puts its centre at x +
  // reach, y + reach, where the thin pixel belongs.
  const auto stamp = [&](int x, int y, int cover) {
    for (int row = 0; row < side; ++row) {
      uint8_t* pixels = &fat.coverage[(y + row) * fat.width + x];
      const int* depths = &disc[row * side];
      for (int i = 0; i < side; ++i) {
        // The present value is the lower bound, so a stamp can only raise a pixel and the order of
        // stamping does not matter.
        pixels[i] = static_cast<uint8_t>(std::clamp<int>(depths[i] + cover, pixels[i], 255));
      }
    }
  };
  for (int y = 0; y < thin.height; ++y) {
    for (int x = 0; x < thin.width; ++x) {
      if (at(x, y) == 0) continue;
      // Four full neighbours mean the pixel lies inside the shape and needs no disc. Pixels beyond
      // the box read as 0, so ink at its border counts as rim.
      if (std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255) {
        fat.coverage[(y + reach) * fat.width + x + reach] = 255;
      } else {
        stamp(x, y, at(x, y));
      }
    }
  }
  return fat;
}

}  // namespace

FontLibrary::Library::Library() {
  if (TTF_Init() != 0) ThrowSdlError("cannot start the font library");
}

TTF_Font* FontLibrary::Face::At(int pixelSize) {
  // Sets the size only when it differs from the last one asked for, so go through here for each
  // use of the font.
  if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font.get(), pixelSize);
  return font.get();
}

FontLibrary::Face& FontLibrary::FaceOf(Font font) {
  const auto index = static_cast<size_t>(font);
  Face& face = _faces[index];
  if (!face.font) {
    const std::string path = AssetPath(kFontFiles[index]);
    face.font.reset(Checked(TTF_OpenFont(path.c_str(), kMeasuringSize), "cannot open " + path));
    TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
    // The top of the "H" above the baseline, as a fraction of the font size.
    face.capHeight = ExtentsOf(face.At(kMeasuringSize), U'H').maxY / float{kMeasuringSize};
  }
  return face;
}

float FontLibrary::Advance(Font font, char32_t letter) {
  Face& face = FaceOf(font);
  const auto [entry, isNew] = face.advances.try_emplace(letter);
  if (isNew) {
    entry->second = ExtentsOf(face.At(kMeasuringSize), letter).advance / float{kMeasuringSize};
    // Added once, as the advance is stored, so later calls return it included.
    if (font == Font::Display) entry->second += kDisplayTracking;
  }
  return entry->second;
}

// These fonts keep their kerning where only text shaping reads it, so it is measured: the pair's
// width against that of its letters alone.
float FontLibrary::Kerning(Font font, char32_t left, char32_t right) {
  Face& face = FaceOf(font);
  const auto [entry, isNew] = face.kernings.try_emplace({left, right});
  if (isNew) {
    const auto width = [&](const std::u32string& letters) {
      return ShapedWidth(face.At(kMeasuringSize), letters);
    };
    // Each width includes the two outer spaces, and adding the width of the spaces alone cancels
    // them. With 500 for the spaces, 1650 - 1100 - 1100 + 500 = -50, stored as -0.05.
    const int difference = width({left, right}) - width({left}) - width({right}) + width({});
    entry->second = difference / float{kMeasuringSize};
  }
  return entry->second;
}

GlyphBitmap FontLibrary::Render(const Glyph& glyph) {
  Face& face = FaceOf(glyph.font);
  TTF_Font* font = face.At(glyph.size);
  const SurfacePtr line(TTF_RenderGlyph32_Blended(font, glyph.code, {255, 255, 255, 255}));
  if (!line) return {};

  // The surface is a whole line tall; only the box with the ink is kept.
  const Extents ink = ExtentsOf(font, glyph.code);
  const int firstColumn = std::max(ink.minX, 0);
  // Rows count down from the ascent: with an ascent of 40 and ink up to 30, the ink starts at row
  // 10.
  const int firstRow = std::max(TTF_FontAscent(font) - ink.maxY, 0);
  // The size is cut to what the surface holds, so the loop below stays within its rows and
  // columns.
  GlyphBitmap bitmap{ink.minX, ink.maxY, std::min(ink.maxX - ink.minX, line->w - firstColumn),
                     std::min(ink.maxY - ink.minY, line->h - firstRow)};
  // A glyph without ink, such as a space, gives an empty bitmap.
  if (bitmap.width <= 0 || bitmap.height <= 0) return {};
  for (int y = 0; y < bitmap.height; ++y) {
    // The pitch is in bytes and a pixel takes 4. The text is drawn in white, so the coverage is in
    // the alpha, the top 8 bits.
    const auto* row = static_cast<const Uint32*>(line->pixels) + (firstRow + y) * line->pitch / 4;
    for (int x = 0; x < bitmap.width; ++x) bitmap.coverage.push_back(row[firstColumn + x] >> 24);
  }
  return glyph.outline > 0 ? Fatten(bitmap, glyph.outline) : bitmap;
}

}  // namespace zerrow
