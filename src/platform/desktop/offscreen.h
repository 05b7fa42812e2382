#pragma once

#include <memory>
#include <string>

#include "platform/runtime/math.h"

namespace zerrow {

// A screen in memory, for which no display is needed.
class Offscreen {
 public:
  explicit Offscreen(Vec2 size);
  ~Offscreen();

  void DrawFrame();
  Color PixelAt(Vec2 pixel) const;
  // Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

  // How many pictures and letters have been rasterised so far.
  size_t rasterisations() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace zerrow
