#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/math.h"

namespace zerrow {

class Painter;
class Runtime;

// A portrait window that stands in for a phone: the mouse is the finger, Escape is the back key,
// and the window's focus is the app's.
class Window {
 public:
  // As tall as fits the display, with the picture at `icon` (a path below assets/art) as its icon.
  // Throws when there is no display.
  Window(const std::string& title, std::string_view icon);
  ~Window();

  Vec2 pixelSize() const;
  Painter& painter();

  // Runs and draws frames until the window is closed or the game quits.
  void Run(Runtime& runtime);

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace zerrow
