#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace zerrow {

// A drawing with the changes made to it. Equal ones are the same object, which lives for ever, so
// its address serves as a cache key.
struct Picture {
  std::string path;
  Vec2 size = {};
  Margins border = {};  // of a nine-slice picture
  ColorSwaps swaps = {};
  std::vector<SpriteFilter> filters = {};

  static const Picture& Load(std::string_view path);
  const Picture& Recolored(const ColorSwaps& more) const;
  const Picture& Filtered(const SpriteFilter& filter) const;

  bool isSliced() const { return border != Margins{}; }
  // The SVG text with its colours swapped.
  std::string Source() const;
  // On pixels of four bytes: red, green, blue, alpha.
  void ApplyFilters(std::span<uint8_t> pixels) const;
};

Color Filter(Color color, const SpriteFilter& filter);

}  // namespace zerrow
