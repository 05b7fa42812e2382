/*
 * Gives SDL objects owning pointers that free them, and turns SDL failures into exceptions.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zerrow {

// Free is part of the type, so the deleter holds no state. A unique_ptr does not call it for null.
template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using WindowPtr = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Wraps a call that makes an object, and passes the pointer on without taking ownership.
template <class T>
T* Checked(T* made, const std::string& what) {
  if (!made) ThrowSdlError(what);
  return made;
}

}  // namespace zerrow
