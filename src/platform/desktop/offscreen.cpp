/*
 * Draws the stage into a 32-bit surface through SDL's software renderer, so that frames can be
 * read back or saved. DrawFrame has to come first for PixelAt and SavePng to show a frame.
 */
#include "platform/desktop/offscreen.h"

#include <SDL_image.h>

#include "platform/desktop/sdl_painter.h"

namespace zerrow {

// Each member draws on the one before it, so the order matters when they are made and again when
// they are destroyed, in reverse.
struct Offscreen::Parts {
  explicit Parts(Vec2 size)
      : surface(Checked(
            SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                           32, SDL_PIXELFORMAT_RGB888),
            "cannot make a screen in memory")),
        renderer(Checked(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw in memory")),
        painter(renderer.get()) {}

  SurfacePtr surface;
  RendererPtr renderer;
  SdlPainter painter;
};

Offscreen::Offscreen(Vec2 size) : _parts(std::make_unique<Parts>(size)) {}
Offscreen::~Offscreen() = default;

void Offscreen::DrawFrame() {
  _parts->painter.DrawFrame();
  // SDL queues drawing commands, and without this the surface could lag behind the frame.
  SDL_RenderFlush(_parts->renderer.get());
}

Color Offscreen::PixelAt(Vec2 pixel) const {
  const SDL_Surface& surface = *_parts->surface;
  // The pitch is in bytes, four to a pixel: with a pitch of 400, pixel (5, 2) is at 2 * 400 / 4 +
  // 5 = 205. The pixel must lie inside the surface.
  const int index = static_cast<int>(pixel.y) * surface.pitch / 4 + static_cast<int>(pixel.x);
  return Color::Hex(static_cast<const Uint32*>(surface.pixels)[index]);
}

void Offscreen::SavePng(const std::string& path) const {
  if (IMG_SavePNG(_parts->surface.get(), path.c_str()) != 0) ThrowSdlError("cannot write " + path);
}

size_t Offscreen::rasterisations() const { return _parts->painter.rasterisations(); }

}  // namespace zerrow
