/*
 * Builds sprites as shared, unchanging data. Each deriving method copies that data, changes the
 * copy and wraps it in a new sprite, so other holders of the old one see no change. Deriving reads
 * `data()`, so it needs a sprite that isn't empty.
 */
#include "platform/ui/sprite.h"

#include <map>

#include "platform/ui/picture.h"

namespace zerrow {

Sprite::Sprite(SpriteData data) : _data(std::make_shared<SpriteData>(std::move(data))) {}

Sprite Sprite::Load(std::string_view path) {
  // Loading a path twice gives equal sprites.
  static std::map<const Picture*, Sprite> loaded;
  const Picture& picture = Picture::Load(path);
  // Keyed by the picture's address; a new entry starts as an empty sprite and is filled once.
  Sprite& sprite = loaded[&picture];
  if (!sprite) {
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    sprite = Sprite({std::string(path.substr(path.find_last_of('/') + 1)), picture.size, &picture});
  }
  return sprite;
}

Sprite Sprite::Blank(Vec2 size) { return Sprite({"blank", size}); }

Sprite Sprite::Solid() {
  static const Sprite solid({.name = "solid", .nativeSize = {100, 100}, .isSolid = true});
  return solid;
}

const std::string& Sprite::name() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::string none;
  return _data ? _data->name : none;
}

Vec2 Sprite::nativeSize() const { return _data ? _data->nativeSize : Vec2{}; }

Sprite Sprite::Named(std::string name) const {
  SpriteData changed = data();
  changed.name = std::move(name);
  return Sprite(std::move(changed));
}

Sprite Sprite::Sized(Vec2 nativeSize) const {
  SpriteData changed = data();
  changed.nativeSize = nativeSize;
  return Sprite(std::move(changed));
}

Sprite Sprite::Filtered(const SpriteFilter& filter) const {
  SpriteData changed = data();
  if (changed.picture) changed.picture = &changed.picture->Filtered(filter);
  for (SpriteOverlay& overlay : changed.overlays) overlay.sprite = overlay.sprite.Filtered(filter);
  for (Caption& caption : changed.captions) {
    // The gradient is multiplied by the colour, so only one of them is filtered, or the filter
    // would act twice.
    if (auto& gradient = caption.style.gradient) {
      gradient = {Filter(gradient->top, filter), Filter(gradient->bottom, filter)};
    } else {
      caption.style.color = Filter(caption.style.color, filter);
    }
  }
  return Sprite(std::move(changed));
}

Sprite Sprite::Recolored(const ColorSwaps& swaps) const {
  SpriteData changed = data();
  // Captions and overlays keep their colours, unlike in `Filtered`.
  if (changed.picture) changed.picture = &changed.picture->Recolored(swaps);
  return Sprite(std::move(changed));
}

Sprite Sprite::WithCaption(Caption caption) const {
  // A 200 by 100 sprite gives a box of 168 by 100.
  if (caption.box == Vec2{}) caption.box = nativeSize() * Vec2{0.84f, 1};
  SpriteData changed = data();
  changed.captions.push_back(std::move(caption));
  return Sprite(std::move(changed));
}

Sprite Sprite::WithOverlay(Sprite overlay, Vec2 position, Vec2 size) const {
  // The rectangle is settled here, so a later `Sized` doesn't move or stretch the overlay.
  const Rect rect = Rect::Around(position, size == Vec2{} ? overlay.nativeSize() : size);
  SpriteData changed = data();
  changed.overlays.push_back({std::move(overlay), rect});
  return Sprite(std::move(changed));
}

}  // namespace zerrow
