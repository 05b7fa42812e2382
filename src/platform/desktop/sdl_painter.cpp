#include "platform/desktop/sdl_painter.h"

#include <SDL_image.h>

#include "platform/runtime/frame.h"
#include "platform/ui/picture.h"
#include "platform/ui/stage.h"

namespace zerrow {
namespace {

// How long an unused picture is kept whatever the budget: a backdrop just long enough for its scene
// to load, and a smaller one long enough to come round again.
constexpr uint64_t kBackdropGraceFrames = 30;
constexpr uint64_t kGraceFrames = 1800;
constexpr size_t kBudgetInScreens = 6;
// A picture this large is worth the cheapest filter that shows it right.
constexpr int kLargePicturePixels = 128 * 128;
// Shows beside the backgrounds on a screen of a shape that they do not cover.
constexpr SDL_Color kGround{0x0b, 0x14, 0x30, 0xff};

SDL_Color ToBytes(Color color) {
  const auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(255 * std::clamp(v, 0.f, 1.f)));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// SDL's software renderer multiplies a tilted triangle's area by its texture coordinates in 32 bits
// and reads outside the texture when that overflows, so a large tilted picture is drawn in tiles.
// This is how many there are along each side.
int CutsFor(const Quad& quad, const Raster& raster) {
  constexpr float kLargestProduct = 1 << 27;
  const Vec2 across = quad[1].pixel - quad[0].pixel;
  const Vec2 down = quad[3].pixel - quad[0].pixel;
  if (across.y == 0 && down.x == 0) return 1;
  const float texels = std::max(static_cast<float>(raster.width), down.Length());
  return 1 +
         static_cast<int>(std::sqrt(across.Length() * down.Length() * texels / kLargestProduct));
}

Quad TileOf(const Quad& quad, int column, int row, int cuts) {
  const auto mix = [cuts](const Vertex& a, const Vertex& b, int step) {
    const float t = static_cast<float>(step) / cuts;
    return Vertex{Lerp(a.pixel, b.pixel, t), Lerp(a.uv, b.uv, t)};
  };
  const auto at = [&](int x, int y) {
    return mix(mix(quad[0], quad[1], x), mix(quad[3], quad[2], x), y);
  };
  return {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)};
}

// Where each pixel of the texture lands on one of the screen there is nothing to smooth, and not
// smoothing saves a software driver a quarter of its work.
SDL_ScaleMode FilterFor(SDL_Texture* texture, const Quad& quad) {
  int width = 0;
  int height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 ||
      width * height < kLargePicturePixels) {
    return SDL_ScaleModeLinear;
  }
  const Vec2 slack =
      quad[2].pixel - quad[0].pixel - Vec2{static_cast<float>(width), static_cast<float>(height)};
  const bool isExact = quad[0].pixel.y == quad[1].pixel.y && slack.x == 0 && std::abs(slack.y) <= 1;
  return isExact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

}  // namespace

SurfacePtr Rasterise(const Raster& raster) {
  const std::string svg = raster.picture->Source();
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, raster.width, 0);
  SDL_RWclose(stream);
  Checked(surface, "cannot draw " + raster.picture->path);
  raster.picture->ApplyFilters(
      {static_cast<uint8_t*>(surface->pixels), static_cast<size_t>(surface->pitch) * surface->h});
  return SurfacePtr(surface);
}

SdlPainter::SdlPainter(SDL_Renderer* renderer) : _renderer(renderer), _glyphs(renderer, _fonts) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlPainter::Clear() {
  Flush();
  _appliedClip = {};
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, kGround.r, kGround.g, kGround.b, kGround.a);
  SDL_RenderClear(_renderer);
}

void SdlPainter::DrawFrame() {
  ++_frame;
  _glyphs.Trim(Screen::Size());
  Clear();
  DrawStage(*this);
  Flush();
  Evict();
}

SDL_Texture* SdlPainter::TextureOf(const Raster& raster) {
  if (!raster.picture) return nullptr;
  Cached& cached = _pictures[raster];
  if (!cached.texture) {
    const SurfacePtr surface = Rasterise(raster);
    cached.texture.reset(
        Checked(SDL_CreateTextureFromSurface(_renderer, surface.get()), "cannot make a texture"));
    cached.pixels = static_cast<size_t>(surface->w) * surface->h;
    _cachedPixels += cached.pixels;
    ++_picturesRasterised;
  }
  cached.lastUsed = _frame;
  return cached.texture.get();
}

void SdlPainter::Evict() {
  const auto screen = static_cast<size_t>(Screen::Size().x * Screen::Size().y);
  const auto keptUntil = [screen](const auto& entry) {
    const bool isBackdrop = entry.second.pixels > screen / 4;
    return entry.second.lastUsed + (isBackdrop ? kBackdropGraceFrames : kGraceFrames);
  };
  while (_cachedPixels > kBudgetInScreens * screen) {
    const auto stalest = std::ranges::min_element(_pictures, {}, keptUntil);
    if (keptUntil(*stalest) > _frame) return;
    _cachedPixels -= stalest->second.pixels;
    _pictures.erase(stalest);
  }
}

bool SdlPainter::IsInSight(const Quad& quad) const {
  const auto [left, right] =
      std::minmax({quad[0].pixel.x, quad[1].pixel.x, quad[2].pixel.x, quad[3].pixel.x});
  const auto [top, bottom] =
      std::minmax({quad[0].pixel.y, quad[1].pixel.y, quad[2].pixel.y, quad[3].pixel.y});
  return !_clip.Intersect({{left, top}, {right, bottom}}).IsEmpty();
}

void SdlPainter::Draw(const Raster& raster, std::span<const Quad> quads, Color color) {
  if (std::none_of(quads.begin(), quads.end(), [this](const Quad& q) { return IsInSight(q); })) {
    // It may slide into sight at any moment, so one that is ready is kept.
    if (const auto cached = _pictures.find(raster); cached != _pictures.end()) {
      cached->second.lastUsed = _frame;
    }
    return;
  }
  SDL_Texture* texture = TextureOf(raster);
  if (texture) UseFilter(texture, FilterFor(texture, quads.front()));
  for (const Quad& quad : quads) {
    const int cuts = CutsFor(quad, raster);
    for (int i = 0; i < cuts * cuts; ++i) {
      Submit(texture, cuts == 1 ? quad : TileOf(quad, i % cuts, i / cuts, cuts), color, color);
    }
  }
}

void SdlPainter::Draw(const Glyph& glyph, const Transform& toScreen, const ColorGradient& colors) {
  const Rect roughly = toScreen.Bounds(Rect::Around({}, Vec2{4, 4} * glyph.size));
  if (_clip.Intersect(roughly).IsEmpty()) return;
  const auto [texture, box, uv] = _glyphs.Get(glyph);
  if (!texture) return;

  const Quad quad{Vertex{toScreen.Point({box.min.x, box.max.y}), uv.min},
                  Vertex{toScreen.Point(box.max), {uv.max.x, uv.min.y}},
                  Vertex{toScreen.Point({box.max.x, box.min.y}), uv.max},
                  Vertex{toScreen.Point(box.min), {uv.min.x, uv.max.y}}};
  const auto colorAt = [&](float height) {
    const float share = height / (CapHeight(glyph.font) * glyph.size);
    return Lerp(colors.bottom, colors.top, std::clamp(share, 0.f, 1.f));
  };
  if (IsInSight(quad)) Submit(texture, quad, colorAt(box.max.y), colorAt(box.min.y));
}

void SdlPainter::UseFilter(SDL_Texture* texture, SDL_ScaleMode wanted) {
  SDL_ScaleMode current = wanted;
  SDL_GetTextureScaleMode(texture, &current);
  if (current == wanted) return;
  // The driver reads a texture's filter when it draws, so what is queued is drawn first.
  Flush();
  SDL_RenderFlush(_renderer);
  SDL_SetTextureScaleMode(texture, wanted);
}

void SdlPainter::Submit(SDL_Texture* texture, const Quad& quad, Color top, Color bottom) {
  const bool isNewClip = _clip != _appliedClip;
  if (texture != _batchTexture || isNewClip) Flush();
  if (isNewClip) {
    _appliedClip = _clip;
    const auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
    const SDL_Rect clip{whole(_clip.min.x), whole(_clip.min.y),
                        whole(_clip.max.x) - whole(_clip.min.x),
                        whole(_clip.max.y) - whole(_clip.min.y)};
    SDL_RenderSetClipRect(_renderer, &clip);
  }
  _batchTexture = texture;
  const int first = static_cast<int>(_batchVertices.size());
  for (size_t i = 0; i < quad.size(); ++i) {
    const auto& [pixel, uv] = quad[i];
    _batchVertices.push_back({{pixel.x, pixel.y},
                              ToBytes(i < 2 ? top : bottom),
                              {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
  }
  for (const int corner : {0, 1, 2, 0, 2, 3}) _batchIndices.push_back(first + corner);
}

void SdlPainter::Flush() {
  if (!_batchVertices.empty()) {
    SDL_RenderGeometry(_renderer, _batchTexture, _batchVertices.data(),
                       static_cast<int>(_batchVertices.size()), _batchIndices.data(),
                       static_cast<int>(_batchIndices.size()));
  }
  _batchVertices.clear();
  _batchIndices.clear();
}

}  // namespace zerrow
