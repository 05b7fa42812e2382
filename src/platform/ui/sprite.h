#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/ui/text_style.h"

namespace zerrow {

struct Picture;
struct SpriteData;

// A change of every pixel, applied in this order.
struct SpriteFilter {
  float saturation = 1;
  float brightness = 1;
  float whiten = 0;  // 1 gives a white silhouette
};

// Lettering that is part of a sprite, so it is swapped, tinted and hidden with it.
struct Caption {
  std::string text;
  TextStyle style = {};
  float fontSize = 48;
  Vec2 position = {};  // from the sprite's centre
  Vec2 box = {};       // the text shrinks to fit it; by default most of the sprite
};

// Pairs of texts, such as {"#3fc44a", "#e8323c"}, replaced in a drawing's source.
using ColorSwaps = std::vector<std::pair<std::string, std::string>>;

// A named picture, or none. Cheap to copy, and equal only to its own copies. Deriving a sprite
// leaves the original alone, and keeps the name unless `Named` changes it.
class Sprite {
 public:
  Sprite() = default;

  // `path` is below assets/art, without ".svg"; the name is its last segment. Throws when the
  // file is missing, which is a programming error.
  static Sprite Load(std::string_view path);
  // Nothing, to put captions and overlays on.
  static Sprite Blank(Vec2 size);
  // A plain white rectangle.
  static Sprite Solid();

  explicit operator bool() const { return _data != nullptr; }
  const std::string& name() const;
  Vec2 nativeSize() const;

  Sprite Named(std::string name) const;
  // Another native size, at which a nine-slice picture keeps its corners. Set it before adding
  // captions and overlays.
  Sprite Sized(Vec2 nativeSize) const;
  // Applies to the captions and overlays it already has too.
  Sprite Filtered(const SpriteFilter& filter) const;
  Sprite Recolored(const ColorSwaps& swaps) const;
  Sprite WithCaption(Caption caption) const;
  // A zero size means the overlay's native size.
  Sprite WithOverlay(Sprite overlay, Vec2 position = {}, Vec2 size = {}) const;

  const SpriteData& data() const { return *_data; }

  friend bool operator==(const Sprite&, const Sprite&) = default;

 private:
  explicit Sprite(SpriteData data);

  std::shared_ptr<const SpriteData> _data;
};

struct SpriteOverlay {
  Sprite sprite;
  Rect rect;
};

struct SpriteData {
  std::string name;
  Vec2 nativeSize;
  const Picture* picture = nullptr;
  bool isSolid = false;
  std::vector<SpriteOverlay> overlays = {};
  std::vector<Caption> captions = {};
};

}  // namespace zerrow
