/*
 * Turns sprites and laid-out text into painter calls. DrawSprite picks a raster, cuts the
 * rectangle into quads, then adds the sprite's overlays and captions, which leads back into
 * DrawSprite and on to DrawText. Both functions skip what is too faint to see. Raster and glyph
 * sizes follow RasterDensity, and IsPixelExact decides where pens and corners may be rounded to
 * whole pixels.
 */
#include "platform/ui/drawing.h"

#include <vector>

#include "platform/ui/picture.h"

namespace zerrow {
namespace {

constexpr float kInvisible = 1.f / 255;
constexpr int kLargestRaster = 4096;
constexpr int kLargestGlyph = 400;

Vec2 Rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }
bool IsUpright(const Transform& t) { return t.xAxis.y == 0 && t.yAxis.x == 0; }

// A part of a picture (`uv`, y up) and where it goes.
struct Patch {
  Rect place;
  Rect uv;

  // Maps through the whole patch, so a cropped edge still gets the part of the picture that
  // belongs there. The flip is needed because a vertex counts v from the top.
  Vec2 UvAt(Vec2 point) const {
    const Vec2 offset = point - place.min;
    const Vec2 at = uv.min + uv.size() * Vec2{offset.x / place.size().x, offset.y / place.size().y};
    return {at.x, 1 - at.y};
  }
};

// How much a nine-slice picture's corners are scaled. They shrink where they would not fit, and
// follow the other axis when the picture is sliced along one only.
float CornerScale(const Picture& picture, Vec2 size) {
  const float across = picture.border.left + picture.border.right;
  const float down = picture.border.top + picture.border.bottom;
  // Sliced along x alone, the corners follow the height: a picture 100 high shown 50 high halves
  // them, and a narrow width may shrink them further.
  if (down == 0) return std::min(size.y / picture.size.y, size.x / across);
  if (across == 0) return std::min(size.x / picture.size.x, size.y / down);
  return std::min({1.f, size.x / across, size.y / down});
}

std::vector<Patch> Patches(const Picture* picture, const Rect& rect) {
  if (!picture || !picture->isSliced()) return {{rect, {{0, 0}, {1, 1}}}};

  const Margins& border = picture->border;
  const float scale = CornerScale(*picture, rect.size());
  const Vec2 low{border.left, border.bottom};
  const Vec2 high{border.right, border.top};
  const Vec2 toUv{1 / picture->size.x, 1 / picture->size.y};
  // Corners keep their scale while the middle stretches. With borders of 20 on a picture 100 wide,
  // at scale 1 across 300 units, the columns are 20, 260 and 20 wide and split u at 0.2 and 0.8. A
  // border of 0 makes empty patches, which StraightQuads drops.
  const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 uvs[] = {{0, 0}, low * toUv, Vec2{1, 1} - high * toUv, {1, 1}};

  std::vector<Patch> patches;
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      patches.push_back({{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}});
    }
  }
  return patches;
}

Raster RasterFor(const Picture* picture, Vec2 size, float density) {
  if (!picture) return {};
  const float across = size.x / picture->size.x;
  const float down = size.y / picture->size.y;
  // An unsliced picture is rasterised for its larger zoom, but for no more than three times the
  // smaller, which bounds the raster of a long thin bar.
  const float zoom = picture->isSliced()
                         ? CornerScale(*picture, size)
                         : std::min(std::max(across, down), 3 * std::min(across, down));
  // In steps of an eighth of an octave, so that a size tween needs few rasters.
  const float stepped = std::exp2(std::ceil(8 * std::log2(zoom) - 0.01f) / 8);
  // The height follows from the width, so a tall picture needs a lower limit: one twice as high as
  // wide stops at 2048 by 4096.
  const float widest = kLargestRaster * std::min(1.f, picture->size.x / picture->size.y);
  const float width = std::clamp(picture->size.x * stepped * density, 1.f, widest);
  return {picture, static_cast<int>(std::lround(width))};
}

Rect FilledPart(Rect rect, SpriteFill fill) {
  // The share to cut away: 0.25 from the left of a bar 200 wide takes 150 off its right end. A
  // clockwise fill comes here only when full, and loses nothing.
  const Vec2 empty = rect.size() * (1 - std::min(fill.amount, 1.f));
  if (fill.method == Image::FillMethod::FromLeft) rect.max.x -= empty.x;
  if (fill.method == Image::FillMethod::FromRight) rect.min.x += empty.x;
  if (fill.method == Image::FillMethod::FromBottom) rect.max.y -= empty.y;
  if (fill.method == Image::FillMethod::FromTop) rect.min.y += empty.y;
  return rect;
}

std::vector<Quad> StraightQuads(const DrawContext& context, const Picture* picture,
                                const Rect& rect, const Rect& shown) {
  // Whole pixels keep a picture crisp and slices seamless, but would make a pulse tremble.
  const bool snaps =
      context.IsPixelExact() || (IsUpright(context.toScreen) && picture && picture->isSliced());
  std::vector<Quad> quads;
  for (const Patch& patch : Patches(picture, rect)) {
    const Rect part = patch.place.Intersect(shown);
    if (part.IsEmpty()) continue;
    const auto corner = [&](float x, float y) {
      const Vec2 pixel = context.toScreen.Point({x, y});
      return Vertex{snaps ? Rounded(pixel) : pixel, patch.UvAt({x, y})};
    };
    quads.push_back({corner(part.min.x, part.max.y), corner(part.max.x, part.max.y),
                     corner(part.max.x, part.min.y), corner(part.min.x, part.min.y)});
  }
  return quads;
}

// A fan from twelve o'clock, of one triangle for each eighth of a turn.
std::vector<Quad> ClockQuads(const DrawContext& context, const Rect& rect, float amount) {
  const Patch whole{rect, {{0, 0}, {1, 1}}};
  const auto vertex = [&](Vec2 point) {
    return Vertex{context.toScreen.Point(point), whole.UvAt(point)};
  };
  const auto onEdge = [&](float degrees) {
    // Degrees run clockwise from the top. Dividing by the larger component pushes the ray out to
    // the rectangle's edge; at 45 both are equal, which lands on the corner.
    const Vec2 ray = Direction(90 - degrees);
    return vertex(rect.centre() +
                  rect.size() * ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  std::vector<Quad> quads;
  // An amount of 0.3 is 108 degrees and gives slices ending at 45, 90 and 108. Corners lie at odd
  // multiples of 45, so no slice cuts across one. Repeating the end makes a triangle of a quad.
  for (int from = 0; from < 360 * amount; from += 45) {
    const Vertex end = onEdge(std::min<float>(from + 45, 360 * amount));
    quads.push_back({vertex(rect.centre()), onEdge(from), end, end});
  }
  return quads;
}

// A sprite's overlays and captions, laid out at its native size and stretched with it.
void DrawTrimmings(DrawContext context, const SpriteData& data, const Rect& rect, Color color) {
  const Vec2 zoom{rect.size().x / data.nativeSize.x, rect.size().y / data.nativeSize.y};
  // The sprite's colour joins the tint here, so the caller must pass it without the context's
  // tint, or that would count twice. Overlays then need only white.
  context.tint = context.tint * color;
  for (const SpriteOverlay& overlay : data.overlays) {
    const Rect place{rect.centre() + overlay.rect.min * zoom,
                     rect.centre() + overlay.rect.max * zoom};
    DrawSprite(context, overlay.sprite, place, kWhite);
  }
  for (const Caption& caption : data.captions) {
    const TextBox box{caption.text, caption.style.font, caption.fontSize * std::min(zoom.x, zoom.y),
                      Rect::Around(rect.centre() + caption.position * zoom, caption.box * zoom)};
    DrawText(context, LayOutText(box, context.painter), caption.style);
  }
}

}  // namespace

float DrawContext::RasterDensity() const {
  const float density = worldToScreen.xAxis.x;
  // The node's own scale, with the canvas's taken out. At a density of 1.25 a node scaled to 1.2
  // still uses 1.25, and one scaled to 1.5 uses 2.5.
  const float scale = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length()) / density;
  return density * (scale < 0.56f ? 0.5f : scale > 1.45f ? 2 : 1);
}

bool DrawContext::IsPixelExact() const {
  const float density = worldToScreen.xAxis.x;
  return IsUpright(toScreen) && std::abs(toScreen.xAxis.x - density) < 1e-4f &&
         std::abs(toScreen.yAxis.y + density) < 1e-4f;
}

void DrawSprite(const DrawContext& context, const Sprite& sprite, const Rect& rect, Color color,
                SpriteFill fill) {
  const Color tint = color * context.tint;
  // The negated comparison also rejects a NaN amount.
  if (!sprite || rect.IsEmpty() || tint.a < kInvisible || !(fill.amount > 0)) return;

  const SpriteData& data = sprite.data();
  if (data.picture || data.isSolid) {
    const bool isDial = fill.method == Image::FillMethod::Clockwise && fill.amount < 1;
    context.painter.Draw(RasterFor(data.picture, rect.size(), context.RasterDensity()),
                         isDial
                             ? ClockQuads(context, rect, fill.amount)
                             : StraightQuads(context, data.picture, rect, FilledPart(rect, fill)),
                         tint);
  }
  // A partial fill goes without overlays and captions, which are not cropped to it.
  if (fill.amount >= 1) DrawTrimmings(context, data, rect, color);
}

void DrawText(const DrawContext& context, const TextLayout& layout, const TextStyle& style) {
  const Color face = style.color * context.tint;
  const float idealSize = layout.fontSize * context.RasterDensity();
  if (face.a < kInvisible || !(idealSize >= 1)) return;

  // Above the largest glyph, letters are scaled up from it and so cannot snap to pixels. A font
  // size of 48 at an ideal 800 pixels uses 400-pixel glyphs at 48 / 400 = 0.12 units a pixel.
  const int size = static_cast<int>(std::lround(std::min<float>(idealSize, kLargestGlyph)));
  const bool snaps = context.IsPixelExact() && size < kLargestGlyph;
  const float unitsPerPixel = layout.fontSize / (snaps ? idealSize : size);
  const auto pass = [&](int outline, float drop, const ColorGradient& colors) {
    for (const TextLayout::Letter& letter : layout.letters) {
      Transform toScreen = context.toScreen * Transform::Of(letter.pen - Vec2{0, drop}, 0,
                                                            {unitsPerPixel, unitsPerPixel});
      if (snaps) toScreen = {{1, 0}, {0, -1}, Rounded(toScreen.origin)};
      context.painter.Draw({style.font, size, outline, letter.code}, toScreen, colors);
    }
  };
  // Outlines overlap, so in a fade they must thin out faster than the face to stay behind it.
  const auto behind = [&](Color color) {
    // With the face at 0.5, an opaque outline gets 0.5 * 0.5 = 0.25.
    const Color faded = (color * context.tint).WithAlpha(color.a * face.a * face.a);
    return ColorGradient{faded, faded};
  };

  const TextMaterial& material = style.material;
  // A share of the glyph size, but at least one pixel: 0.01 at size 30 would round to none.
  const int outline = material.outlineWidth > 0
                          ? std::max(1, static_cast<int>(std::lround(material.outlineWidth * size)))
                          : 0;
  // The passes run back to front: the shadow, as fat as the outlined letter, then the outline,
  // then the face.
  if (material.shadowDrop > 0) {
    pass(outline, material.shadowDrop * layout.fontSize, behind(material.shadowColor));
  }
  if (outline > 0) pass(outline, 0, behind(material.outlineColor));
  const ColorGradient gradient = style.gradient.value_or(ColorGradient{kWhite, kWhite});
  pass(0, 0, {gradient.top * face, gradient.bottom * face});
}

}  // namespace zerrow
